/*
 * Keeps one render texture for the component's whole life: Awake creates it and binds the camera
 * to it, and OnDestroy unbinds it before letting it go. Setup only places a prize and SetActive
 * only switches filming and the present, so showing a gift takes both. Setup leaves earlier prizes
 * standing; Clear removes them.
 */
#include "src/bonus/GiftRenderBox.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/data/FieldCodecs.h"
#include "src/core/Services.h"

namespace Tavro::Engine {

void GiftRenderBox::Awake() {
    Instance = this;
    Services::Register<IGiftRenderBox>(this);
    _texture = engine::RenderTexture::Create(_textureSize);
    if (_camera) {
        _camera->SetTargetTexture(_texture);
        // A SetActive call made before Awake is kept in _active and applied to the camera here.
        _camera->SetEnabled(_active);
    }
}

void GiftRenderBox::OnDestroy() {
    if (_camera) _camera->SetTargetTexture(nullptr);
    _texture.reset();
    // Another box may have taken Instance in its own Awake, so only the current holder clears it.
    if (Instance.Get() == this) Instance.Reset(nullptr);
}

void GiftRenderBox::SetActive(bool value) {
    _active = value;
    if (_camera) _camera->SetEnabled(value);
    // Plays on each call with true, even when the box is already active.
    if (value && _giftBoxAnimator) _giftBoxAnimator->Play(SHOW_GIFT_ANIMATION, 0);
}

void GiftRenderBox::Setup(engine::GameObject* target) {
    if (!target || !_spawnPoint) return;
    target->transform().SetParent(_spawnPoint.Get(), false);
    target->transform().SetLocalPosition(engine::Vec3(0));
    target->transform().SetLocalRotation(engine::Quat(1, 0, 0, 0));
    target->transform().SetLocalScale(engine::Vec3(1));
}

void GiftRenderBox::Clear() {
    if (!_spawnPoint) return;
    const auto children = _spawnPoint->children();
    for (engine::Transform* child : children) {
        child->gameObject().SetActive(false);  // off at once: a sausage must not share a step with the next
        engine::Object::Destroy(&child->gameObject());
    }
}

int GiftRenderBox::Placed() const {
    int n = 0;
    if (_spawnPoint)
        for (engine::Transform* child : _spawnPoint->children())
            if (child->gameObject().IsAlive()) ++n;
    return n;
}

}  // namespace Tavro::Engine

void Tavro::Engine::GiftRenderBox::fields(engine::Fields& f) {
    f("_camera", _camera)("_spawnPoint", _spawnPoint)("_lookPoint", _lookPoint)("_textureSize", _textureSize);
    f("_giftBoxAnimator", _giftBoxAnimator);
}
