// LUTRenderer: grades a camera's picture through a colour lookup (the renderer's colour
// grade, engine::PostLut). Each frame, with both a camera (`_renderer`, or the camera on
// its own object) and an asset set, it hands the asset's lookup texture to the camera as
// the grade in the slot `_property`, mixed in by `_amount`. Disabled, it takes the grade off.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldsFwd.h"
#include "engine/render/Camera.h"
#include "src/scene/lut/LUTAsset.h"

namespace Tavro::LUT {

class LUTRenderer final : public engine::Component {
public:
    static constexpr const char* TypeName = "LUTRenderer";
    void fields(engine::Fields& f);

    /// The asset by name ("luts/Treasure"); empty: no grade.
    std::string Asset;

private:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

    engine::Ref<engine::Camera> _renderer;
    std::string _property = "_LUT";  // the grade slot; cameras have one
    float _amount = 1;
    std::shared_ptr<LUTAsset> _asset;
    std::string _loadedName;
};

}  // namespace Tavro::LUT
