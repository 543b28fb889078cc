#pragma once

// Timing for the benchmarks: medians of runs in milliseconds, a subject and
// its reference measured in turns.

#include <QElapsedTimer>

#include <algorithm>
#include <functional>
#include <vector>

namespace benchtiming {

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

inline double millisecondsOf(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

struct Comparison {
    double subject;   // median, ms
    double reference; // median, ms
};

// Runs the subject and its reference in turns, so that whatever else the
// machine does in the meantime weighs on both alike; `before` runs untimed
// ahead of each of them.
inline Comparison compare(int runs, const std::function<void()> &before, const std::function<void()> &subject,
                          const std::function<void()> &reference)
{
    std::vector<double> subjectTimes;
    std::vector<double> referenceTimes;
    for (int run = 0; run < runs; ++run) {
        before();
        subjectTimes.push_back(millisecondsOf(subject));
        before();
        referenceTimes.push_back(millisecondsOf(reference));
    }
    return {median(subjectTimes), median(referenceTimes)};
}

} // namespace benchtiming
