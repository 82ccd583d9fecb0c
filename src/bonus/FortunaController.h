// FortunaController: the fortune wheel in its scene. It deals coin sums and gifts to its
// segments, turns, and runs a spin that speeds up, races, slows and then brings the chosen
// segment under the pointer at the top. The spin is stepped with the physics step so the
// stop does not depend on the frame rate; the turn itself is applied per frame.
#pragma once

#include <functional>
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/SceneFile.h"
#include "engine/render/ParticleSystem.h"
#include "src/bonus/FortunaDeal.h"
#include "src/bonus/FortuneItem.h"
#include "src/ui/bonus/ConfettiBurst.h"

#include "src/mechanics/minigames/SpinSausageController.h"

namespace Tavro::Engine {

class FortunaController final : public engine::Component {
public:
    static constexpr const char* TypeName = "FortunaController";
    static inline engine::Ref<FortunaController> Instance;
    using ItemType = FortuneKind;
    using Complete = std::function<void(FortuneItem*)>;
    void fields(engine::Fields& f);
    /// The slow-down's speed factor `t` into it: the scene's curve (none: linear from 1 to the
    /// tail), never under the tail once the curve has run out, so the wheel always comes round.
    float EndSpeedFactor(float t) const;
    /// The scene's slow-down curve, for code that builds a wheel without a scene.
    void SetEndSpeedCurve(engine::Curve curve) { _endSpeedCurve = std::move(curve); }

    /// Deals the segments: `gifts` gifts, the rest coin sums drawn from `coins`.
    void Init(const std::vector<int>& coins, int gifts);
    /// Spins to `item`; `complete` receives it when the wheel stops. Ignored while spinning.
    void Spin(Complete complete, FortuneItem* item);
    /// Spins to a uniformly random segment.
    void SpinRandom(Complete complete);
    /// The segment nearest the pointer.
    FortuneItem* CurrentItem() const;
    /// How well `item` lines up with the pointer: 1 under it, -1 opposite.
    float Alignment(const FortuneItem& item) const;

    std::vector<FortuneItem*>& Items() { return _items; }
    bool Spinning() const { return _phase != Phase::Idle; }
    /// Some segment is still shrinking or growing back from a deal.
    bool Dealing() const;
    float Speed() const { return _speed; }

private:
    enum class Phase { Idle, SpeedUp, Full, SlowDown, Approach };
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;
    void Tick();
    void Stop();

    float _highSpeed = 250, _duration = 2, _startTime = 1, _endTime = 1;
    float _endSpeedTail = 0.2f;   // the slow-down curve's value at and after its end (must stay above 0)
    float _pointerOffset = 2.5f;  // segments are measured this far along world right
    float _stopAlignment =
        0.95f;  // how closely the target must face the pointer to start the approach and to stop
    engine::Curve _startSpeedCurve = engine::Curve::Linear(0, 0, 1, 1);
    engine::Curve _endSpeedCurve;  // empty: linear from 1 to the tail
    engine::Curve _stopSpeedCurve = engine::Curve::Linear(0, 1, 1, 0);
    engine::Ref<engine::ParticleSystem> _confetti;  // a 3D wheel's burst
    engine::Ref<ConfettiBurst> _uiConfetti;         // a wheel drawn on a canvas throws paper bits
    engine::Ref<engine::GameObject> _collider;
    engine::Ref<SpinSausageController> _sausage;  // the face in the hub: idle, cheering the spin, won
    float _speed = 0;
    std::vector<FortuneItem*> _items;

    Phase _phase = Phase::Idle;
    engine::Ref<FortuneItem> _target;
    Complete _complete;
    float _t = 0, _endSpeed = 0, _lastTick = 0;
    bool _passedBottom = false;
};

}  // namespace Tavro::Engine
