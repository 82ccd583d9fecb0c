// Platform: where frames come from and go to. The window platform (SDL) pumps events into
// Input, keeps real time and shows frames; the headless one runs on a virtual clock.
#pragma once

#include <string>

namespace engine {

class Platform {
public:
    virtual ~Platform() = default;
    /// Feeds this frame's window events into Input; false when the user asked to quit.
    virtual bool PumpEvents() { return true; }
    /// Seconds the frame about to run stands for.
    virtual double FrameDelta() = 0;
    /// Shows the rendered frame.
    virtual void Present() {}
    /// Waits as long as keeps Time::targetFrameRate() (after Present).
    virtual void WaitForNextFrame() {}
    /// Saves the last rendered frame as a PNG; false when there are no pixels to save.
    virtual bool Screenshot(const std::string& /*path*/) { return false; }
    virtual bool HasWindow() const { return false; }
};

/// No window: every frame is exactly 1/60 s, and nothing waits.
class HeadlessPlatform final : public Platform {
public:
    double FrameDelta() override { return 1.0 / 60.0; }
};

}  // namespace engine
