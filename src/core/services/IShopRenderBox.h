// The render box that films the shop's preview sausage, and the gift box's.
#pragma once

#include <memory>

namespace engine {
class GameObject;
class Transform;
class RenderTexture;
}  // namespace engine

class IShopRenderBox {
public:
    virtual ~IShopRenderBox() = default;
    virtual void SetObject(engine::GameObject* object) = 0;
    virtual void Clear() = 0;
    virtual bool Active() const = 0;
    virtual void SetActive(bool value) = 0;
    virtual engine::Transform* Point() const = 0;
    virtual engine::Transform* SausageLookAtPointTransform() const = 0;
    virtual engine::RenderTexture* Texture() const = 0;
    /// The same texture, shared, for raw images that keep it alive while they show it.
    virtual const std::shared_ptr<engine::RenderTexture>& SharedTexture() const = 0;
};

class IGiftRenderBox {
public:
    virtual ~IGiftRenderBox() = default;
    virtual engine::RenderTexture* Texture() const = 0;
    virtual bool Active() const = 0;
    virtual void SetActive(bool value) = 0;
    /// The scene object to render.
    virtual void Setup(engine::GameObject* target) = 0;
    virtual void Clear() = 0;
};
