#pragma once

#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

// Prints like the console reporter and keeps the median of each benchmark
// (in seconds) and of its counters, for the table of ratios at the end.
class MedianBericht : public benchmark::ConsoleReporter
{
public:
    // Colours only on a terminal, so that CI logs stay plain text.
    MedianBericht();

    void ReportRuns(const std::vector<Run>& laeufe) override;

    // Negative when the benchmark did not run (filtered out or failed).
    double sekunden(const std::string& name) const;
    double zaehler(const std::string& name, const std::string& zaehler) const;

private:
    struct Median
    {
        double sekunden = -1;
        std::map<std::string, double> zaehler;
    };
    std::map<std::string, Median> mediane;
};
