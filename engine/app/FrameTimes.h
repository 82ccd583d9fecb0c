// FrameTimes: what --frame-stats prints when a run ends: the median and 95th-percentile
// wall time of a frame (the world's frame, drawing and showing it; not the wait that
// keeps the frame rate), the slowest frame, and the process's peak resident memory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class FrameTimes {
public:
    /// Adds one frame's wall time.
    void Add(double seconds) { _seconds.push_back(seconds); }
    std::size_t count() const { return _seconds.size(); }
    /// The frame time at `fraction` (0.5 median, 0.95) by nearest rank; 0 without frames.
    double Percentile(double fraction) const;
    double Max() const;
    double Total() const;

    /// Peak resident memory of this process in bytes (VmHWM), or -1 where unknown.
    static std::int64_t PeakResidentBytes();
    /// "frame-stats: frames=N median=X ms p95=Y ms max=Z ms total=T ms peak=M MB".
    std::string Summary() const;

private:
    std::vector<double> _seconds;
};

}  // namespace engine
