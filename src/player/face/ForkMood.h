// ForkMood: the fork's mouth. Idle while it waits; wide open ("wow") while a free player
// sausage flies within `_wowDistance` of it; a smile once a sausage lands on it (its
// OnForkAction); sad when the player's sausage dies or the level is lost. The moods are clip names of the mouth's
// Animation, played looping.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldsFwd.h"

#include "engine/anim/Animation.h"
namespace engine {
class Transform;
}
class ForkController;
class PlayerController;

class ForkMood final : public engine::Component {
public:
    static constexpr const char* TypeName = "ForkMood";
    void fields(engine::Fields& f);

    enum class Mood { Idle, Wow, Happy, Sad };
    Mood Current() const { return _mood; }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnLanded(bool lastSausage);
    void OnDefeat();
    void OnPlayerInitialized(PlayerController* player, engine::Transform* bodyCentre);
    void Set(Mood mood);
    /// A free player sausage flies close by.
    bool SausageComing() const;

    engine::Ref<engine::Animation> _mouth;
    std::string _idle = "MouthIdle", _wow = "MouthWow", _happy = "MouthSmile", _sad = "MouthSad";
    float _wowDistance = 9;  // world units from the fork to the sausage's body centre
    float _flightSpeed = 5;

    engine::Ref<ForkController> _fork;
    std::vector<engine::Ref<PlayerController>> _sausages;
    Mood _mood = Mood::Idle;
    bool _played = false;
    float _calmFor = 0;
    static constexpr float CALM_SECONDS = 0.4f;
};
