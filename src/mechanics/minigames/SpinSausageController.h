// SpinSausageController: the sausage face that watches the fortune wheel. Its eyes follow a
// target, its mouth plays idle, happy or winning loops (a random one of each set), and each
// knock of its body parts (or of the wheel it rides, reported through PartCollision) taps
// the haptics and plays the wheel's tick, at most once per `TimeBetweenSounds` game seconds.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldsFwd.h"

namespace engine {
class Animation;
class GameObject;
class Rigidbody;
class Transform;
}  // namespace engine
class BodyPartController;
class EyeController;

class SpinSausageController final : public engine::Component {
public:
    static constexpr const char* TypeName = "SpinSausageController";
    void fields(engine::Fields& f);

    void SetEyeTarget(engine::Transform* target);
    /// Pupil size on both eyes, 0..1 of their range.
    void SetPupilSizeNormalized(float size);
    void PlayIdle();
    void PlayHappy();
    void PlayWin();
    /// Where the pointer's tip is.
    engine::Vec3 EndPosition() const;
    void PartCollision(float magnitude);

    bool Mute = false;
    /// The mouth loop playing now (empty before any).
    std::string PlayingMouth() const;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Play(const std::vector<std::string>& set);

    engine::Ref<EyeController> EyeLeft, EyeRight;
    engine::Ref<engine::GameObject> Mouth;
    engine::Ref<engine::Animation> MouthAnimation;
    std::vector<std::string> MouthIdleAnimations, MouthHappyAnimations, MouthWinAnimations;
    engine::Ref<engine::Rigidbody> SausageEnd;
    float _lastHitSoundTime = -1e9f;
    std::vector<std::pair<engine::Ref<BodyPartController>, engine::EventToken>> _partTokens;
};
