/*
 * Keeps a camera's colour grade in step with a named asset: the late update reloads the asset when
 * its name changes and pushes texture and amount to the camera, and disabling clears the slot.
 */
#include "src/scene/lut/LUTRenderer.h"

#include "src/core/Debug.h"
#include "engine/data/FieldCodecs.h"

namespace Tavro::LUT {

void LUTRenderer::Awake() {
    if (!_renderer) _renderer = GetComponent<engine::Camera>();
    if (_property != "_LUT") Debug::LogWarning("LUTRenderer: cameras have one grade slot, \"_LUT\"; using it for " + _property);
}

void LUTRenderer::LateUpdate() {
    if (!_renderer || Asset.empty()) return;
    if (_loadedName != Asset) {
        _asset = LUTAsset::Load(Asset);
        _loadedName = Asset;
    }
    if (!_asset) return;
    engine::PostLut lut = _renderer->postLut();
    // Compared with what the camera holds now, so a cleared grade is put back.
    if (lut.texture == _asset->LUT && lut.amount == _amount) return;
    _renderer->SetPostLut({_asset->LUT, _amount});
}

void LUTRenderer::OnDisable() {
    if (_renderer) _renderer->SetPostLut({});
}

}  // namespace Tavro::LUT

void Tavro::LUT::LUTRenderer::fields(engine::Fields& f) {
    f("_renderer", _renderer)("_property", _property)("Asset", Asset)("_amount", _amount);
}
