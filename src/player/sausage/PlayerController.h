// PlayerController: the sausage. A chain of rigid body parts joined by character joints,
// with a tube skin over them, two eyes and a mouth. A swipe on the screen becomes forces
// spread over the parts so that the part nearest the finger leads; the sausage sticks to
// the fork (the win), hangs on hooks, reacts to hard hits, and dies on hazards.
//
// Body part 2 (the third) is the body centre: the sausage's position, the camera target,
// the attachment bone and the part whose rotation is watched.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/Fields.h"
#include "src/core/Observable.h"
#include "src/player/sausage/SizeType.h"

namespace engine {
class Rigidbody;
class Collider;
class Transform;
class GameObject;
class TubeRenderer;
}  // namespace engine
class EyeController;
class HookObject;
class TargetObject;
class PowerSausage;

class PlayerController : public engine::Component {
public:
    static constexpr const char* TypeName = "PlayerController";
    static constexpr const char* DIFFUSE_COLOR_NAME = "_DiffuseColor";
    static constexpr float DEAD_ZONE_HOOK_TIME = 0.1f;
    static constexpr const char* FORK_TAG = "Fork";
    static constexpr int MOUTH_WOW_ANIM_ID = 1;
    static constexpr int MOUTH_NEARMISS_ANIM_ID = 0;

    /// The player sausage: the last non-bot sausage created.
    static inline engine::Ref<PlayerController> Instance;

    // ---- Level life ------------------------------------------------------------------
    /// Prepares a level sausage (the game service calls it for every non-bot sausage).
    void Init();
    bool IsBot() const;
    void SetIsBot(bool value);
    bool IsDead() const { return _isDead; }
    bool Active() const { return _active; }
    void SetActive(bool value) { _active = value; }
    /// Stuck on the fork.
    bool OnFork() const { return onFork; }
    SizeType CurrentSizeType = SizeType::Default;
    bool DontRespawn = false;
    bool BlockInput = false;
    bool OnSword = false;

    // ---- Body -------------------------------------------------------------------------
    const std::vector<engine::Rigidbody*>& Rigidbodies() const { return _rigidbodies; }
    const std::vector<engine::Ref<engine::Rigidbody>>& BodyParts() const { return _bodyParts; }
    const std::vector<engine::Ref<engine::Collider>>& BodyColliders() const { return _bodyColliders; }
    /// World position of body part 2.
    engine::Vec3 Position() const;
    engine::Vec2 Direction() const { return _direction; }
    float Magnitude() const { return _magnitude; }
    engine::Transform* GetBodyCenterTransform() const;
    engine::Rigidbody* GetBodyCenterRigidbody() const;
    void SetGravityActive(bool active);
    /// The same continuous force on every part.
    void AddForce(const engine::Vec3& force);
    /// Makes `t` a child of body part 2 at local position zero.
    void AddToBone(engine::Transform* t);
    /// Launch from a world point (trampolines, toasters, bots); always true.
    bool Move(float magnitude, const engine::Vec3& point, const engine::Vec2& direction);

    // ---- Size and colour -----------------------------------------------------------------
    void ApplySize(SizeType type, bool dontPushUp, bool dontChangeCamera);
    void SetSize(SizeType type, bool init, bool dontPushUp);
    void SetSize(float multiplier, bool init, bool dontPushUp);
    void SetColor(const engine::Color& color, float lerp, bool setDefaultColor);
    engine::Event<SizeType> OnSizeChanged;
    /// True while a segment of the chain passes through an obstacle.
    Observable<bool> Stuck{false};

    // ---- Sticking, hooks, death -------------------------------------------------------
    void StickBodyPartOnFork(engine::Collider* part, engine::Collider* forkCollider, const engine::Vec3& down);
    bool StickBodyPartOnHook(engine::Collider* part, HookObject* hookObject);
    void KillPlayer(const engine::Vec3& force, engine::Rigidbody* nearRigidbody, bool finish);
    void LoseGame();
    void StartNearMiss(engine::Transform* target);
    void EndNearMiss();
    bool IsTargetObjectConnected() const { return _isTargetObjectConnected; }
    bool ConnectTargetObject(TargetObject* target, float offset);
    bool DisconnectTargetObject(const std::string& placeTag, TargetObject*& target);
    engine::Event<> OnLoseAction;

    // ---- Face -------------------------------------------------------------------------
    void SetLookToCenter(bool value);
    void SetLookTransform(engine::Transform* target);
    float PupilsSize() const;
    void SetPupilsSize(float size);
    void SetFaceActive(bool active);
    void ChangeEmote(bool happy, bool sad);
    void PowerEmote(bool power);
    void InitForShop(engine::Transform* eyeTarget, bool randomiseEmotes, bool jumps);

    void fields(engine::Fields& f);

protected:
    // The implementation declares what it needs here.
    bool onFork = false;
    bool _isDead = false;
    bool _active = true;
    bool _isTargetObjectConnected = false;
    engine::Vec2 _direction{0, 0};
    float _magnitude = 0;
    std::vector<engine::Rigidbody*> _rigidbodies;
    std::vector<engine::Ref<engine::Rigidbody>> _bodyParts;
    std::vector<engine::Ref<engine::Collider>> _bodyColliders;
};
