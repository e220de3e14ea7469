/*
 * Fills a stamp from the current local time.
 */
#include "tZeitpunkt.h"

#include <ctime>

tZeitpunkt::tZeitpunkt(int)
{
    const std::time_t jetzt = std::time(nullptr);
    std::tm lokal{};
    localtime_r(&jetzt, &lokal);
    stunde = lokal.tm_hour;
    minute = lokal.tm_min;
    tag = lokal.tm_mday;
    // tm counts months from 0, so tm_mon 0 becomes monat 1.
    monat = lokal.tm_mon + 1;
    jahr = lokal.tm_year + 1900;
}
