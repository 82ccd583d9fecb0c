// PlayerController: the sausage. A chain of rigid body parts joined by character joints,
// with a tube skin over them, two eyes and a mouth. A swipe on the screen becomes forces
// spread over the parts so that the part nearest the finger leads; the sausage sticks to
// the fork (the win), hangs on hooks, reacts to hard hits, and dies on hazards.
//
// Body part 2 (the third) is the body centre: the sausage's position, the camera target,
// the attachment bone and the part whose rotation is watched.
//
// Mechanics use the sausage through a small general surface (hang on something, carry
// something to a named place, power mode); the sausage knows no mechanic.
//
// The implementation is split by subject:
//   PlayerController.cpp  lifecycle, Init, per-step and per-frame bookkeeping, stuck test
//   PlayerSwipe.cpp       arming, holding and releasing a swipe; the launch force
//   PlayerBody.cpp        size changes, colour, gravity, forces, the face and the shop display
//   PlayerContacts.cpp    sticking to the fork, hooks, hits, death, near misses, carried objects
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "src/core/Observable.h"
#include "src/player/sausage/SizeType.h"
#include "src/player/sausage/SwipeAim.h"

namespace engine {
class Fields;
class Rigidbody;
class Collider;
class Transform;
class GameObject;
class Drawable;
class Animation;
}  // namespace engine
class EyeController;

class PlayerController : public engine::Component {
public:
    static constexpr const char* TypeName = "PlayerController";
    static constexpr const char* DIFFUSE_COLOR_NAME = "_DiffuseColor";
    static constexpr float DEAD_ZONE_HOOK_TIME = 0.1f;
    static constexpr const char* FORK_TAG = "Fork";
    static constexpr int MOUTH_WOW_ANIM_ID = 1;
    static constexpr int MOUTH_NEARMISS_ANIM_ID = 0;
    /// The game's time scale while a level plays (set when a sausage is initialised).
    static constexpr float LEVEL_TIME_SCALE = 1.8f;

    /// The player sausage: the last non-bot sausage created.
    static inline engine::Ref<PlayerController> Instance;
    /// Set by the debug panel's free size change: masses and launch force stay as they are.
    static inline bool SausageSizeChangedByDebug = false;

    // ---- Level life ------------------------------------------------------------------
    /// Prepares a level sausage (the game service calls it for every non-bot sausage).
    void Init();
    /// The bot flag: set, or a SausageDriver is attached to the sausage's object.
    bool IsBot() const;
    void SetIsBot(bool value);
    bool IsDead() const { return _isDead; }
    /// Whether swipes are armed and launched.
    bool Active() const { return _active; }
    void SetActive(bool value) { _active = value; }
    /// Stuck on the fork.
    bool OnFork() const { return onFork; }
    /// Init has run.
    bool Inited() const { return _inited; }
    SizeType CurrentSizeType = SizeType::Default;
    bool DontRespawn = false;
    bool BlockInput = false;
    bool OnSword = false;

    // ---- Body -------------------------------------------------------------------------
    const std::vector<engine::Rigidbody*>& Rigidbodies() const { return _rigidbodies; }
    const std::vector<engine::Ref<engine::Rigidbody>>& BodyParts() const { return _bodyParts; }
    const std::vector<engine::Ref<engine::Collider>>& BodyColliders() const { return _bodyColliders; }
    /// The capsule that replaces the part colliders while the chain is stuck in something.
    engine::Collider* DepenetrationCapsule() const;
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
    /// Index of the body part nearest `point` (lower index on equal distances), -1 without parts.
    int FindClosestToTouchBodyPart(const engine::Vec3& point) const;
    /// The part grabbed by the current swipe, -1 when none is armed.
    int ClosestBodyPartIndex() const { return _closestBodyPartIndex; }

    /// What releasing the finger now would launch: the swipe's aim, the grabbed part, and the
    /// centre of mass with the velocity it would leave with (the launch's own numbers).
    struct LaunchPreview {
        SwipeAim::Aim aim;
        int grabbed = -1;
        engine::Vec3 centre{0};
        engine::Vec3 velocity{0};
    };
    /// False unless a swipe is armed that a release will launch (hold control launches as it goes).
    bool PreviewLaunch(LaunchPreview& out) const;

    // ---- Size and colour -----------------------------------------------------------------
    void ApplySize(SizeType type, bool dontPushUp, bool dontChangeCamera);
    void SetSize(SizeType type, bool init, bool dontPushUp);
    void SetSize(float multiplier, bool init, bool dontPushUp);
    /// Tints the body with lerp(default colour, colour, lerp), for this renderer only.
    void SetColor(const engine::Color& color, float lerp, bool setDefaultColor);
    engine::Event<SizeType> OnSizeChanged;
    /// True while a segment of the chain passes through an obstacle.
    Observable<bool> Stuck{false};

    // ---- Sticking, hanging, death --------------------------------------------------------
    void StickBodyPartOnFork(engine::Collider* part, engine::Collider* forkCollider,
                             const engine::Vec3& down);
    /// Hangs the sausage by `part` on `holder` (a hook); false while it already hangs or has
    /// let go of something less than DEAD_ZONE_HOOK_TIME real seconds ago. With `pinPart`
    /// the part is held still (made kinematic) until the sausage lets go. It lets go at the
    /// next swipe (`onLetGo` gets the swipe's direction) or on the fork (a zero push);
    /// `onLetGo` is not called once `holder` is gone.
    bool HangOn(engine::Collider* part, engine::Component* holder, bool pinPart,
                std::function<void(engine::Vec2 push)> onLetGo);
    bool IsHooked() const { return _hook; }
    /// Lets go of `holder` if the sausage hangs on it (a holder that pops, tears or goes),
    /// by the same path as a swipe but with a zero push; nothing otherwise.
    void LetGoOf(engine::Component* holder);
    /// While locked a swipe still launches the sausage but does not let go of what it hangs
    /// on (LetGoOf and the fork still do). Letting go clears the lock.
    void SetHangLocked(bool locked) { _hangLocked = locked && _hook; }
    bool HangLocked() const { return _hangLocked; }
    void KillPlayer(const engine::Vec3& force, engine::Rigidbody* nearRigidbody, bool finish);
    /// The mouth pulls a sad face and the game service ends the level in defeat.
    void LoseGame();
    void StartNearMiss(engine::Transform* target);
    void EndNearMiss();
    bool IsNearMiss() const { return _isNearMiss; }
    /// Carries `item` on the body centre (local position (0, 0, offset / 100), turned by
    /// (0, 90, 90) degrees) until it is dropped at the place named `place`; false while it
    /// carries something already.
    bool Carry(engine::Transform* item, const std::string& place, float offset);
    /// The carried item if `place` is the place it belongs to, else null. The item stays
    /// attached to the body: the place moves it where it belongs.
    engine::Transform* DropAt(const std::string& place);
    bool IsCarrying() const { return _isCarrying; }
    engine::Event<> OnLoseAction;

    // ---- Power mode ------------------------------------------------------------------
    /// A powered sausage cannot be killed and leaves its pupils to the power-up.
    bool IsPowered() const { return _powered; }
    /// Switches power mode; a change raises OnPowerOn or OnPowerOff. Sticking on the fork
    /// switches it off.
    void SetPowered(bool on);
    engine::Event<> OnPowerOn;
    engine::Event<> OnPowerOff;

    // ---- Face -------------------------------------------------------------------------
    void SetLookToCenter(bool value);
    void SetLookTransform(engine::Transform* target);
    float PupilsSize() const;
    void SetPupilsSize(float size);
    void SetFaceActive(bool active);
    /// The fork the eyes look at when nothing else holds them.
    engine::Transform* ForkTransform() const { return _forkTransform.Get(); }
    /// A pupil size the eyes open to at least (the aim guide's); negative: none.
    void SetAimPupils(float size) { _aimPupils = size; }
    /// Draws the skin (and the face on it) moved by these world offsets, one per body part;
    /// empty: as the parts are. Drawing only: the bodies stay where they are.
    void SetSkinLean(const std::vector<engine::Vec3>& offsets);
    void ChangeEmote(bool happy, bool sad);
    void PowerEmote(bool power);
    void InitForShop(engine::Transform* eyeTarget, bool randomiseEmotes, bool jumps);
    /// Launches towards the shop display point (the shop and chest room call it on a timer).
    void JumpInShop();

    void fields(engine::Fields& f);

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void Update() override;

    bool onFork = false;
    bool _isDead = false;
    bool _active = true;
    bool _isCarrying = false;
    engine::Vec2 _direction{0, 0};
    float _magnitude = 0;
    std::vector<engine::Rigidbody*> _rigidbodies;
    std::vector<engine::Ref<engine::Rigidbody>> _bodyParts;
    std::vector<engine::Ref<engine::Collider>> _bodyColliders;

private:
    // Swipes (PlayerSwipe.cpp).
    // The touch's screen point (pixels) travels with each notification.
    void StartSwipeMovement(engine::Vec2 pixel);
    void HoldSwipeMovement(engine::Vec2 pixel);
    void EndSwipeMovement(engine::Vec2 pixel);
    void Move(float magnitude, const engine::Vec2& direction, int grabbed, bool zeroVelocity);
    /// The launch force's divisor for the sausage's size (1 at the default size).
    float SizeFactor() const;
    /// The launch force's divisor for the time scale (clamped to at most 1).
    static float LaunchTimeScale();
    /// A screen point in swipe units (pixels over the screen's shorter side).
    static engine::Vec3 InSwipeUnits(engine::Vec2 pixel);
    void SubscribeTouches();
    void UnsubscribeTouches();

    // Contacts (PlayerContacts.cpp).
    void PlayHitSound(float speed);
    /// Lets go of what the sausage hangs on, pushing it along `push`.
    void LetGo(const engine::Vec2& push);
    /// The stick animation: the pinned part slides along `movement` over `duration`, one
    /// move per physics step (run from FixedUpdate so that no step is skipped).
    void BodyPartStickAnimation(engine::Rigidbody* part, float duration, engine::Vec3 movement);
    void StepStickAnimation();
    engine::Routine DelayedLose(bool finish);
    /// The kill on screen: a burst and the skin split where it was cut, the hit sound, the shake.
    void ShowCut(engine::Rigidbody* nearRigidbody);
    void LoseWinGame();

    // Body and face (PlayerBody.cpp).
    void OnStuck(bool stuck);
    void StuckTest();
    void PlayMouth(const std::vector<std::string>& set, int index = -1);
    void ChangeEmotesInShop();
    void ScheduleShopJump();
    std::vector<EyeController*> Eyes() const;
    /// Draws the skin through a smoothed chain while the sausage rests on the fork.
    void RelaxSkin();
    static constexpr float REST_BLEND_SECONDS = 0.6f;
    float _restBlend = 0;

    // Editor-set fields.
    bool _isBot = false;
    bool happyFace = true;
    engine::Ref<EyeController> EyeLeft, EyeRight;
    engine::Ref<engine::GameObject> Mouth;
    engine::Ref<engine::Animation> MouthAnimation;
    std::vector<std::string> MouthIdleAnimations, MouthWinAnimations, MouthLoseAnimations;
    engine::Ref<engine::Drawable> _renderer;
    engine::Ref<engine::Collider> _depenetrationCapsule;
    bool DebugDepenetration = false;

    // State.
    std::vector<engine::Vec3> _partsLocalPositions;
    std::vector<engine::Quat> _partsLocalRotations;
    engine::Vec3 _startSwipePosition{0}, _lastSwipePosition{0};
    engine::Vec3 _swipeDirection{0};
    float _swipeSpeed = 0;
    int _closestBodyPartIndex = -1;
    bool _fingerDown = false;  // between a touch's start and its end (the aim guide's cue)
    engine::Vec2 _fingerPixel{0};  // where the finger was last seen, in screen pixels
    bool _powered = false;
    bool _stickedOnFork = false;
    float _lastFrameRotation = 0, _rotationDelta = 0;
    bool _isNearMiss = false;
    bool _isMoving = false;
    bool _isResting = false;
    float _lastHitSoundTime = -1e9f;
    engine::Ref<engine::Transform> _forkTransform;
    engine::Ref<engine::Component> _hangHolder;
    engine::Ref<engine::Collider> _hookPart;
    bool _hangPinned = false;
    bool _hangLocked = false;
    std::function<void(engine::Vec2)> _onLetGo;
    bool _hook = false;
    float _hookReleaseTime = -1e9f;
    bool _inited = false;
    bool _touchesSubscribed = false;
    engine::Vec3 _defaultScale{1};
    float _defaultMass = 1;
    engine::Color _defaultColor{1, 1, 1, 1};
    float _defaultSkinRadius = 0;  // a tube skin is drawn in world units: it is scaled with the body
    float _aimPupils = -1;
    // The face's own places on its body part, for drawing it leaned with the skin.
    std::vector<std::pair<engine::Ref<engine::Transform>, engine::Vec3>> _facePlaces;
    bool _skinLeaned = false;
    engine::Ref<engine::Transform> _carried;
    std::string _carriedPlace;
    std::vector<engine::EventToken> _hitTokens;
    struct StickAnimation {
        engine::Ref<engine::Rigidbody> part;
        engine::Vec3 start{0}, end{0};
        float t = 0, duration = 0;
    } _stick;
};
