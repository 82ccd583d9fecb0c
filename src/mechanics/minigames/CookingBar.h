// CookingBar: the doneness gauge over the grill, built of scene parts rather than a canvas
// so it sits in the level beside the grill. Three zone strips (yellow, green, red) are
// filled from the bar's right end to where their zone starts; the arrow runs along the bar
// with the degree of cooking and stops short of the end (`_stopArrowPoint`); past the red
// start the over-cook warning shows.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldsFwd.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class CookingBar final : public engine::Component {
public:
    static constexpr const char* TypeName = "CookingBar";
    void fields(engine::Fields& f);

    /// Zone starts on the 0..1 scale; each strip is filled to 1 − its start.
    void Setup(float yellowZonePercent, float greenZonePercent, float redZonePercent);
    void SetValue(float v);

    float ArrowX() const;
    float Fill(int zone) const;  // 0 yellow, 1 green, 2 red
    bool OverCookShown() const;

private:
    engine::Transform* Zone(int zone) const;

    // Each zone is a pivot at the bar's right end whose x scale is its fill.
    engine::Ref<engine::Transform> _yellowZone, _greenZone, _redZone;
    engine::Ref<engine::GameObject> _overCookAnimator;
    float _stopArrowPoint = 0.9f;
    engine::Ref<engine::Transform> _arrow;
    // The arrow's parent sits at the bar's left end; `_width` is the bar's length in its units.
    engine::Ref<engine::Transform> _arrowParent;
    float _width = 1;
};
