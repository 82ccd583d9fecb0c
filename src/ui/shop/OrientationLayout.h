// OrientationLayout: lets one layout serve portrait and landscape screens. The layout is
// authored for portrait; each entry names a rectangle and where it goes on a screen wider
// than tall (anchors, pivot, position). The portrait values are kept when the component
// wakes, and whichever set fits the screen is applied whenever the screen turns.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

/// Where one rectangle goes on a landscape screen.
struct LandscapePlacement {
    engine::Ref<engine::ui::RectTransform> target;
    engine::Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f}, position{0, 0}, size{0, 0};
    bool keepSize = true;  // false: `size` replaces the size too
    void fields(engine::Fields& f);
};

class OrientationLayout final : public engine::Component {
public:
    static constexpr const char* TypeName = "OrientationLayout";
    void fields(engine::Fields& f);

    /// Whether the landscape placements are the ones applied.
    bool Landscape() const { return _applied == 1; }

private:
    struct Placement {
        engine::Vec2 anchorMin, anchorMax, pivot, position, size;
    };
    void Awake() override;
    void OnEnable() override { Apply(); }
    void LateUpdate() override { Apply(); }
    void Apply();

    std::vector<LandscapePlacement> _landscape;
    std::vector<Placement> _portrait;
    int _applied = -1;  // -1 none yet, 0 portrait, 1 landscape
};
