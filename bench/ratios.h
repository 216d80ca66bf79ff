// Speed is judged by ratios between benchmarks of one run, which say much the same on any machine.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>

struct SRatio {
    enum class EBound { AtMost, AtLeast };

    std::string Measured;
    std::string Baseline;
    double Limit = 1;
    EBound Bound = EBound::AtMost;
};

// Registers a benchmark that is timed by the clock on the wall.
void AddBenchmark(const std::string& name, const std::function<void(benchmark::State&)>& run);
void AddRatio(const SRatio& ratio);

// As a constant in a file of benchmarks: runs the function that adds them.
struct SBenchmarks {
    explicit SBenchmarks(void (*add)()) { add(); }
};

// Prints the usual table, and after it each ratio whose two benchmarks ran.
class CRatioReporter : public benchmark::ConsoleReporter {
public:
    CRatioReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    std::map<std::string, double> m_BestTimes;
};
