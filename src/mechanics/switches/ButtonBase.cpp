/*
 * Moves a button cap down and up through two routines and leaves the decisions to derived classes.
 * StartPress lowers the cap and ends in OnPressEnd, from which a derived class may call
 * StartRelease; that waits for a free cap, raises it and ends in OnReleaseEnd. _pressed spans the
 * whole cycle, so derived classes test it before starting another press.
 */
#include "src/mechanics/switches/ButtonBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Drawable.h"
#include "src/core/ServicesEvents.h"
#include "src/core/config/Configs.h"
#include "src/game/audio/GameSound.h"
#include "src/game/feedback/Haptics.h"
#include "src/player/face/EyeController.h"

namespace GameManagement {

using engine::Vec3;

void ButtonBase::CapFields(engine::Fields& f) {
    f("_eyes", _eyes)("buttonTransform", buttonTransform)("buttonMeshRenderer", buttonMeshRenderer);
    f("buttonOffStateOffset", buttonOffStateOffset)("buttonOnStateOffset", buttonOnStateOffset);
    f("buttonOffStateMaterial", buttonOffStateMaterial)("buttonOnStateMaterial", buttonOnStateMaterial);
    f("animationTimeInS", animationTimeInS);
}

void ButtonBase::Awake() {
    _playerInitialized = ServicesEvents::PlayerInitialized.Subscribe(
        this, [this](PlayerController* p, engine::Transform* t) { OnPlayerInitialized(p, t); });
}

void ButtonBase::OnDestroy() {
    if (_playerInitialized) ServicesEvents::PlayerInitialized.Unsubscribe(_playerInitialized);
    // An empty token tells OnDestroy that the subscription is already gone.
    _playerInitialized = {};
}

void ButtonBase::OnPlayerInitialized(PlayerController*, engine::Transform* bodyCentre) {
    // The eyes keep the first body centre announced, as the subscription is dropped right after.
    for (auto& eye : _eyes)
        if (eye) eye->target = bodyCentre;
    ServicesEvents::PlayerInitialized.Unsubscribe(_playerInitialized);
    _playerInitialized = {};
}

void ButtonBase::Start() { ShowMaterial(false); }

Vec3 ButtonBase::ReleasedCapPosition() const {
    // The offset is turned with the button but not scaled by it.
    return transform().position() + transform().rotation() * buttonOffStateOffset;
}

Vec3 ButtonBase::PressedCapPosition() const {
    return transform().position() + transform().rotation() * buttonOnStateOffset;
}

void ButtonBase::ShowMaterial(bool on) {
    if (!buttonMeshRenderer) return;
    const auto& material = on ? buttonOnStateMaterial : buttonOffStateMaterial;
    // A state without a material path keeps the look it has.
    if (!material.path().empty()) buttonMeshRenderer->SetMaterialAsset(material.path());
}

void ButtonBase::StartPress() {
    StartRoutine(PressRoutine());
    GameSound::PlaySound(Configs::Game.Get().Audio_Button);
    // Set as the press begins and not when the cap is down, so contact reported on every frame
    // cannot start a second press.
    _pressed = true;
}

// Without this call the cap stays down and _pressed stays true, which is how ButtonListObject
// retires after its last entry.
void ButtonBase::StartRelease() { StartRoutine(ReleaseRoutine()); }

void ButtonBase::PlaceCap(const Vec3& from, const Vec3& to, float t) {
    if (buttonTransform) buttonTransform->SetPosition(engine::math::Lerp(from, to, engine::math::Clamp01(t)));
}

engine::Routine ButtonBase::PressRoutine() {
    Haptics::Play(Haptics::LightImpact);
    float t = 0;
    // The last step overshoots on purpose: with a 1 second animation and 0.4 second frames, t runs
    // 0.4, 0.8, 1.2, and PlaceCap clamps the last to 1, so the cap ends exactly at its target.
    while (t <= 1) {
        t += engine::Time::deltaTime() / animationTimeInS;
        PlaceCap(ReleasedCapPosition(), PressedCapPosition(), t);
        co_await engine::NextFrame();
    }
    OnPressEnd();
}

bool ButtonBase::SomethingOnCap() const {
    if (!buttonTransform) return false;
    Vec3 up = transform().up();
    Vec3 from = buttonTransform->position() + up * (buttonTransform->localScale().z / 100);
    // The ray starts inside the cap: the button's own colliders do not count as a load.
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(from, up, RELEASE_CHECK_DISTANCE)) {
        // Triggers have no solid body that could weigh on the cap, so they do not hold it down.
        if (!hit.collider || hit.collider->isTrigger()) continue;
        if (hit.collider->transform().IsChildOf(transform())) continue;
        return true;
    }
    return false;
}

engine::Routine ButtonBase::ReleaseRoutine() {
    while (SomethingOnCap()) co_await engine::GameSeconds(RELEASE_CHECK_INTERVAL);
    float t = 0;
    while (t <= 1) {
        t += engine::Time::deltaTime() / animationTimeInS;
        PlaceCap(PressedCapPosition(), ReleasedCapPosition(), t);
        co_await engine::NextFrame();
    }
    // The hook runs while _pressed is still true; a new press becomes possible only after the
    // released material is back.
    OnReleaseEnd();
    ShowMaterial(false);
    _pressed = false;
    Haptics::Play(Haptics::LightImpact);
}

}  // namespace GameManagement
