// UiPainter: what a graphic needs to draw itself into the frame's 2D list: the list, the
// alpha of the groups above it, and the offset of a pressed button it sits on. Canvas
// units become pixels through the object's Transform (root canvases place themselves
// at screen scale), so a graphic asks the painter for its box in pixels.
#pragma once

#include <cmath>
#include <optional>

#include "engine/render/UiDrawList.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

struct UiPainter {
    UiDrawList& list;
    float alpha = 1;
    Vec2 offset{0, 0};  // pixels, added to everything drawn
    /// Set while drawing a shadow: every colour becomes this one (alpha multiplied in).
    std::optional<Color> colorOverride;

    /// The object's rectangle on screen (pixels, the box around it when turned).
    UiRect ScreenRect(const RectTransform& rt) const {
        Rect r = rt.WorldRect();
        return {r.x + offset.x, r.y + offset.y, r.width, r.height};
    }
    /// The object's rectangle unturned (pixels), centred where the turned one is, and its
    /// turn in degrees counter-clockwise: shapes and pictures are drawn turned by it.
    UiRect ScreenBox(const RectTransform& rt, float& degrees) const {
        auto c = rt.GetWorldCorners();  // bottom left, top left, top right, bottom right
        Vec2 right(c[3].x - c[0].x, c[3].y - c[0].y), up(c[1].x - c[0].x, c[1].y - c[0].y);
        degrees = glm::degrees(std::atan2(right.y, right.x));
        if (std::fabs(degrees) < 0.01f) {
            degrees = 0;
            return ScreenRect(rt);
        }
        Vec2 centre = Vec2(c[0].x + c[2].x, c[0].y + c[2].y) * 0.5f + offset;
        float w = glm::length(right), h = glm::length(up);
        return {centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
    }
    /// `part` of an unturned box moved as the box turns by `degrees` about its centre.
    static UiRect TurnAbout(UiRect part, const UiRect& box, float degrees) {
        if (degrees == 0) return part;
        float r = glm::radians(degrees);
        Vec2 d = part.center() - box.center();
        Vec2 turned(d.x * std::cos(r) - d.y * std::sin(r), d.x * std::sin(r) + d.y * std::cos(r));
        Vec2 c = box.center() + turned;
        part.x = c.x - part.width * 0.5f;
        part.y = c.y - part.height * 0.5f;
        return part;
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
