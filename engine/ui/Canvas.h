// Canvas: the root of a UI tree drawn over the scene. A root canvas covers the screen:
// its rectangle is the screen size divided by the scale factor (from a CanvasScaler on
// the same object), and its Transform sits at the screen centre with that scale, so the
// world positions of everything under it are screen pixels. Root canvases are drawn in
// order of sortingOrder (then of enabling); a canvas under another one is part of it.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiTypes.h"

namespace engine::ui {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas final : public Component {
public:
    static constexpr const char* TypeName = "Canvas";
    void fields(engine::Fields& f);

    RenderMode renderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode) { _renderMode = mode; }
    int sortingOrder() const { return _sortingOrder; }
    /// ScreenSpaceCamera: how far in front of its camera the canvas stands. The canvas is
    /// drawn into the cameras' picture (under the colour grade and blur, and under every
    /// overlay canvas), which no object nearer than this may cover; kept for authoring.
    float planeDistance() const { return _planeDistance; }
    void SetPlaneDistance(float distance) { _planeDistance = distance; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    /// Canvas units to screen pixels (the CanvasScaler's factor, else 1).
    float scaleFactor() const;
    /// The canvas rectangle's size in canvas units (the screen over the scale factor).
    Vec2 size() const;
    /// No canvas above this one.
    bool isRootCanvas() const;
    /// The outermost canvas this one belongs to (itself for a root canvas).
    Canvas* rootCanvas();

    /// Places the root canvas's Transform over the screen (the layout pass calls it).
    void PlaceOnScreen();

private:
    void OnEnable() override;
    void OnDisable() override;

    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    int _sortingOrder = 0;
    float _planeDistance = 100;
};

}  // namespace engine::ui

namespace engine {
template <>
struct EnumNames<ui::RenderMode> {
    static constexpr bool defined = true;
    static constexpr std::pair<ui::RenderMode, const char*> names[] = {
        {ui::RenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay"},
        {ui::RenderMode::ScreenSpaceCamera, "ScreenSpaceCamera"},
        {ui::RenderMode::WorldSpace, "WorldSpace"}};
};
}  // namespace engine
