#pragma once

// Creation time stamp of an entry. No seconds, no time zone, no range test.
class tZeitpunkt
{
public:
    // Leaves the fields as they are; callers copy a real stamp over it.
    // Kept trivial so that a value-initialised record holds zeros.
    tZeitpunkt() = default;
    // The current local time; the argument has no effect.
    explicit tZeitpunkt(int);

    int stunde;
    int minute;
    int tag;
    int monat;
    int jahr;
};
