// SurpriseBox: taps, the burst and the model's rise.
#include "src/bonus/SurpriseBox.h"

#include "engine/anim/Tween.h"
#include "engine/data/FieldCodecs.h"
#include "engine/input/Input.h"
#include "src/core/Debug.h"
#include "src/core/Services.h"
#include "src/core/config/Configs.h"
#include "src/game/audio/GameSound.h"
#include "src/ui/bonus/UnlockBoxUI.h"

namespace Tavro::Engine {

void SurpriseBox::Awake() {
    Instance = this;
    // The spawn point's animator stays off until Opening enables it after the spawn delay, so the
    // rise does not play inside the closed box.
    if (_spawnPointAnimator) _spawnPointAnimator->SetEnabled(false);
    if (_burst) _burst->SetActive(false);
    if (_spawnPoint) {
        // World pose, taken before Opening hangs the spawn point under the rig; a location is put
        // back to it.
        _originalSpawnPointPosition = _spawnPoint->position();
        _originalSpawnPointRotation = _spawnPoint->rotation();
    }
}

void SurpriseBox::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset(nullptr);
}

void SurpriseBox::SetTapHint(bool shown) {
    if (UnlockBoxUI* screen = Services::Screen<UnlockBoxUI>()) screen->SetTapToOpenActive(shown);
}

void SurpriseBox::Update() {
    if (_waiting && engine::Input::GetMouseButtonDown(0)) Tap();
}

// The count stops at _tapsCount, so a press that lands before Opening resumes adds nothing: with
// the default of 2, a third tap is ignored.
void SurpriseBox::Tap() {
    if (!_waiting || _taps >= _tapsCount) return;
    ++_taps;
    if (_surpriseBoxAnimator) _surpriseBoxAnimator->SetTrigger(SURPRISE_BOX_ANIMATOR_TAP_TRIGGER);
    GameSound::PlaySound(Configs::Game.Get().Audio_Swipe);
}

void SurpriseBox::Setup(engine::GameObject* model, UnlockBoxItem itemType, std::function<void()> onOpen) {
    _spawnedObject = model;
    if (model && _spawnPoint) {
        model->transform().SetParent(_spawnPoint.Get(), false);
        model->transform().SetLocalPosition(engine::Vec3(0));
        model->transform().SetLocalRotation(engine::Quat(1, 0, 0, 0));
        model->transform().SetLocalScale(engine::Vec3(1));
    }
    if (model) model->SetActive(false);
    if (_surpriseBoxAnimator) _surpriseBoxAnimator->Play(SURPRISE_BOX_ANIMATOR_SHOW_BOX_ANIMATION);
    _onOpen = std::move(onOpen);
    _opened = false;
    // Only one Opening may run: a leftover one would share _taps and _onOpen with the new one and
    // could spend the new callback early.
    StopRoutine(_opening);
    _opening = StartRoutine(Opening(itemType));
}

void SurpriseBox::Show() {
    if (_spawnedObject) _spawnedObject->SetActive(true);
}

// The objects are gathered into a list of their own first, so destroying them cannot disturb the
// walk over the children.
void SurpriseBox::Clear() {
    if (!_spawnPoint) return;
    std::vector<engine::GameObject*> children;
    for (engine::Transform* child : _spawnPoint->children()) children.push_back(&child->gameObject());
    for (engine::GameObject* g : children) engine::Object::Destroy(g);
    _spawnedObject.Reset(nullptr);
}

// Paces the whole presentation: taps, burst, spawn delay, model, collect delay, callback. With the
// default delays of 2 and 1.5 seconds, the callback comes about 3.5 seconds of real time after the
// burst.
engine::Routine SurpriseBox::Opening(UnlockBoxItem itemType) {
    _taps = 0;
    _waiting = true;
    SetTapHint(true);
    // A tap is counted in the frame its finger went down; the box opens in the frame after
    // the last one.
    co_await engine::Until([this] { return _taps >= _tapsCount; });
    _waiting = false;
    SetTapHint(false);
    _opened = true;
    Debug::Log("Surprise box: opened after " + std::to_string(_taps) + " taps");
    if (_surpriseBoxAnimator) _surpriseBoxAnimator->SetTrigger(SURPRISE_BOX_ANIMATOR_OPEN_TRIGGER);
    if (_burst) _burst->SetActive(true);
    GameSound::PlaySound(Configs::Game.Get().Audio_Gift);
    if (IFeedbackService* feedback = Services::Feedback()) feedback->Haptic(FeedbackHapticTypes::HeavyImpact);
    // From here the rig carries the spawn point, so turning the rig turns the model with it.
    if (_spawnPoint && _rotateAnimator) _spawnPoint->SetParent(&_rotateAnimator->transform(), true);
    co_await engine::NextFrame();
    if (itemType == UnlockBoxItem::Location) {
        // A location stands still, facing the player; a mechanic turns on the rig.
        if (_spawnPoint) _spawnPoint->SetPositionAndRotation(_originalSpawnPointPosition, _originalSpawnPointRotation);
        if (_rotateAnimator) _rotateAnimator->SetEnabled(false);
    } else if (_rotateAnimator) {
        _rotateAnimator->SetTrigger(ROTATE_ANIMATOR_DELAY_TRIGGER);
    }
    co_await engine::RealSeconds(_spawnObjectDelay);
    if (_spawnPointAnimator) _spawnPointAnimator->SetEnabled(true);
    Show();
    // Unscaled like the waits around it, so the growth from 0.2 to full size takes 0.4 seconds
    // even when game time is slowed, and ends well within the default collect delay.
    if (_spawnedObject)
        engine::Tween::LocalScale(*this, _spawnedObject->transform(), engine::Vec3(0.2f), engine::Vec3(1), 0.4f,
                                  {.ease = engine::Ease::OutBack, .unscaled = true});
    co_await engine::RealSeconds(_showCollectButtonDelay);
    // The callback leaves the member before it runs, so it fires once, and a Setup called from
    // inside it keeps the new callback it stores. A moved-from std::function has no specified
    // content, hence the explicit null.
    if (auto done = std::move(_onOpen)) {
        _onOpen = nullptr;
        done();
    }
}

}  // namespace Tavro::Engine

void Tavro::Engine::SurpriseBox::fields(engine::Fields& f) {
    f("_spawnPoint", _spawnPoint)("_rotateAnimator", _rotateAnimator)("_surpriseBoxAnimator", _surpriseBoxAnimator);
    f("_spawnPointAnimator", _spawnPointAnimator)("_tapsCount", _tapsCount)("_spawnObjectDelay", _spawnObjectDelay);
    f("_showCollectButtonDelay", _showCollectButtonDelay)("_burst", _burst);
}
