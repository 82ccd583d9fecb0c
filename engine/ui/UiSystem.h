// UiSystem: the world's part of the UI. It keeps the enabled root canvases, lays them
// out (every frame, before drawing and before pointer rays), draws them into the
// renderer's 2D list as a UI pass (by sorting order, each tree in hierarchy order, with
// group alpha, masks as clip rectangles and pressed buttons sunk), and answers pointer
// rays (topmost first). It answers Input's over-UI question too, so that game input can
// ignore touches that begin on the UI. Made on first use by a canvas; owned by the world.
#pragma once

#include <cstdint>
#include <functional>
#include <unordered_set>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/PointerEventData.h"

namespace engine {
class Renderer;
}

namespace engine::ui {

class Canvas;

class UiSystem final : public WorldSystem {
public:
    UiSystem();
    ~UiSystem() override;

    /// The UI system of the current world (null when no canvas has been made).
    static UiSystem* Current();

    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(Canvas* canvas);
    /// Enabled root canvases, in drawing order (sorting order, then enabling order).
    std::vector<Canvas*> RootCanvases() const;

    /// Places the root canvases on screen and runs the layout groups and size fitters.
    void Layout();
    /// Draws every canvas into `list` (the UI pass; also usable on its own).
    void Paint(UiDrawList& list);
    /// Everything a pointer at `screen` hits, topmost first (graphics that are pointer
    /// targets, under groups that block rays, inside their clips).
    std::vector<RaycastResult> RaycastAll(const Vec2& screen);
    /// Whether a pointer at `screen` is over any UI that catches pointers.
    bool IsOverUI(const Vec2& screen) { return !RaycastAll(screen).empty(); }

    /// Lays the canvases out (also without a renderer) and keeps the UI pass installed.
    void Render() override;

private:
    enum class Layer { All, Overlay, CameraSpace };
    /// Draws the canvases of `layer` where the last layout put them (camera-space canvases
    /// go into the cameras' picture through their own pass, the others over it).
    void PaintAsLaidOut(UiDrawList& list, Layer layer = Layer::All);
    bool AnyCameraSpaceCanvas() const;
    void InstallPass();
    void RemovePass();

    struct Entry {
        Ref<Canvas> canvas;
        std::uint64_t order;
    };
    std::vector<Entry> _canvases;
    std::uint64_t _nextOrder = 0;
    Renderer* _renderer = nullptr;
    int _passId = 0, _cameraPassId = 0;
    std::int64_t _laidOutFrame = -1;  // the frame whose Render laid the canvases out
    // The objects with a size fitter or layout group, and their ancestors: layout walks
    // only into these (most of a screen has neither). Rebuilt when components or parents change.
    void RefreshLayoutBearing();
    std::unordered_set<const GameObject*> _layoutBearing;
    std::uint64_t _bearingComponentsVersion = 0, _bearingHierarchyVersion = ~std::uint64_t(0);
};

}  // namespace engine::ui
