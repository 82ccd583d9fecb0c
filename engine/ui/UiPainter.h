// UiPainter: what a graphic needs to draw itself into the frame's 2D list: the list, the
// alpha of the groups above it, and the offset of a pressed button it sits on. Canvas
// units become pixels through the object's Transform (root canvases place themselves
// at screen scale), so a graphic asks the painter for its box in pixels.
#pragma once

#include "engine/render/UiDrawList.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

struct UiPainter {
    UiDrawList& list;
    float alpha = 1;
    Vec2 offset{0, 0};  // pixels, added to everything drawn

    /// The object's rectangle on screen (pixels, the box around it when turned).
    UiRect ScreenRect(const RectTransform& rt) const {
        Rect r = rt.WorldRect();
        return {r.x + offset.x, r.y + offset.y, r.width, r.height};
    }
    /// A local point of the object in pixels.
    Vec2 ToScreen(const RectTransform& rt, const Vec2& local) const {
        Vec3 p = rt.transform().TransformPoint({local.x, local.y, 0});
        return Vec2(p.x, p.y) + offset;
    }
    /// Pixels per canvas unit at the object (its world scale).
    static float Scale(const RectTransform& rt) { return std::fabs(rt.transform().lossyScale().x); }
    /// `c` with the painter's alpha applied.
    Color Fade(Color c) const {
        c.a *= alpha;
        return c;
    }
};

}  // namespace engine::ui
