// SdlPlatform: the SDL2 window, its GL context, events into Input, frame pacing and
// screenshots; HeadlessRenderPlatform; the platform factory.
#include "engine/render/SdlPlatform.h"

#include <SDL.h>
#include <malloc.h>

#include <map>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/gl/GlRenderer.h"

namespace engine {

// With these limits glibc serves blocks under 32 MiB from the heap instead of mapping each one,
// and returns the heap's free top to the system only once it passes 256 MiB. Large buffers freed
// and allocated again each frame then reuse pages that are already mapped.
void TuneMallocForRendering() {
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
}

struct SdlPlatform::Impl {
    WindowOptions options;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<gl::GlRenderer> renderer;
    std::unique_ptr<NullRenderer> fallback;  // when there is no context
    bool videoInit = false;
    Uint64 lastCounter = 0;
    Uint64 frameStart = 0;
    std::map<SDL_FingerID, int> fingers;  // SDL finger -> our finger id (1, 2, ...)

    // The constructor makes exactly one of the two renderers, so the fallback is there whenever
    // the GL renderer is not. The casts give both branches the same type.
    Renderer& Active() {
        return renderer ? static_cast<Renderer&>(*renderer) : static_cast<Renderer&>(*fallback);
    }

    // Sizes are in drawable pixels, which on a high-DPI display outnumber window units. The DPI is
    // scaled by the same ratio: 96 with a 1080 pixel drawable in a 540 unit window becomes 192. If
    // SDL cannot tell the DPI, the earlier value stays.
    void UpdateScreenSize() {
        int dw = options.width, dh = options.height;
        SDL_GL_GetDrawableSize(window, &dw, &dh);
        Screen::SetSize(dw, dh);
        float ddpi = 0;
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &ddpi, nullptr, nullptr) == 0 && ddpi > 0 &&
            ww > 0)
            Screen::SetDpi(ddpi * float(dw) / float(ww));
    }

    // Window coordinates (origin top left) to drawable pixels (origin bottom left).
    Vec2 MousePixel(int x, int y) const {
        // With a 540x960 window and a 1080x1920 drawable both scales are 2, so a click at (100,
        // 200) becomes (200, 1920 - 400) = (200, 1520).
        int ww = 1, wh = 1, dw = 1, dh = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        SDL_GL_GetDrawableSize(window, &dw, &dh);
        float sx = float(dw) / float(std::max(ww, 1)), sy = float(dh) / float(std::max(wh, 1));
        return {float(x) * sx, float(dh) - float(y) * sy};
    }

    // SDL gives touches as fractions of the window from the top left, so only y is flipped: 0.25
    // on a drawable 1920 high becomes 1440.
    Vec2 TouchPixel(float nx, float ny) const {
        int dw = 1, dh = 1;
        SDL_GL_GetDrawableSize(window, &dw, &dh);
        return {nx * float(dw), (1 - ny) * float(dh)};
    }

    // Returns the id already given to this SDL finger. An unknown one gets -1, or a new id when
    // `create` is set.
    int FingerFor(SDL_FingerID id, bool create) {
        auto it = fingers.find(id);
        if (it != fingers.end()) return it->second;
        if (!create) return -1;
        int next = 1;
        // Finds the smallest id not in use, from 1 because 0 is the mouse. With fingers 1 and 2
        // down and 1 lifted, the next touch gets 1 again.
        for (bool taken = true; taken; ++next) {
            taken = false;
            for (auto& [sdl, ours] : fingers) taken = taken || ours == next;
            if (!taken) break;
        }
        fingers[id] = next;
        return next;
    }
};

// If any step of the setup fails, the object is still usable: the error is logged and the null
// renderer takes over, so callers test ok() rather than catch an exception.
SdlPlatform::SdlPlatform(const WindowOptions& options) : _impl(std::make_unique<Impl>()) {
    TuneMallocForRendering();
    Impl& s = *_impl;
    s.options = options;
    // The override priority makes this win even over a driver set in the environment.
    if (options.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches arrive once, as touches
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
    bool started = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    // Hints last for the process: a window made later must not inherit "offscreen".
    if (options.offscreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) {
        Log::Error(std::string("cannot start SDL video: ") + SDL_GetError());
    } else {
        s.videoInit = true;
        // The GL attributes must be set before the window is created, as SDL reads them then.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // we draw into our own frame buffer
        Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        // A GL context needs a window even off screen, so one is made but kept hidden.
        if (options.offscreen) flags |= SDL_WINDOW_HIDDEN;
        s.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    options.width, options.height, flags);
        if (!s.window) Log::Error(std::string("cannot open the window: ") + SDL_GetError());
        if (s.window) s.context = SDL_GL_CreateContext(s.window);
        if (s.window && !s.context)
            Log::Error(std::string("cannot make an OpenGL 3.3 context: ") + SDL_GetError());
    }
    if (s.context) {
        // The context must be current before glGetString and before GlRenderer is built, since GL
        // calls act on the current context.
        SDL_GL_MakeCurrent(s.window, s.context);
        SDL_GL_SetSwapInterval(0);  // we pace frames ourselves
        Log::Info(std::string("renderer: ") + reinterpret_cast<const char*>(glGetString(GL_RENDERER)) +
                  ", OpenGL " + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + ", video driver " +
                  SDL_GetCurrentVideoDriver());
        s.renderer = std::make_unique<gl::GlRenderer>(gl::GlOptions{options.samples, options.edgeFilter});
        s.UpdateScreenSize();
    } else {
        s.fallback = std::make_unique<NullRenderer>();
    }
    // Starts the clock after the setup, so the first frame's delta does not include the time spent
    // opening the window.
    s.lastCounter = SDL_GetPerformanceCounter();
    s.frameStart = s.lastCounter;
}

SdlPlatform::~SdlPlatform() {
    Impl& s = *_impl;
    // Teardown runs in reverse order of creation: the renderer goes while its context is current,
    // then the context, then the window, and the video subsystem last.
    if (s.context) SDL_GL_MakeCurrent(s.window, s.context);
    s.renderer.reset();
    s.fallback.reset();
    if (s.context) SDL_GL_DeleteContext(s.context);
    if (s.window) SDL_DestroyWindow(s.window);
    if (s.videoInit) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// A context alone is not enough: GlRenderer can also report that it failed, and MakePlatform then
// falls back to the headless platform.
bool SdlPlatform::ok() const {
    return _impl->renderer && _impl->renderer->ok();
}
bool SdlPlatform::HasWindow() const {
    return _impl->window && !_impl->options.offscreen;
}
Renderer& SdlPlatform::renderer() {
    return _impl->Active();
}

bool SdlPlatform::PumpEvents() {
    Impl& s = *_impl;
    // Done on every call so that a newly current world is picked up; Attach returns at once if the
    // renderer is already in that world. It comes before the videoInit test so that the null
    // fallback joins too.
    if (World* w = World::Current()) s.Active().Attach(*w);
    if (!s.videoInit) return true;
    bool keepGoing = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                keepGoing = false;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    e.window.event == SDL_WINDOWEVENT_RESIZED)
                    s.UpdateScreenSize();
                break;
            case SDL_MOUSEBUTTONDOWN:
                // Mouse events that SDL makes up from touches are skipped, or one touch would
                // arrive both as finger 0 and as its own finger.
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    Input::Feed({PointerEvent::Kind::Down, 0, s.MousePixel(e.button.x, e.button.y)});
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    Input::Feed({PointerEvent::Kind::Up, 0, s.MousePixel(e.button.x, e.button.y)});
                break;
            case SDL_MOUSEMOTION:
                // Moves count only while the left button is held, so hovering feeds nothing.
                if (e.motion.which != SDL_TOUCH_MOUSEID && (e.motion.state & SDL_BUTTON_LMASK))
                    Input::Feed({PointerEvent::Kind::Move, 0, s.MousePixel(e.motion.x, e.motion.y)});
                break;
            case SDL_FINGERDOWN:
                Input::Feed({PointerEvent::Kind::Down, s.FingerFor(e.tfinger.fingerId, true),
                             s.TouchPixel(e.tfinger.x, e.tfinger.y)});
                break;
            case SDL_FINGERMOTION:
                // A finger whose press was not seen gets -1 here, so its motion is dropped.
                if (int id = s.FingerFor(e.tfinger.fingerId, false); id > 0)
                    Input::Feed({PointerEvent::Kind::Move, id, s.TouchPixel(e.tfinger.x, e.tfinger.y)});
                break;
            case SDL_FINGERUP:
                if (int id = s.FingerFor(e.tfinger.fingerId, false); id > 0) {
                    Input::Feed({PointerEvent::Kind::Up, id, s.TouchPixel(e.tfinger.x, e.tfinger.y)});
                    // Erased only after Up has been fed with the id; this frees the id for the
                    // next touch.
                    s.fingers.erase(e.tfinger.fingerId);
                }
                break;
            case SDL_KEYDOWN:
                // Holding a key makes SDL repeat the event; only the first press is passed on.
                if (!e.key.repeat) Input::KeyDown(SDL_GetKeyName(e.key.keysym.sym));
                break;
            case SDL_KEYUP:
                Input::KeyUp(SDL_GetKeyName(e.key.keysym.sym));
                break;
            default:
                break;
        }
    }
    return keepGoing;
}

// Also marks the start of the frame that WaitForNextFrame measures from, so it has to be called
// once per frame, before that wait.
double SdlPlatform::FrameDelta() {
    Impl& s = *_impl;
    Uint64 now = SDL_GetPerformanceCounter();
    double delta = double(now - s.lastCounter) / double(SDL_GetPerformanceFrequency());
    s.lastCounter = now;
    s.frameStart = now;
    if (s.options.offscreen) return 1.0 / 60.0;  // the virtual clock of headless runs
    return delta > 0 ? delta : 1.0 / 60.0;
}

void SdlPlatform::Present() {
    Impl& s = *_impl;
    // Without a GL renderer, or off screen, there is nothing to show.
    if (!s.renderer || s.options.offscreen) return;
    int dw = 1, dh = 1;
    SDL_GL_GetDrawableSize(s.window, &dw, &dh);
    // The frame lives in the renderer's own buffer, so it is put into the window's back buffer
    // before the swap shows it.
    s.renderer->PresentTo(dw, dh);
    SDL_GL_SwapWindow(s.window);
}

void SdlPlatform::WaitForNextFrame() {
    Impl& s = *_impl;
    if (!s.renderer || s.options.offscreen) return;
    int fps = Time::targetFrameRate();
    // A target of zero or less means no limit.
    if (fps <= 0) return;
    const double freq = double(SDL_GetPerformanceFrequency());
    const double target = 1.0 / fps;
    for (;;) {
        // At 60 fps the target is about 16.7 ms. If the frame took 6 ms, 10.7 ms are left: it
        // sleeps about 9.7 ms, then yields until the time is up. The remainder is measured anew
        // each round, so a sleep that ends late is not added to.
        double elapsed = double(SDL_GetPerformanceCounter() - s.frameStart) / freq;
        double left = target - elapsed;
        if (left <= 0) break;
        // Sleep most of the wait; spin the last fraction of a millisecond for accuracy.
        if (left > 0.002)
            std::this_thread::sleep_for(std::chrono::duration<double>(left - 0.001));
        else
            std::this_thread::yield();
    }
}

// Returns false without a log line when the backend has no pixels, as with the null renderer; a
// failed write is logged.
bool SdlPlatform::Screenshot(const std::string& path) {
    Image img;
    if (!renderer().ReadPixels(img)) return false;
    if (!img.WritePng(path)) {
        Log::Error("cannot write the screenshot " + path);
        return false;
    }
    Log::Info("screenshot " + path + " (" + std::to_string(img.width) + "x" + std::to_string(img.height) +
              ")");
    return true;
}

bool HeadlessRenderPlatform::PumpEvents() {
    if (World* w = World::Current()) _renderer.Attach(*w);
    return true;
}

std::unique_ptr<Platform> MakePlatform(const AppOptions& options) {
    // Called here as well because the headless platform does not go through SdlPlatform's
    // constructor.
    TuneMallocForRendering();
    if (options.headless && options.screenshotFile.empty()) {
        // Nobody sees a headless run's frames: skip collecting them.
        auto headless = std::make_unique<HeadlessRenderPlatform>();
        headless->renderer().SetSkipWorkWithoutPixels(true);
        return headless;
    }
    WindowOptions w;
    w.width = options.width;
    w.height = options.height;
    // Headless gets this far only when a screenshot is wanted, which needs real pixels.
    w.offscreen = options.headless;
    auto platform = std::make_unique<SdlPlatform>(w);
    if (platform->ok()) return platform;
    Log::Warning("no OpenGL: running without drawing");
    return std::make_unique<HeadlessRenderPlatform>();
}

}  // namespace engine
