// CameraShaker: turns the gameplay hub's screen shakes into noise on a virtual camera while
// it is enabled.
// Shakes are not queued: each one resets the noise to idle when its own time is up.
#pragma once

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/data/FieldsFwd.h"

class CameraShaker : public engine::Component {
public:
    static constexpr const char* TypeName = "CameraShaker";
    void fields(engine::Fields& f);

    float IdleAmplitude = 0;
    float IdleFrequency = 1;
    float DefaultShakeAmplitude = 0.5f;
    float DefaultShakeFrequency = 10;

    virtual void ShakeCamera(float duration);
    virtual void ShakeCamera(float duration, float amplitude, float frequency);
    virtual void CameraReset();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Shake(float duration, float amplitude, float frequency);
    void OnScreenShake(float duration, float amplitude, float frequency) {
        ShakeCamera(duration, amplitude, frequency);
    }

    engine::Ref<engine::VirtualCamera> _camera;
    engine::Vec3 _initialPosition{0, 0, 0};
    engine::Quat _initialRotation{1, 0, 0, 0};
};
