// FortunaController: the deal, the per-frame turn and the stepped spin routine.
#include "src/bonus/FortunaController.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"
#include "src/core/Services.h"
#include "src/core/config/Configs.h"

namespace Tavro::Engine {

void FortunaController::Awake() {
    Instance = this;
    // Found once and kept as plain pointers, so the segments have to live as long as the wheel.
    _items = gameObject().GetComponentsInChildren<FortuneItem>(true);
    if (_collider) _collider->SetActive(false);
}

void FortunaController::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset(nullptr);
}

// `kinds` is read at each segment's index, so it needs an entry for every one. Each coin segment
// draws separately and sums may repeat.
void FortunaController::Init(const std::vector<int>& coins, int gifts) {
    const std::vector<FortuneKind> kinds = FortunaDeal::Kinds(int(_items.size()), gifts);
    for (std::size_t k = 0; k < _items.size(); ++k) {
        if (kinds[k] == FortuneKind::Gift)
            _items[k]->SetupAsGift();
        else
            _items[k]->SetupAsCoins(FortunaDeal::PickCoins(coins));
    }
}

bool FortunaController::Dealing() const {
    for (const FortuneItem* item : _items)
        if (item->Dealing()) return true;
    return false;
}

// The winner is fixed before the wheel moves; the phases only bring that segment to the pointer. A
// call during a spin, or without an item, is ignored and its callback is not kept.
void FortunaController::Spin(Complete complete, FortuneItem* item) {
    if (!item || _phase != Phase::Idle) return;
    _target = item;
    _complete = std::move(complete);
    _speed = 0;
    _t = 0;
    _phase = Phase::SpeedUp;
    if (_sausage) _sausage->PlayHappy();
}

void FortunaController::SpinRandom(Complete complete) {
    if (_items.empty()) return;
    Spin(std::move(complete), _items[std::size_t(engine::Random::Range(0, int(_items.size())))]);
}

// The height part of the unit direction from the wheel's centre to the segment, shifted by
// _pointerOffset: 1 is straight up, 0 level, -1 straight down. A shifted point 3 across and 4 up
// has length 5 and gives 0.8. Depth is dropped, and a point on the centre gives 0 instead of
// dividing by zero.
float FortunaController::Alignment(const FortuneItem& item) const {
    const engine::Vec3 centre = transform().position();
    engine::Vec3 d = item.transform().position() + engine::Vec3(_pointerOffset, 0, 0) - centre;
    d.z = 0;
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    return len > 1e-6f ? d.y / len : 0.0f;
}

FortuneItem* FortunaController::CurrentItem() const {
    FortuneItem* best = nullptr;
    // Below any possible alignment, so the first segment is always taken. On a tie the earlier one
    // stays, and a wheel without segments gives null.
    float bestAlign = -2;
    for (FortuneItem* item : _items) {
        const float a = Alignment(*item);
        if (a > bestAlign) bestAlign = a, best = item;
    }
    return best;
}

void FortunaController::Update() {
    // The wheel faces the camera, so it turns about its forward axis; the segments stay upright.
    if (_speed != 0) transform().Rotate({0, 0, -_speed * engine::Time::deltaTime()});
    // Done after the wheel's turn, which carries its children along; the identity rotation sets
    // them upright again.
    for (FortuneItem* item : _items) item->transform().SetRotation(engine::Quat(1, 0, 0, 0));
}

void FortunaController::Tick() {
    const float now = engine::Time::realtimeSinceStartup();
    if (now - _lastTick < _speed / 720.0f) return;
    _lastTick = now;
    if (IAudioService* audio = Services::Audio()) audio->PlayFX(Configs::Game.Get().Audio_Fortuna);
}

// Takes a spin through SpeedUp, Full, SlowDown and Approach back to Idle on the fixed step. It
// only sets _speed; Update does the turning.
void FortunaController::FixedUpdate() {
    if (_phase == Phase::Idle) return;
    if (!_target) {  // the target went away with a new deal or scene: drop the spin
        _phase = Phase::Idle;
        _speed = 0;
        return;
    }
    const float step = engine::Time::fixedDeltaTime();
    switch (_phase) {
        case Phase::SpeedUp:
            // _t is the finished share of the phase: a step of 0.02 with a _startTime of 2 adds
            // 0.01, so the phase takes about 100 steps. The three durations are divisors and must
            // be above zero.
            _t += step / _startTime;
            _speed = _startSpeedCurve.Evaluate(_t) * _highSpeed;
            if (_t >= 1) _phase = Phase::Full, _t = 0, _lastTick = 0;
            break;
        case Phase::Full:
            _t += step / _duration;
            // The collider is on from late in the full-speed phase until halfway through the
            // slowing down.
            if (_t > 0.45f && _collider) _collider->SetActive(true);
            Tick();
            if (_t >= 1) _phase = Phase::SlowDown, _t = 0;
            break;
        case Phase::SlowDown: {
            _t += step / _endTime;
            if (_t <= 0.5f)
                Tick();
            else if (_collider)
                _collider->SetActive(false);
            _speed = EndSpeedFactor(_t) * _highSpeed;
            // _t keeps growing past 1 while the wheel turns at the tail speed, until the target
            // comes up to the pointer. Approach then begins one last turn from there.
            if (_t > 1) {
                const float a = Alignment(*_target);
                if (a >= _stopAlignment && a <= 1)
                    _phase = Phase::Approach, _endSpeed = _speed, _passedBottom = false;
            }
            break;
        }
        case Phase::Approach: {
            const float a = Alignment(*_target);
            // Approach starts with the target already at the pointer, so without this flag the
            // spin would stop on the next step instead of after a full turn.
            if (a < -0.95f) _passedBottom = true;
            if (_passedBottom && a >= _stopAlignment && a <= 1) {
                Stop();
                break;
            }
            // The share of the last turn still to go. On the way down, alignments 1, 0 and -1 give
            // 1, 0.75 and 0.5; on the way up, -1, 0 and 1 give 0.5, 0.25 and 0. At the change near
            // -0.95 it moves from about 0.51 to 0.49.
            const float x = _passedBottom ? 0.25f * (1 - a) : 0.75f + 0.25f * a;
            const float k = engine::math::Clamp01(_stopSpeedCurve.Evaluate(x));
            // Blends from the speed at the start of the approach (k = 0) to a crawl of 2.5% of
            // _highSpeed (k = 1), which is 10 for a _highSpeed of 400. It does not reach zero, so
            // the target still arrives.
            _speed = engine::math::Lerp(_endSpeed, 0.025f * _highSpeed, k);
            break;
        }
        case Phase::Idle:
            break;
    }
}

float FortunaController::EndSpeedFactor(float t) const {
    // A curve that ends at zero would leave the target short of the pointer for ever.
    const float tail = _endSpeedTail > 0.02f ? _endSpeedTail : 0.02f;
    // Without a curve the factor falls in a straight line from 1 to the tail: with a tail of 0.1
    // it is 0.55 at t = 0.5 and 0.1 from t = 1 on.
    if (_endSpeedCurve.empty()) return t < 1 ? 1 + (tail - 1) * t : tail;
    const float v = _endSpeedCurve.Evaluate(t < 1 ? t : 1);
    // Up to the end the curve is used as it is; from then on the tail is its lower limit.
    return t < 1 ? v : (v > tail ? v : tail);
}

void FortunaController::Stop() {
    _speed = 0;
    _phase = Phase::Idle;
    if (_collider) _collider->SetActive(false);
    if (_confetti) {
        _confetti->gameObject().SetActive(true);  // kept off until the first win
        _confetti->Play();
    }
    if (_uiConfetti) _uiConfetti->Play();
    FortuneItem* target = _target.Get();
    target->Blink(0.5f);
    if (_sausage) _sausage->PlayWin();
    if (IFeedbackService* feedback = Services::Feedback()) feedback->Haptic(FeedbackHapticTypes::HeavyImpact);
    // Moved out before the call, with the phase already Idle, so the callback may start a new spin
    // and its callback is not overwritten. The member is emptied by hand because a moved-from
    // callable need not be empty.
    Complete complete = std::move(_complete);
    _complete = nullptr;
    if (complete) complete(target);
}

}  // namespace Tavro::Engine

// Lists only tuning values, curves and references; the state of a running spin, such as _phase, _t
// and _target, is not a field.
void Tavro::Engine::FortunaController::fields(engine::Fields& f) {
    f("_highSpeed", _highSpeed)("_duration", _duration)("_startTime", _startTime)("_endTime", _endTime);
    f("_endSpeedTail", _endSpeedTail)("_confetti", _confetti)("_uiConfetti", _uiConfetti)("_collider", _collider);
    f("_pointerOffset", _pointerOffset)("_stopAlignment", _stopAlignment)("_sausage", _sausage);
    f("_startSpeedCurve", _startSpeedCurve)("_endSpeedCurve", _endSpeedCurve)("_stopSpeedCurve", _stopSpeedCurve);
}
