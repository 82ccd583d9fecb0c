// A8MaterialSwitch: a renderer with two materials, one for devices whose GPU supports the
// single-channel (alpha-only) texture its shader wants and a plain fallback. Every GL 3.3
// device draws single-channel textures, so when it first runs it takes `_support`.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldsFwd.h"
#include "engine/render/Drawable.h"

class A8MaterialSwitch final : public engine::Component {
public:
    static constexpr const char* TypeName = "A8MaterialSwitch";
    void fields(engine::Fields& f);

    void SetSupport(bool supported) {
        engine::Drawable* renderer = _renderer ? _renderer.Get() : GetComponent<engine::Drawable>();
        const std::string& path = supported ? _support : _notSupport;
        if (renderer && !path.empty()) renderer->SetMaterialAsset(path);
    }

private:
    void Start() override { SetSupport(true); }

    engine::Ref<engine::Drawable> _renderer;
    std::string _support, _notSupport;  // material asset paths
};
