// FrameTimes: percentiles over the recorded frames and the peak memory from /proc.
#include "engine/app/FrameTimes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

namespace engine {

// Uses the nearest-rank method, so the answer is a time that was really measured, never an average
// of two. It sorts a copy, which leaves the recorded order alone.
double FrameTimes::Percentile(double fraction) const {
    if (_seconds.empty()) return 0;
    std::vector<double> sorted = _seconds;
    std::sort(sorted.begin(), sorted.end());
    // With 5 frames, 0.5 gives 2.5, rounded up to rank 3 and index 2. With 4 frames it gives rank
    // 2, the lower of the middle two.
    double rank = std::ceil(std::clamp(fraction, 0.0, 1.0) * double(sorted.size()));
    std::size_t i = rank < 1 ? 0 : std::size_t(rank) - 1;
    return sorted[std::min(i, sorted.size() - 1)];
}

double FrameTimes::Max() const {
    return _seconds.empty() ? 0 : *std::max_element(_seconds.begin(), _seconds.end());
}

double FrameTimes::Total() const {
    double sum = 0;
    for (double s : _seconds) sum += s;
    return sum;
}

// Looks for the one line with the peak resident size, given in kB, and returns -1 where the file
// or the line does not exist.
std::int64_t FrameTimes::PeakResidentBytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        long long kib = 0;
        if (std::sscanf(line.c_str(), "VmHWM: %lld kB", &kib) == 1) return std::int64_t(kib) * 1024;
    }
    return -1;
}

std::string FrameTimes::Summary() const {
    char buf[200];
    std::int64_t peak = PeakResidentBytes();
    // Adding half of 2^20 before the shift rounds to the nearest megabyte: 1.5 becomes 2.
    std::snprintf(buf, sizeof buf, "frame-stats: frames=%zu median=%.3f ms p95=%.3f ms max=%.2f ms total=%.1f ms peak=%s",
                  count(), Percentile(0.5) * 1e3, Percentile(0.95) * 1e3, Max() * 1e3, Total() * 1e3,
                  peak < 0 ? "unknown" : (std::to_string((peak + (1 << 19)) >> 20) + " MB").c_str());
    return buf;
}

}  // namespace engine
