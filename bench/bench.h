// The figures of ./run bench. A source file adds its own:
//
//     const Benchmark kRules("rules", [] {
//         Report({.work = "load 2,000 rules", .measured = Time(50, Load).Median(),
//                 .floorWork = "read the text once", .floor = Time(50, Scan).Median(), .limit = 10});
//     });
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vms::bench {

// Durations in milliseconds.
class Samples {
public:
    explicit Samples(std::vector<double> durations);

    double Percentile(double percent) const;
    double Median() const { return Percentile(50); }

private:
    std::vector<double> sorted_;
};

// Times each of `runs` calls, after one that warms up.
Samples Time(int runs, const std::function<void()>& work);

struct Figure {
    std::string work;
    double measured = 0;
    // What the same machine needs, in the same run, for the part that no implementation could avoid.
    std::string floorWork;
    double floor = 0;
    double limit = 0;
    std::string_view unit = "ms";
};

void Report(const Figure& figure);

// The printer that --printer names; empty for the default one.
const std::wstring& ChosenPrinter();
// That printer, or else the default sample printer, which this installs.
std::wstring BenchPrinter();

struct Benchmark {
    Benchmark(std::string_view name, void (*run)());
};

}  // namespace vms::bench
