/*
 * Builds the blur settings from the fields and hands them to the camera each frame, so a changed
 * field or a victory shows without further calls. The level events only flip `_won`; LateUpdate
 * carries the result to the camera.
 */
#include "src/scene/CameraBlur.h"

#include "engine/data/FieldCodecs.h"
#include "src/core/ServicesEvents.h"

engine::PostBlur CameraBlur::Settings() const {
    engine::PostBlur blur;
    blur.on = Blurring();
    // Big gives 6, Medium 4, and Small or any other value 2.
    blur.kernel = KernelSize == BlurKernelSize::Big ? 6 : KernelSize == BlurKernelSize::Medium ? 4 : 2;
    blur.interpolation = Interpolation;
    blur.downsample = Downsample;
    blur.iterations = Iterations;
    blur.gammaCorrection = GammaCorrection;
    return blur;
}

bool CameraBlur::Blurring() const {
    // Without `_duringVictory` the win flag has no say.
    return isActiveAndEnabled() && (!_duringVictory || _won);
}

void CameraBlur::Awake() {
    _camera = GetComponent<engine::Camera>();
    ServicesEvents::OnVictory.Subscribe(this, &CameraBlur::OnVictory);
    ServicesEvents::OnInit.Subscribe(this, &CameraBlur::OnLevelEnds);
    ServicesEvents::OnDeInit.Subscribe(this, &CameraBlur::OnLevelEnds);
}

void CameraBlur::OnDestroy() {
    ServicesEvents::OnVictory.Unsubscribe(this, &CameraBlur::OnVictory);
    ServicesEvents::OnInit.Unsubscribe(this, &CameraBlur::OnLevelEnds);
    ServicesEvents::OnDeInit.Unsubscribe(this, &CameraBlur::OnLevelEnds);
}

void CameraBlur::OnEnable() {
    if (_camera) _camera->SetPostBlur(Settings());
}

void CameraBlur::OnDisable() {
    // LateUpdate stops with the component, so the last blur would stay on the camera unless it is
    // replaced by default settings here.
    if (_camera) _camera->SetPostBlur({});
}

void CameraBlur::LateUpdate() {
    if (_camera) _camera->SetPostBlur(Settings());
}

void CameraBlur::OnVictory(bool) {
    _won = true;
}

void CameraBlur::OnLevelEnds() {
    // Subscribed to both init and de-init, so whichever comes first ends the victory blur.
    _won = false;
}

void CameraBlur::fields(engine::Fields& f) {
    f("KernelSize", KernelSize)("Interpolation", Interpolation)("Downsample", Downsample);
    f("Iterations", Iterations)("GammaCorrection", GammaCorrection)("_duringVictory", _duringVictory);
}
