/*
 * Each ManualUpdate picks the live shot, asks it for its state with follow and noise applied, and
 * blends from the last output towards it. The result goes to the brain's own transform and to the
 * lens target, if there is one. The live shot's state is read afresh on each update, so a blend
 * chases a moving shot while its starting state stays frozen.
 */
#include <cmath>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/FindObjects.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {
std::uint64_t g_activationClock = 0;

// Smooth, repeatable noise in -1..1: a sum of sines at unrelated rates (no random state,
// so a replay trembles the same way).
float Wobble(float t, float seed) {
    // The weights add up to 1, which keeps the sum within -1..1. The seed shifts the phases, so
    // axes sampled at the same time do not move together.
    return 0.6f * std::sin(t * 6.2831853f + seed) + 0.3f * std::sin(t * 13.7f + seed * 2.1f) +
           0.1f * std::sin(t * 27.3f + seed * 4.7f);
}

// The slope is zero at both ends, so a blend starts and stops gently; t = 0.25 gives 0.156.
float EaseInOut(float t) { return t * t * (3 - 2 * t); }
}  // namespace

CameraState CameraState::Blend(const CameraState& a, const CameraState& b, float t) {
    CameraState s;
    s.position = math::Lerp(a.position, b.position, t);
    s.rotation = math::Slerp(a.rotation, b.rotation, t);
    s.orthographicSize = math::Lerp(a.orthographicSize, b.orthographicSize, t);
    s.fieldOfView = math::Lerp(a.fieldOfView, b.fieldOfView, t);
    return s;
}

void VirtualCamera::OnEnable() { _activationStamp = ++g_activationClock; }

CameraState VirtualCamera::State() const {
    CameraState s;
    const Transform& t = transform();
    s.position = follow ? follow->position() + followOffset : t.position();
    s.rotation = t.rotation();
    s.orthographicSize = orthographicSize;
    s.fieldOfView = fieldOfView;
    if (amplitudeGain != 0 && frequencyGain != 0) {
        float time = Time::time() * frequencyGain;
        Vec3 offset(Wobble(time, 0.3f), Wobble(time, 1.7f), 0);
        // Rotating the offset keeps the shake in the shot's own view plane, since its z is 0. This
        // uses the rotation before the roll below is added.
        s.position += s.rotation * (offset * amplitudeGain);
        s.rotation = s.rotation * math::AngleAxis(Wobble(time, 2.9f) * amplitudeGain, math::Forward);
    }
    return s;
}

namespace {
// Puts the rig's lens on the rendering camera of the brain's object.
class CameraLens final : public LensTarget {
public:
    explicit CameraLens(Camera* camera) : _camera(camera) {}
    void SetLens(float orthographicSize, float fieldOfView) override {
        if (Camera* c = _camera.Get()) {
            c->SetOrthographicSize(orthographicSize);
            c->SetFieldOfView(fieldOfView);
        }
    }

private:
    Ref<Camera> _camera;
};
}  // namespace

void CameraBrain::Start() {
    // A target given through SetLensTarget before Start wins; next comes a LensTarget component,
    // and last a plain Camera wrapped in an adapter that the brain owns.
    if (_lens) return;
    _lens = gameObject().GetComponent<LensTarget>();
    if (!_lens) {
        if (Camera* camera = gameObject().GetComponent<Camera>()) {
            _ownLens = std::make_unique<CameraLens>(camera);
            _lens = _ownLens.get();
        }
    }
}

VirtualCamera* CameraBrain::ChooseLive() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* v : FindObjectsOfType<VirtualCamera>()) {
        if (!best || v->priority > best->priority ||
            (v->priority == best->priority && v->activationStamp() > best->activationStamp()))
            best = v;
    }
    return best;
}

void CameraBrain::ManualUpdate() {
    VirtualCamera* live = ChooseLive();
    // With no shot to show, the camera stays where it is and a running blend does not advance.
    if (!live) return;
    if (live != _live.Get()) {
        bool cut = !_hasOutput || defaultBlend <= 0;
        // Starting from the last output rather than the old shot avoids a jump when the live
        // camera changes in mid-blend. The very first shot has no output to start from and is
        // always a cut.
        _from = _hasOutput ? _output : live->State();
        _blendDuration = cut ? 0 : defaultBlend;
        _blendElapsed = 0;
        _live = live;
    }
    CameraState target = live->State();
    if (IsBlending()) {
        // Time is added before blending, so the first frame already moves: 0.5 s into a 2 s blend
        // gives t = 0.25. The clamp makes the final step land exactly on the target.
        _blendElapsed += ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
        float t = _blendDuration > 0 ? math::Clamp01(_blendElapsed / _blendDuration) : 1;
        _output = CameraState::Blend(_from, target, EaseInOut(t));
    } else {
        _output = target;
    }
    _hasOutput = true;
    transform().SetPositionAndRotation(_output.position, _output.rotation);
    if (_lens) _lens->SetLens(_output.orthographicSize, _output.fieldOfView);
}

void RegisterCameraComponents() {
    auto& r = ComponentRegistry::Instance();
    r.Register<VirtualCamera>();
    r.Register<CameraBrain>();
}

}  // namespace engine
