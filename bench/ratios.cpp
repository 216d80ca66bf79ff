/*
 * Collects benchmarks and ratios while the program's constants are being initialised, then judges
 * the ratios once the benchmarks have run. The reporter keeps the shortest time seen under each
 * name as results come in, and Finalize divides one by the other.
 */
#include "bench/ratios.h"

#include <cstdio>

namespace {

// Constants in other files add ratios before main, in no fixed order between files. A static
// inside the function is built on first use, so it is ready for whichever comes first.
std::vector<SRatio>& Ratios() {
    static std::vector<SRatio> ratios;
    return ratios;
}

} // namespace

void AddBenchmark(const std::string& name, const std::function<void(benchmark::State&)>& run) {
    benchmark::RegisterBenchmark(name.c_str(), run)->UseRealTime()->Unit(benchmark::kMillisecond);
}

void AddRatio(const SRatio& ratio) {
    Ratios().push_back(ratio);
}

void CRatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // Averages and other aggregates are not measurements, and a run without iterations has no
        // time to compare.
        if (run.run_type != Run::RT_Iteration || run.iterations == 0)
            continue;
        // The key is the bare function name, without suffixes such as the one for real time, so
        // that it matches the names in the ratios. Repetitions of 12, 10 and 11 ms leave 10.
        double& best = m_BestTimes.try_emplace(run.run_name.function_name, run.GetAdjustedRealTime()).first->second;
        best = std::min(best, run.GetAdjustedRealTime());
    }
}

void CRatioReporter::Finalize() {
    std::printf("\nRatios\n");
    for (const SRatio& ratio : Ratios()) {
        if (!m_BestTimes.contains(ratio.Measured) || !m_BestTimes.contains(ratio.Baseline))
            continue;
        const double value = m_BestTimes[ratio.Measured] / m_BestTimes[ratio.Baseline];
        const bool atMost = ratio.Bound == SRatio::EBound::AtMost;
        const bool met = atMost ? value <= ratio.Limit : value >= ratio.Limit;
        std::printf("%-7s %6.2f (at %s %g)  %s : %s\n", met ? "met" : "MISSED", value, atMost ? "most" : "least",
                    ratio.Limit, ratio.Measured.c_str(), ratio.Baseline.c_str());
    }
}
