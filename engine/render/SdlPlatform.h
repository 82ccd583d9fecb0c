// The platforms that draw: SdlPlatform, a resizable high-DPI window with an OpenGL 3.3
// core context (or, off screen, the same renderer with no window for headless
// screenshots), and HeadlessRenderPlatform, which runs the null renderer on the virtual
// clock. MakePlatform picks one from the command line. No SDL or GL type appears here.
#pragma once

#include <memory>
#include <string>

#include "engine/app/AppOptions.h"
#include "engine/app/Platform.h"
#include "engine/render/Renderer.h"

namespace engine {

struct WindowOptions {
    int width = 540, height = 960;  // portrait, half the 1080x1920 reference
    std::string title = "forkfall";
    /// No window: SDL's offscreen video driver, frames on the virtual 1/60 s clock.
    bool offscreen = false;
    int samples = 0;         // multisampling of the frame (the edge filter smooths instead)
    bool edgeFilter = true;
};

class SdlPlatform final : public Platform {
public:
    explicit SdlPlatform(const WindowOptions& options = {});
    ~SdlPlatform() override;

    /// False when no GL context could be made (the platform then draws nothing).
    bool ok() const;
    /// Feeds window events to Input (mouse as finger 0, touches as fingers 1 and up, keys
    /// by SDL name, resizes to Screen) and joins the current world's frame.
    bool PumpEvents() override;
    /// Real seconds since the last frame (offscreen: always 1/60).
    double FrameDelta() override;
    /// Shows the frame.
    void Present() override;
    /// Waits to keep Time::targetFrameRate().
    void WaitForNextFrame() override;
    bool Screenshot(const std::string& path) override;
    bool HasWindow() const override;

    Renderer& renderer();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

/// No window and no GPU: the null renderer on the 1/60 s virtual clock.
class HeadlessRenderPlatform final : public Platform {
public:
    bool PumpEvents() override;
    double FrameDelta() override { return 1.0 / 60.0; }
    Renderer& renderer() { return _renderer; }

private:
    NullRenderer _renderer;
};

/// --headless without --screenshot: HeadlessRenderPlatform; --headless with --screenshot:
/// the offscreen GL platform; otherwise the window. Falls back to headless (with a log
/// line) when no GL context can be made.
std::unique_ptr<Platform> MakePlatform(const AppOptions& options);

/// Keeps glibc from trimming and unmapping memory every frame (doubles llvmpipe's cost).
void TuneMallocForRendering();

}  // namespace engine
