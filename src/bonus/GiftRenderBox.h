// GiftRenderBox: the gift box's little photo studio, in the always-loaded UI scene so a
// prize shows wherever it is won (the chest room, the wheel). Its camera films the prize
// placed at its spawn point, far from every room, into a square texture that the gift
// screen shows; a present in front of the point pops open as it becomes active.
#pragma once

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "src/core/services/IShopRenderBox.h"

namespace Tavro::Engine {

class GiftRenderBox final : public engine::Component, public IGiftRenderBox {
public:
    static constexpr const char* TypeName = "GiftRenderBox";
    static constexpr const char* SHOW_GIFT_ANIMATION = "Show";
    static inline engine::Ref<GiftRenderBox> Instance;
    void fields(engine::Fields& f);

    engine::RenderTexture* Texture() const override { return _texture.get(); }
    const std::shared_ptr<engine::RenderTexture>& SharedTexture() const { return _texture; }
    bool Active() const override { return _active; }
    /// On: the camera films and the present plays "Show"; off: it stops filming.
    void SetActive(bool value) override;
    /// Puts `target` at the spawn point (local position zero, no rotation, scale one).
    void Setup(engine::GameObject* target) override;
    /// Destroys everything at the spawn point.
    void Clear() override;
    /// Where a sausage prize's eyes look.
    engine::Transform* LookPoint() const { return _lookPoint.Get(); }
    /// How many objects stand at the spawn point now.
    int Placed() const;

private:
    void Awake() override;
    void OnDestroy() override;

    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Transform> _spawnPoint, _lookPoint;
    engine::Ref<engine::Animator> _giftBoxAnimator;
    int _textureSize = 256;
    bool _active = false;
    std::shared_ptr<engine::RenderTexture> _texture;
};

}  // namespace Tavro::Engine
