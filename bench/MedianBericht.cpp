/*
 * Prints the normal console output while keeping, per benchmark function name, a time in seconds
 * and the counter values, taken only from a median aggregate or from a single unrepeated run;
 * failed runs are skipped, so lookups then give -1.
 */
#include "MedianBericht.h"

#include <unistd.h>

#include <cstdio>

MedianBericht::MedianBericht()
    : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular)
{
}

void MedianBericht::ReportRuns(const std::vector<Run>& laeufe)
{
    for (const Run& lauf : laeufe) {
        if (lauf.error_occurred)
            continue;
        const bool median = lauf.run_type == Run::RT_Aggregate && lauf.aggregate_name == "median";
        const bool einzeln = lauf.run_type == Run::RT_Iteration && lauf.repetitions <= 1;
        if (!median && !einzeln)
            continue;
        Median& m = mediane[lauf.run_name.function_name];
        // The adjusted real time is in the run's unit, and dividing by the unit multiplier gives
        // seconds: for example, 12.5 in milliseconds divided by 1e3 is 0.0125 s.
        m.sekunden = lauf.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(lauf.time_unit);
        for (const auto& z : lauf.counters)
            m.zaehler[z.first] = z.second.value;
    }
    // Forwarded after collecting, so the printed table is exactly the console reporter's.
    ConsoleReporter::ReportRuns(laeufe);
}

double MedianBericht::sekunden(const std::string& name) const
{
    const auto it = mediane.find(name);
    return it == mediane.end() ? -1 : it->second.sekunden;
}

double MedianBericht::zaehler(const std::string& name, const std::string& zaehler) const
{
    const auto it = mediane.find(name);
    if (it == mediane.end())
        return -1;
    const auto z = it->second.zaehler.find(zaehler);
    return z == it->second.zaehler.end() ? -1 : z->second;
}
