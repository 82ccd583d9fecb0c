// SimpleDimpleNetPopit: one dimple of a pop-it board. Whatever touches it pops it: the dimple
// plays its pop and turns inside out (its local z scale is mirrored). The first touch by the
// player's sausage may pay coins (a `_coinsChanse` draw, decided once per dimple for good);
// a bot pops dimples but never earns or spends that draw. With `_autoRecovery` a popped
// dimple pops back by itself after a random pause once nothing rests on the board.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/FieldsFwd.h"
#include "engine/data/SceneEvent.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine
class PopitCollisionCheck;

class SimpleDimpleNetPopit final : public engine::Component {
public:
    static constexpr const char* TypeName = "SimpleDimpleNetPopit";
    static constexpr const char* PLAY_ANIMATION_FLOAT = "PlayTime";
    void fields(engine::Fields& f);

    engine::SceneEvent<> OnPop;

    void SetAnimatorPlayTime(float t);
    /// The pop: a normal one (a touch) or the pop back of a recovery.
    engine::Routine Pop(bool isRecovery);
    /// Waits for the board to be clear for a while, then pops the dimple back.
    engine::Routine Recovery();

    bool IsPopping() const { return _isPop; }
    bool CoinsDecided() const { return _coinsAdded; }
    /// The dimple stands as it was made (not turned inside out).
    bool AsMade() const;

private:
    void Awake() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    float ZSign() const;

    float _popTime = 0.2f;
    int _addCoinsCount = 5;
    bool _autoRecovery = false;
    engine::Vec2 _recoveryRange{2, 5};
    float _coinsChanse = 0.2f;

    engine::RoutineHandle _recovery;
    float _defaulSing = 1;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Collider> _collider;
    engine::Ref<PopitCollisionCheck> _collisionCheck;
    bool _coinsAdded = false;
    bool _isPop = false;
};
