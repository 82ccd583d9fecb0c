// Building UI objects from code (tests, pop-ups such as the drop-down's list): an object
// with a RectTransform, placed under a parent.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

/// A new active object with a RectTransform under `parent` (a scene root when null).
RectTransform* CreateUiObject(const std::string& name, Transform* parent);
/// The same, anchored and sized: anchors min/max, pivot, anchored position and size delta.
RectTransform* CreateUiObject(const std::string& name, Transform* parent, const Vec2& anchorMin,
                              const Vec2& anchorMax, const Vec2& anchoredPosition, const Vec2& sizeDelta,
                              const Vec2& pivot = {0.5f, 0.5f});

}  // namespace engine::ui
