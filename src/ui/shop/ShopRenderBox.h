// ShopRenderBox: the shop scene's little photo studio. Its camera films the preview sausage
// placed at its point into a square render texture that the shop screen shows; while
// active, the sausage's eyes follow a look point that jumps about every few seconds.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "src/core/services/IShopRenderBox.h"

class ShopRenderBox final : public engine::Component, public IShopRenderBox {
public:
    static constexpr const char* TypeName = "ShopRenderBox";
    static inline engine::Ref<ShopRenderBox> Instance;
    void fields(engine::Fields& f);

    /// Puts `object` under the point, at the point.
    void SetObject(engine::GameObject* object) override;
    /// Destroys everything under the point.
    void Clear() override;
    bool Active() const override { return _active; }
    /// On: the camera films and the eye cycle starts from the look point's start; off: it stops filming.
    void SetActive(bool value) override;
    engine::Transform* Point() const override { return _point.Get(); }
    engine::Transform* SausageLookAtPointTransform() const override { return _sausageLookAtPoint.Get(); }
    engine::RenderTexture* Texture() const override { return _texture.get(); }
    const std::shared_ptr<engine::RenderTexture>& SharedTexture() const override { return _texture; }

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void SetNewEyeTarget();

    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Transform> _point, _sausageLookAtPoint;
    int _textureSize = 256;
    bool _active = false;
    std::shared_ptr<engine::RenderTexture> _texture;
    engine::Vec3 _startLookPointPosition{0, 0, 0};
    bool _cycling = false;
};
