// Renderer: the drawing module of the frame. It runs as a WorldSystem (Render() comes
// after LateUpdate): collects the frame plan from the world's cameras and drawables,
// gathers the 2D list (the frame's own list plus the registered UI passes), and hands
// both to the backend: OpenGL 3.3 in a window or off screen, or the null backend that
// draws nothing (headless runs). Game code sees only components and plain types.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/FramePlan.h"
#include "engine/render/Image.h"
#include "engine/render/UiDrawList.h"

namespace engine {

struct FrameStats {
    std::int64_t frames = 0;  // frames rendered so far
    std::size_t passes = 0;   // cameras drawn in the last frame
    std::size_t draws = 0;
    std::size_t triangles = 0;
    std::size_t uiCommands = 0;
};

class Renderer : public WorldSystem {
public:
    Renderer();
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// The renderer in use (the last one made and not yet destroyed), or null.
    static Renderer* Current();

    /// Joins `world`'s frame (leaves the previous world's).
    void Attach(World& world);
    void Detach();
    World* world() const { return _world; }

    /// Draws the frame: the 3D scene of every camera, then the 2D list.
    void Render() final;
    /// True when this backend makes pixels (screenshots and read-backs work).
    virtual bool DrawsPixels() const = 0;
    /// With pixels off and this set, a frame skips the work whose only product is the
    /// picture (collecting the scene, filling the 2D list): headless game runs set it;
    /// tests that inspect the plan of a null renderer leave it off.
    void SetSkipWorkWithoutPixels(bool skip) { _skipWorkWithoutPixels = skip; }

    /// The 2D list of the frame being built; drawn over the scene and cleared.
    UiDrawList& ui() { return _ui; }
    /// Adds a pass that fills the 2D list every frame (after ui()'s own commands), in
    /// order of `order` then of adding. Returns an id for RemoveUiPass.
    int AddUiPass(std::function<void(UiDrawList&)> pass, int order = 0);
    /// Adds a pass that fills the plan's camera-space 2D list (FramePlan::cameraUi) every
    /// frame; removed with RemoveUiPass.
    int AddCameraUiPass(std::function<void(UiDrawList&)> pass);
    void RemoveUiPass(int id);

    /// Size in pixels of a text as it would be drawn (works without a GPU).
    Vec2 MeasureText(const std::string& text, const TextStyle& style) const;

    /// The last frame's pixels; false when this backend has none.
    virtual bool ReadPixels(Image& out) { return false; }
    /// A render texture's pixels; false when it has none.
    virtual bool ReadPixels(const RenderTexture& texture, Image& out) { return false; }

    /// Waits until the GPU has finished the frames sent so far (benchmarks time with it).
    virtual void Finish() {}

    const FrameStats& stats() const { return _stats; }
    /// The plan of the last frame (kept for inspection and tests).
    const FramePlan& lastPlan() const { return _plan; }

protected:
    /// The backend's drawing of one frame.
    virtual void Draw(const FramePlan& plan, const UiDrawList& ui) = 0;

private:
    struct UiPass {
        int id;
        int order;
        std::function<void(UiDrawList&)> fn;
        bool cameraSpace = false;
    };
    World* _world = nullptr;
    UiDrawList _ui;
    UiDrawList _frameUi;
    std::vector<UiPass> _uiPasses;
    int _nextPassId = 1;
    FramePlan _plan;
    FrameStats _stats;
    Renderer* _previous = nullptr;
    bool _skipWorkWithoutPixels = false;
};

/// Draws nothing: headless runs still collect and sort the frame, so everything but the
/// pixels behaves as in the window.
class NullRenderer final : public Renderer {
public:
    bool DrawsPixels() const override { return false; }

protected:
    void Draw(const FramePlan&, const UiDrawList&) override {}
};

}  // namespace engine
