// SizeObject: a size pad. A sausage stepping on it takes the size the pad gives (shrunk or
// grown back); the pad then shows its used look until it is switched on again: after
// APPLY_DELAY seconds with nobody on it, when it flips to the other size
// (`_switchEffectAfterApply`), or when an author calls UpdateObject(). The pad's arrows
// show what it gives (up: grow, down: shrink), its pedestal changes colour with it, and
// dependent pads copy its size.
//
// Any sausage may use a pad; only the player's changes the camera. A collider without a
// sausage above it is ignored.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/AssetRef.h"
#include "engine/data/FieldsFwd.h"
#include "engine/physics/BodiesInside.h"
#include "src/player/sausage/SizeType.h"

namespace engine {
class Animation;
class Drawable;
class GameObject;
class Material;
class ParticleSystem;
}  // namespace engine

namespace engine {
// Scene files may spell a pad's size by name.
template <>
struct EnumNames<SizeType> {
    static constexpr bool defined = true;
    static constexpr std::pair<SizeType, const char*> names[] = {{SizeType::Default, "Default"},
                                                                 {SizeType::Reduce, "Reduce"}};
};
}  // namespace engine

class SizeObject final : public engine::Component {
public:
    static constexpr const char* TypeName = "SizeObject";
    /// Seconds (game time) a used pad waits with nobody on it before it flips.
    static constexpr float APPLY_DELAY = 1.5f;
    static constexpr const char* ACTIVATE_TRIGGER = "Activate";
    void fields(engine::Fields& f);
    static void methods(engine::Methods<SizeObject>& m);

    /// Switches the pad on again with the size it gives.
    void UpdateObject();
    /// Gives `type` from now on (dependent pads follow unless this call came from one).
    void SetType(SizeType type, bool setByDependent, bool init);
    void PlayEffect(SizeType type);
    /// Moves the pedestal's colours to those of `materials` (one per pedestal renderer).
    void ChangeColors(const std::vector<engine::AssetRef<engine::Material>>& materials, bool fast);

    SizeType CurrentType() const { return _currentType; }
    bool CanSwitch() const { return _canSwitch; }
    bool PlayerInTrigger() const { return !_inTriggerBodies.Empty(); }

private:
    void Awake() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    engine::Routine Flip(SizeType to);
    engine::Routine FadeColors(std::vector<engine::AssetRef<engine::Material>> materials, bool fast);
    void ShowLooks(bool increase, bool reduce, bool disabled);

    SizeType _currentType = SizeType::Reduce;
    bool _defaultDisable = false;
    bool _switchEffectAfterApply = false;
    std::vector<engine::Ref<engine::GameObject>> _increaseObjects, _reduceObjects, _disabledObjects;
    engine::Ref<engine::ParticleSystem> _increaseParticles, _reduceParticles;
    std::vector<engine::Ref<SizeObject>> _dependentedObjects;
    engine::Ref<engine::Animation> _activateAnimator;
    float _switchMaterialTime = 0.5f;
    std::vector<engine::Ref<engine::Drawable>> _pedestalRenderers;
    std::vector<engine::AssetRef<engine::Material>> _increaseMaterials, _reduceMaterials, _noneMaterials;

    bool _canSwitch = false;
    engine::BodiesInside _inTriggerBodies;
    engine::RoutineHandle _flip, _colorChange;
};
