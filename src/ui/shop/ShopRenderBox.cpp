/*
 * Films whatever hangs under one point into a texture and keeps a look point moving while active.
 * Awake makes the texture and ties the camera to it, and Start records the look point's rest
 * position, around which the jumps are placed. SetActive switches the camera and starts a chain of
 * delayed calls that renews itself until the box is off.
 */
#include "src/ui/shop/ShopRenderBox.h"

#include <glm/geometric.hpp>

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/data/FieldCodecs.h"
#include "src/core/Services.h"

void ShopRenderBox::Awake() {
    Instance = this;
    Services::Register<IShopRenderBox>(this);
    _texture = engine::RenderTexture::Create(_textureSize);
    if (_camera) {
        _camera->SetTargetTexture(_texture);
        _camera->SetEnabled(_active);
    }
}

void ShopRenderBox::Start() {
    if (_sausageLookAtPoint) _startLookPointPosition = _sausageLookAtPoint->localPosition();
}

void ShopRenderBox::OnDestroy() {
    // The camera lets go of the texture before this reference to it is dropped; other holders of
    // the shared pointer keep theirs.
    if (_camera) _camera->SetTargetTexture(nullptr);
    _texture.reset();
}

void ShopRenderBox::SetObject(engine::GameObject* object) {
    if (!object || !_point) return;
    object->transform().SetParent(_point.Get());
    object->transform().SetPosition(_point->position());
}

void ShopRenderBox::Clear() {
    if (!_point) return;
    const auto children = _point->children();
    for (engine::Transform* child : children) engine::Object::Destroy(&child->gameObject());
}

void ShopRenderBox::SetActive(bool value) {
    _active = value;
    if (_camera) _camera->SetEnabled(value);
    if (!value) return;
    if (_sausageLookAtPoint) _sausageLookAtPoint->SetLocalPosition(_startLookPointPosition);
    // A call left waiting from an earlier activation carries on the chain, so switching off and on
    // quickly does not start a second one.
    if (!_cycling) SetNewEyeTarget();
}

void ShopRenderBox::SetNewEyeTarget() {
    // The chain ends here: a call that comes due while inactive clears the flag, which lets the
    // next SetActive(true) start afresh.
    _cycling = _active && _sausageLookAtPoint;
    if (!_cycling) return;
    engine::Vec3 d = engine::Random::insideUnitSphere();
    d.z = 0;
    // A zero vector cannot be normalised, so it stays zero and the target is the rest position.
    // Any other direction gives a jump of exactly 10 local units.
    if (glm::length(d) > 0) d = glm::normalize(d);
    engine::Tween::LocalPosition(*this, *_sausageLookAtPoint, _startLookPointPosition + d * 10.0f, 1.0f,
                                 {.ease = engine::Ease::OutElastic});
    // The wait is at least as long as the one-second move.
    Invoke([this] { SetNewEyeTarget(); }, engine::Random::Range(1.0f, 3.0f));
}

void ShopRenderBox::fields(engine::Fields& f) {
    f("_camera", _camera)("_point", _point)("_sausageLookAtPoint", _sausageLookAtPoint);
    f("_textureSize", _textureSize)("_active", _active);
}
