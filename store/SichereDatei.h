#pragma once

#include <cstddef>
#include <memory>
#include <string>

// Writes a whole file so that a failure never leaves it half-written: the
// bytes go to a new file beside the target, which replaces the target by a
// rename only after every write, the fsync and the close have succeeded.
// A target that exists but is no regular file (a device, a FIFO) cannot be
// replaced and is written in place. A target that the caller may not write
// is refused, although the rename would replace it. A replaced file's mode
// is kept, and its owner and group as far as the caller may set them (the
// group alone when the owner cannot be kept). Every failure throws the
// error number given to the constructor; an unfinished temporary file is
// removed.
class SichereDatei
{
public:
    // The buffer starts small and grows up to kPuffer: a small file then
    // touches no more fresh memory than it needs.
    static constexpr std::size_t kPuffer = 256 * 1024;
    static constexpr std::size_t kStartPuffer = 16 * 1024;

    explicit SichereDatei(int fehler);
    ~SichereDatei();
    SichereDatei(const SichereDatei&) = delete;
    SichereDatei& operator=(const SichereDatei&) = delete;

    void oeffnen(const char* pfad);
    void schreiben(const void* daten, std::size_t anzahl);
    void schreiben(const char* text);
    // Room for anzahl (at most kStartPuffer) bytes in the buffer, to be filled
    // before the next call.
    unsigned char* platz(std::size_t anzahl);
    void abschliessen();

private:
    [[noreturn]] void scheitern();
    void verwerfen();
    void leeren();
    // Makes room for anzahl more bytes, by growing the buffer or emptying it.
    void raumSchaffen(std::size_t anzahl);
    void alleSchreiben(const unsigned char* daten, std::size_t anzahl);

    int fehler;
    int fd = -1;
    bool ersetzen = false;
    bool tempDa = false;
    std::string ziel;
    std::string ordner;
    std::string temp;
    std::unique_ptr<unsigned char[]> puffer;
    std::size_t groesse = 0;
    std::size_t belegt = 0;
};
