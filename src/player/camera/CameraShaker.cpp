/*
 * Turns a shake request into a timed change of two noise gains on the virtual camera found on the
 * same object. Requests come from the ScreenShake event or from direct calls, pass through
 * ShakeCamera, and run as a routine that ends in CameraReset. The event subscription lasts from
 * OnEnable to OnDisable.
 */
#include "src/player/camera/CameraShaker.h"

#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"
#include "src/core/GameplayEvents.h"

void CameraShaker::Awake() {
    _camera = gameObject().GetComponent<engine::VirtualCamera>();
    _initialPosition = transform().localPosition();
    _initialRotation = transform().localRotation();
}

void CameraShaker::Start() {
    CameraReset();
}

void CameraShaker::OnEnable() {
    GameplayEvents::ScreenShake.Subscribe(this, &CameraShaker::OnScreenShake);
}

void CameraShaker::OnDisable() {
    GameplayEvents::ScreenShake.Unsubscribe(this, &CameraShaker::OnScreenShake);
}

void CameraShaker::ShakeCamera(float duration) { ShakeCamera(duration, DefaultShakeAmplitude, DefaultShakeFrequency); }

void CameraShaker::ShakeCamera(float duration, float amplitude, float frequency) {
    // A disabled component starts no routine, so a direct call is dropped as well as an event.
    if (!isActiveAndEnabled()) return;
    StartRoutine(Shake(duration, amplitude, frequency));
}

engine::Routine CameraShaker::Shake(float duration, float amplitude, float frequency) {
    if (_camera) {
        _camera->amplitudeGain = amplitude;
        _camera->frequencyGain = frequency;
    }
    // Waiting suspends only this routine; the gains hold until the duration has passed, then go
    // back to idle.
    co_await engine::GameSeconds(duration);
    CameraReset();
}

void CameraShaker::CameraReset() {
    if (!_camera) return;
    _camera->amplitudeGain = IdleAmplitude;
    _camera->frequencyGain = IdleFrequency;
}

void CameraShaker::fields(engine::Fields& f) {
    f("IdleAmplitude", IdleAmplitude)("IdleFrequency", IdleFrequency);
    f("DefaultShakeAmplitude", DefaultShakeAmplitude)("DefaultShakeFrequency", DefaultShakeFrequency);
}
