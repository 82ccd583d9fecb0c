/*
 * Turns collected balls into a timed power state and puts the sausage's look back afterwards.
 * AddPowerBall counts and calls PowerOn once enough are held; PowerOn replaces the current routine
 * with a new PowerRoutine, which advances _powerLerp from its start share to 1 and then goes
 * through ForceStopPowerSausage. That stop is also what the player's own OnPowerOff leads to, and
 * _running lets it act once per run. Awake must have stored the authored scales, pupil size and
 * colour before ApplyLook can scale from them or restore them.
 */
#include "src/mechanics/power/PowerSausage.h"

#include <algorithm>

#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"
#include "engine/render/Drawable.h"
#include "engine/render/ParticleSystem.h"
#include "src/player/face/EyeController.h"
#include "src/player/sausage/PlayerController.h"
#include "src/ui/PowerBar.h"

namespace {
engine::Drawable* PupilOf(EyeController* eye) {
    if (!eye || !eye->pupil) return nullptr;
    return eye->pupil->gameObject().GetComponent<engine::Drawable>();
}

// The effect's child systems are started along with it, so a layered effect plays as a whole; a
// null reference is simply skipped.
void PlayWithChildren(engine::ParticleSystem* p) {
    if (!p) return;
    for (auto* s : p->gameObject().GetComponentsInChildren<engine::ParticleSystem>(true)) s->Play();
}

void StopWithChildren(engine::ParticleSystem* p) {
    if (!p) return;
    for (auto* s : p->gameObject().GetComponentsInChildren<engine::ParticleSystem>(true)) s->Stop();
}
}  // namespace

void PowerSausage::fields(engine::Fields& f) {
    f("IsPowerSausage", IsPowerSausage)("_powerBar", _powerBar)("_eyes", _eyes);
    f("_powerBallsForEnable", _powerBallsForEnable)("_powerEyeSize", _powerEyeSize)("_powerTime", _powerTime);
    f("_powerPupilColor", _powerPupilColor)("_mouthTransform", _mouthTransform)("_powerMouthSize", _powerMouthSize);
    f("_powerScaleTransforms", _powerScaleTransforms)("_powerScaleSize", _powerScaleSize);
    f("_powerParticles", _powerParticles)("_endPowerParticles", _endPowerParticles)("_endPowerLerp", _endPowerLerp);
    f("_powerObjects", _powerObjects)("_defaultScaleSize", _defaultScaleSize)("_defaultMouthSize", _defaultMouthSize);
}

void PowerSausage::Awake() {
    _playerController = GetComponent<PlayerController>();
    // Eyes listed in the scene win; the children are searched only when that list is empty.
    if (_eyes.empty())
        for (EyeController* eye : gameObject().GetComponentsInChildren<EyeController>(true)) _eyes.emplace_back(eye);
    // The first eye alone supplies the default pupil colour and size, and ApplyLook later restores
    // those values to every eye.
    if (!_eyes.empty()) {
        if (engine::Drawable* pupil = PupilOf(_eyes.front().Get())) _defaultPupilColor = pupil->GetColor(DIFFUSE_COLOR_NAME);
        _defaultPupilSize = _eyes.front()->pupilSize;
    }
    if (_mouthTransform) _mouthBaseScale = _mouthTransform->localScale();
    // A null transform still gets an entry, because ApplyLook pairs _scaleBase with
    // _powerScaleTransforms by index.
    for (auto& t : _powerScaleTransforms) _scaleBase.push_back(t ? t->localScale() : engine::Vec3(1));
    // A level that never powers the sausage starts with nothing of the look shown.
    for (auto& o : _powerObjects)
        if (o) o->SetActive(false);
    if (PlayerController* player = _playerController.Get())
        // The sausage ends power mode itself when it sticks on the fork.
        _playerOffToken = player->OnPowerOff.Subscribe(this, [this] {
            if (_running) ForceStopPowerSausage();
        });
    // PowerRoutine raises OnPowerOn only while IsPowerSausage is false, so leaving the scene's
    // flag set would swallow that event for a sausage that starts powered.
    if (IsPowerSausage) {
        IsPowerSausage = false;  // the routine's first step switches it on
        PowerOn(0);
    }
}

void PowerSausage::Start() {
    PlayerController* player = _playerController.Get();
    // The sausage's root stays where the level put it while the parts fly: effects hung
    // on the root ride on the body's middle instead.
    if (player)
        for (engine::ParticleSystem* p : {_powerParticles.Get(), _endPowerParticles.Get()})
            if (p && p->transform().parent() == &transform()) player->AddToBone(&p->transform());
    // The bar follows the sausage's middle, keeping the offset it was placed at.
    PowerBar* bar = Bar();
    if (bar && player)
        if (engine::Transform* centre = player->GetBodyCenterTransform()) bar->SetLockTo(centre);
}

void PowerSausage::OnDestroy() {
    if (PlayerController* player = _playerController.Get()) {
        player->OnPowerOff.Unsubscribe(_playerOffToken);
        // The player must not stay powered once the component that would end the mode is gone.
        // OnPowerOff is not raised on this path.
        if (_running) player->SetPowered(false);
    }
}

// The bar is looked up on first need and then kept. While none is found the result stays null and
// the next call searches again, so callers check for null.
PowerBar* PowerSausage::Bar() {
    if (!_powerBar) _powerBar = engine::FindObjectOfType<PowerBar>(true);
    return _powerBar.Get();
}

void PowerSausage::AddPowerBall(int count) {
    if (count <= 0) return;
    _powerBalls += count;
    // At least one ball is required, which also keeps the divisions below away from zero.
    const int needed = std::max(1, _powerBallsForEnable);
    if (PowerBar* bar = Bar()) {
        bar->ShowBar = true;
        // During power mode the bar shows the countdown, so the ball count must not overwrite it.
        // Before that, 2 balls of 5 fill it to 0.4.
        if (!_running) bar->SetValue(std::min(1.0f, float(_powerBalls) / float(needed)));
    }
    if (_powerBalls < needed) return;
    // A run started by balls keeps its count until the stop, so further balls get past the check
    // above and refund time. With 5 needed, one ball at lerp 0.5 restarts at 0.3, which is 6 of 30
    // seconds; at 0.1 it clamps to 0, so no more than the full duration is ever left.
    const float start = _running ? std::clamp(_powerLerp - float(count) / float(needed), 0.0f, 1.0f) : 0.0f;
    PowerOn(start);
}

void PowerSausage::PowerOn(float startLerp) {
    // The old routine has to go first, or two countdowns would advance _powerLerp together.
    StopRoutine(_routine);
    _routine = StartRoutine(PowerRoutine(std::clamp(startLerp, 0.0f, 1.0f)));
}

engine::Routine PowerSausage::PowerRoutine(float startLerp) {
    // A restart during power mode finds the flag already true and raises nothing. Listeners run
    // before the flags below are set, so Running() is still false for them.
    if (!IsPowerSausage) OnPowerOn.Raise();
    _running = true;
    IsPowerSausage = true;
    if (PlayerController* player = _playerController.Get()) player->SetPowered(true);
    ApplyLook(true);
    PlayWithChildren(_powerParticles.Get());
    _powerLerp = startLerp;
    // The floor of one millisecond keeps a zero _powerTime from dividing by zero.
    const float duration = std::max(_powerTime, 1e-3f);
    for (;;) {
        _powerLerp += engine::Time::unscaledDeltaTime() / duration;
        // This is evaluated every frame in both directions: with 30 seconds and a threshold of 0.7
        // the warning starts after 21 seconds, and a refund that drops the lerp below 0.7 turns it
        // off again.
        SetEndWarning(_powerLerp > _endPowerLerp);
        if (PowerBar* bar = Bar()) bar->SetCullDown(std::min(_powerLerp, 1.0f));
        co_await engine::NextFrame();
        // Testing after the wait leaves the full bar in place for a frame before the end. It also
        // ends the run when IsPowerSausage, a public field, is cleared from elsewhere.
        if (_powerLerp >= 1 || !IsPowerSausage) break;
    }
    // Ending from inside: the stop must not stop this very routine, it just ends.
    _routine = engine::RoutineHandle{};
    ForceStopPowerSausage();
}

void PowerSausage::ForceStopPowerSausage() {
    if (!_running) return;
    // Cleared before anything else, so that a nested call, such as one through the player's
    // OnPowerOff subscription, returns at the guard above.
    _running = false;
    ApplyLook(false);
    IsPowerSausage = false;
    StopRoutine(_routine);
    _routine = {};
    StopWithChildren(_powerParticles.Get());
    StopWithChildren(_endPowerParticles.Get());
    // The next run needs a full set of balls again; any surplus is dropped.
    _powerBalls = 0;
    if (PowerBar* bar = Bar()) bar->Reset();
    if (PlayerController* player = _playerController.Get()) player->SetPowered(false);
    // Raised last, so listeners find the look, count and flags already reset and may start a new
    // run.
    OnPowerOff.Raise();
}

// PowerRoutine calls this each frame; comparing with isPlaying makes the effect start or stop only
// when the state changes.
void PowerSausage::SetEndWarning(bool on) {
    engine::ParticleSystem* p = _endPowerParticles.Get();
    if (!p) return;
    if (on && !p->isPlaying())
        PlayWithChildren(p);
    else if (!on && p->isPlaying())
        StopWithChildren(p);
}

void PowerSausage::ApplyLook(bool power) {
    for (auto& o : _powerObjects)
        if (o) o->SetActive(power);
    if (_mouthTransform) {
        // The two sizes only form a ratio: 0.05 over 0.025 doubles the authored mouth scale. A
        // default of zero or less leaves the scale as authored.
        const float k = _defaultMouthSize > 0 ? (power ? _powerMouthSize : _defaultMouthSize) / _defaultMouthSize : 1.0f;
        _mouthTransform->SetLocalScale(_mouthBaseScale * k);
    }
    const float share = _defaultScaleSize > 0 ? (power ? _powerScaleSize : _defaultScaleSize) / _defaultScaleSize : 1.0f;
    // Scaling starts from the stored base and not the current scale, so repeated calls during
    // restarts do not add up: 130 over 100 gives 1.3 times each time.
    for (std::size_t i = 0; i < _powerScaleTransforms.size(); ++i)
        if (engine::Transform* t = _powerScaleTransforms[i].Get()) t->SetLocalScale(_scaleBase[i] * share);
    PlayerController* player = _playerController.Get();
    if (player) {
        player->PowerEmote(power);
        player->SetPupilsSize(power ? _powerEyeSize : _defaultPupilSize);
    }
    for (auto& eye : _eyes) {
        // With a player present, its SetPupilsSize call above handles the size; eyes are written
        // directly only when there is none.
        if (!player && eye) eye->pupilSize = power ? _powerEyeSize : _defaultPupilSize;
        if (engine::Drawable* pupil = PupilOf(eye.Get()))
            pupil->SetColor(DIFFUSE_COLOR_NAME, power ? _powerPupilColor : _defaultPupilColor);
    }
}
