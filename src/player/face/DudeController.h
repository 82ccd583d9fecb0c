// DudeController: the onlooker, a character in the room behind the level. It follows the
// sausage with its head and eyes, cheers when a sausage lands on a fork, sulks when the
// sausage dies, wears the location's colours and plays the room's birds ambience.
//
// Two animation players stand for the character's two tracks: `ColorAnimation` plays the
// location's colour clip (named by the location's `Animation` in GameSettings'
// UnlockLocations) and `DudeAnimation` plays the moods (idle, win, lose clips) on the
// skeleton. The head is steered towards `IKFollowPoint`, which follows the cameras' target
// point (the free sausages' centre) but never looks more than 25 units up nor below the
// onlooker's own height; `IKUpFollowPoint` follows it sideways and leans the body.
//
// Its picks among clips use a generator of its own, never the game's seeded one, so that an
// onlooker never changes what a level's physics does.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldsFwd.h"

#include "engine/anim/Animation.h"
#include "engine/core/Transform.h"
#include "src/player/face/EyeController.h"

class ForkController;
class PlayerController;

class DudeController final : public engine::Component {
public:
    static constexpr const char* TypeName = "DudeController";
    /// The highest the head looks above the onlooker's own height, in world units.
    static constexpr float MAX_LOOK_UP = 25;

    void fields(engine::Fields& f);

    std::string animColorName;
    bool inited = false;

    /// Where the head's follow point goes for a target at `target`, seen from `own`.
    static engine::Vec3 FollowPoint(const engine::Vec3& own, const engine::Vec3& target);
    /// The mood clip playing now (empty when none).
    std::string Mood() const;
    /// How many notifications it still listens to (0 once destroyed or never set up).
    int Subscriptions() const;

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;

    void OnLevelInit();
    void OnVictory(bool isStage);
    void OnPlayerInitialized(PlayerController* player, engine::Transform* bodyCentre);
    void OnForkAction(bool lastSausage);
    void OnSausageLost();
    void PlayRandom(const std::vector<std::string>& set);
    void SteerHead();

    engine::Ref<engine::Transform> IKFollowPoint, IKUpFollowPoint;
    engine::Ref<engine::Animation> DudeAnimation, ColorAnimation;
    std::vector<std::string> IdleAnimations, WinAnimations, LoseAnimations;
    engine::Ref<engine::Transform> _head, _body;
    std::vector<engine::Ref<EyeController>> _eyes;
    /// The mouth: idle with the idles, sad with the sulks (the cheers smile by their clip's event).
    engine::Ref<engine::Animation> _mouth;
    float _maxHeadYaw = 35, _maxHeadPitch = 25, _maxLean = 8;  // degrees
    float _idleAfterWin = 2.5f;                                // game seconds
    bool _awayFromFork = true;  // stand on the side of the room away from the fork

    engine::Ref<engine::Transform> _target;
    std::vector<engine::Ref<ForkController>> _forks;
    std::vector<engine::Ref<PlayerController>> _sausages;
    bool _listeningInit = false, _listeningVictory = false, _listeningPlayers = false;
    std::string _colorTried;
    engine::Quat _headRest{1, 0, 0, 0}, _bodyRest{1, 0, 0, 0};
    std::minstd_rand _pick{20261225u};
};
