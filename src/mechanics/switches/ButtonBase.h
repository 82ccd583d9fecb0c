// ButtonBase: what the two pressure buttons share. A moving cap travels between a released
// and a pressed offset from the button (both in the button's own rotation, recomputed every
// frame so that a moving button carries its cap), swaps its look between two materials, and
// comes back up only once nothing rests within a unit above it. Painted eyes look at the
// sausage once it is initialised.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/AssetRef.h"
#include "engine/data/FieldsFwd.h"

namespace engine {
class Drawable;
class Material;
class Transform;
}  // namespace engine
class EyeController;
class PlayerController;

namespace GameManagement {

class ButtonBase : public engine::Component {
public:
    /// Seconds between two looks above a held-down cap.
    static constexpr float RELEASE_CHECK_INTERVAL = 1;
    /// Length of that look.
    static constexpr float RELEASE_CHECK_DISTANCE = 1;

    bool Pressed() const { return _pressed; }
    engine::Vec3 ReleasedCapPosition() const;
    engine::Vec3 PressedCapPosition() const;
    /// Whether something other than the button itself rests within reach above the cap.
    bool SomethingOnCap() const;

protected:
    void CapFields(engine::Fields& f);
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Starts a press (sound, `_pressed`); `OnPressEnd` runs when the cap is down.
    void StartPress();
    virtual void OnPressEnd() = 0;
    /// Waits until nothing rests on the cap, brings it up, then `OnReleaseEnd`.
    void StartRelease();
    virtual void OnReleaseEnd() {}
    void ShowMaterial(bool on);

    std::vector<engine::Ref<EyeController>> _eyes;
    engine::Ref<engine::Transform> buttonTransform;
    engine::Ref<engine::Drawable> buttonMeshRenderer;
    engine::Vec3 buttonOffStateOffset{0};
    engine::Vec3 buttonOnStateOffset{0};
    engine::AssetRef<engine::Material> buttonOffStateMaterial, buttonOnStateMaterial;
    float animationTimeInS = 1;
    bool _pressed = false;

private:
    engine::Routine PressRoutine();
    engine::Routine ReleaseRoutine();
    void PlaceCap(const engine::Vec3& from, const engine::Vec3& to, float t);
    void OnPlayerInitialized(PlayerController* player, engine::Transform* bodyCentre);

    engine::EventToken _playerInitialized;
};

}  // namespace GameManagement
