#pragma once

#include <csignal>
#include <cstring>
#include <unistd.h>

// Ends the test program with a message when the code under test blocks, for
// example on opening a FIFO, instead of letting the run hang until CTest's
// timeout. One at a time; the destructor calls it off.
class Wachhund
{
public:
    Wachhund(unsigned sekunden, const char* meldung)
    {
        text = meldung;
        std::signal(SIGALRM, &Wachhund::bellen);
        ::alarm(sekunden);
    }
    ~Wachhund()
    {
        ::alarm(0);
        std::signal(SIGALRM, SIG_DFL);
    }
    Wachhund(const Wachhund&) = delete;
    Wachhund& operator=(const Wachhund&) = delete;

private:
    static void bellen(int)
    {
        const char kopf[] = "FAIL! blocked: ";
        (void)!::write(2, kopf, sizeof kopf - 1);
        (void)!::write(2, text, std::strlen(text));
        (void)!::write(2, "\n", 1);
        ::_exit(1);
    }

    static inline const char* text = "";
};
