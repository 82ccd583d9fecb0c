// ForkController: the level's goal, a fork with a face. A body part that drops onto the
// prongs from above is pinned (the sausage's StickBodyPartOnFork); the fork shows the
// perfect-landing sign for a centred landing, shakes the camera, straightens with the
// sausage on it and, once every player sausage of the level is on a fork, cuts to the
// victory camera and tells the game service that the level is won. Its eyes follow the
// nearest free sausage, the pupils growing as it comes closer. A fork takes sausages of
// its own size only; with several forks, a fork takes a second sausage only when every
// other fork is taken. A bot that lands first makes the player lose.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldsFwd.h"
#include "src/player/sausage/SizeType.h"

namespace engine {
class Animator;
class Collider;
class GameObject;
class Transform;
}  // namespace engine
class EyeController;
class PlayerController;

class ForkController final : public engine::Component {
public:
    static constexpr const char* TypeName = "ForkController";
    /// Animator parameters of the victory turn.
    static constexpr const char* ROTATE_BOOL = "rotate";
    static constexpr const char* ROTATE_OFFSET_FLOAT = "RotateOffset";
    /// Least dot product between the fork's axis and the way from its top to a landing part.
    static constexpr float LANDING_MIN_DOT = 0.3f;

    void fields(engine::Fields& f);

    /// Shows or hides the mouth and both eyes.
    void SetFaceActive(bool active);
    /// Raised when a sausage has landed; true when it was the last free player sausage.
    engine::Event<bool> OnForkAction;

    SizeType CurrentSizeType = SizeType::Default;
    /// Set when the level-won event has arrived.
    bool win = false;
    bool SausageOnFork() const { return _sausageOnFork; }
    engine::Transform* TopCenterPoint() const { return _topCenterPoint.Get(); }
    /// The landing test: does a part at `point` come from above the prongs?
    bool ComesFromAbove(const engine::Vec3& point) const;
    /// Is a part at `point` over the prongs, between the outer edges of the outer ones? A part
    /// that only grazes the outside of an outer prong touches the trigger but does not land.
    bool OverProngs(const engine::Vec3& point) const;

private:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    /// A part that came down beside the prongs lands once it is over them, still inside.
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    /// The rest of the landing test, for a part that came from above over the prongs.
    void TryLand(engine::Collider& other);

    void OnPlayerInitialized(PlayerController* player, engine::Transform* bodyCentre);
    engine::Routine DelayedInit();
    engine::Routine Landing(engine::Ref<PlayerController> sausage);
    void SetWin();
    void OnVictory();
    bool AnyOtherForkEmpty() const;
    engine::Collider* OwnCollider() const;
    PlayerController* NearestFreeSausage() const;

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Transform> _topCenterPoint;
    engine::Ref<engine::Collider> LeftSide, RightSide;
    engine::Ref<engine::GameObject> Colliders;
    engine::Ref<engine::GameObject> _winParticles, _victoryParticles;
    engine::Ref<engine::Transform> _sausageParent;
    engine::Ref<engine::GameObject> _funnelObject;
    bool _sausageOnFork = false;
    engine::Ref<EyeController> LeftEye, RightEye;
    std::vector<engine::Ref<ForkController>> _forks;
    engine::Ref<engine::GameObject> Mouth;
    engine::Ref<engine::GameObject> _victory, _win;
    engine::Ref<PlayerController> _landed;
    engine::EventToken _victoryToken;
    bool _waitingForPlayer = false;
    /// Half the width across the outer edges of the outer prongs, in the fork's own units
    /// (0: no limit, only the trigger).
    float _prongsHalfWidth = 0;
    /// Parts that came down into the trigger beside the prongs and are still inside it.
    std::vector<engine::Ref<engine::Collider>> _grazing;
};
