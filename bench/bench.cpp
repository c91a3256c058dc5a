/*
 * Benchmark objects enter their functions in a map during static initialization; wmain then hands
 * the command line to Run, which calls the named ones, or all of them when none is named. A
 * benchmark gets its figures from Time, which returns sorted Samples, and prints them through
 * Report. Run stores the chosen printer before the first benchmark starts, because BenchPrinter
 * and ChosenPrinter read it from there.
 */
#include "bench/bench.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "base/private_heap.h"
#include "base/text.h"
#include "tools/install/printer_installer.h"

namespace vms::bench {
namespace {

std::wstring chosenPrinter;

// A local static is built at its first use, so a Benchmark object in another source can register
// whatever the order in which the sources' statics are initialized. The map keeps the benchmarks
// sorted by name, which is also the order in which they run.
std::map<std::string, void (*)()>& Benchmarks() {
    static std::map<std::string, void (*)()> benchmarks;
    return benchmarks;
}

double Milliseconds() {
    LARGE_INTEGER ticks, ticksPerSecond;
    QueryPerformanceCounter(&ticks);
    QueryPerformanceFrequency(&ticksPerSecond);
    return 1000.0 * static_cast<double>(ticks.QuadPart) / static_cast<double>(ticksPerSecond.QuadPart);
}

int Usage(FILE* stream, int status) {
    std::fprintf(stream, "usage: ./run bench [--printer NAME]");
    for (const auto& [name, run] : Benchmarks()) std::fprintf(stream, " [%s]", name.c_str());
    std::fprintf(stream, "\n");
    return status;
}

int Run(std::span<wchar_t*> arguments) {
    std::vector<std::string> names;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string word = WideToAnsiACP(arguments[i]);
        if (word == "--help") return Usage(stdout, 0);
        if (word == "--printer" && i + 1 < arguments.size()) {
            // Taken from the wide argument, not from word, so that characters outside the ANSI
            // code page survive.
            chosenPrinter = arguments[++i];
        } else if (Benchmarks().contains(word)) {
            names.push_back(word);
        } else {
            return Usage(stderr, 2);
        }
    }

    CreatePrivateHeap();
    std::printf("%-64s %12s %12s %12s\n", "", "measured", "at most", "floor");
    for (const auto& [name, run] : Benchmarks()) {
        if (names.empty() || std::ranges::count(names, name)) run();
    }
    return 0;
}

}  // namespace

Samples::Samples(std::vector<double> durations) : sorted_(std::move(durations)) {
    std::ranges::sort(sorted_);
}

double Samples::Percentile(double percent) const {
    // The position is rounded down: the median of 200 samples is at 0.5 * 199 = 99.5, so element
    // 99, and the 99th percentile of 1000 is at 989.01, so element 989.
    return sorted_.at(static_cast<size_t>(percent / 100 * static_cast<double>(sorted_.size() - 1)));
}

Samples Time(int runs, const std::function<void()>& work) {
    work();
    std::vector<double> durations(runs);
    for (double& duration : durations) {
        const double start = Milliseconds();
        work();
        duration = Milliseconds() - start;
    }
    return Samples(std::move(durations));
}

void Report(const Figure& figure) {
    const std::string unit(figure.unit);
    std::printf("%-64s", figure.work.c_str());
    for (double value : {figure.measured, figure.limit, figure.floor}) std::printf(" %9.3f %-2s", value, unit.c_str());
    std::printf("  (%s)%s\n", figure.floorWork.c_str(), figure.measured > figure.limit ? "  MISSED" : "");
    std::fflush(stdout);
}

const std::wstring& ChosenPrinter() {
    return chosenPrinter;
}

std::wstring BenchPrinter() {
    if (!chosenPrinter.empty()) return chosenPrinter;
    const SamplePrinterPackage sample = ListSamplePrinters().at(0);
    InstallDriver(sample.driver);
    InstallPrinter(sample.printerName, sample.driver.driverName);
    return sample.printerName;
}

Benchmark::Benchmark(std::string_view name, void (*run)()) {
    Benchmarks().emplace(name, run);
}

}  // namespace vms::bench

int wmain(int argc, wchar_t** argv) {
    return vms::bench::Run(std::span(argv, argc).subspan(1));
}
