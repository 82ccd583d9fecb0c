// Camera: how the world is seen. Looks along its transform's forward (+z when unrotated)
// with +x to the right and +y up on screen. Orthographic (the game's view of the play
// plane) or perspective; draws to the screen or into a square RenderTexture; only objects
// whose layer is in the culling mask; cameras with lower depth draw first.
// Screen points are pixels with the origin at the bottom left, plus a depth in world
// units along the camera's forward.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/FramePlan.h"
#include "engine/render/RenderTexture.h"

namespace engine {

struct Ray {
    Vec3 origin{0, 0, 0};
    Vec3 direction{0, 0, 1};
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera final : public Component {
public:
    static constexpr const char* TypeName = "Camera";
    void fields(engine::Fields& f);

    /// The first enabled camera tagged "MainCamera", or null.
    static Camera* main();
    /// Every enabled camera in the loaded scenes, in creation order.
    static std::vector<Camera*> allCameras();

    bool orthographic() const { return _orthographic; }
    void SetOrthographic(bool value) { _orthographic = value; }
    /// Half the view's height in world units (orthographic).
    float orthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    /// Vertical field of view in degrees (perspective).
    float fieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float nearClipPlane() const { return _near; }
    float farClipPlane() const { return _far; }
    void SetClipPlanes(float nearPlane, float farPlane);

    CameraClear clearFlags() const { return _clear; }
    void SetClearFlags(CameraClear clear) { _clear = clear; }
    const Color& backgroundColor() const { return _background; }
    void SetBackgroundColor(const Color& c) { _background = c; }
    /// The lower colour of a Gradient clear (the top is backgroundColor).
    const Color& backgroundColorBottom() const { return _backgroundBottom; }
    void SetBackgroundColorBottom(const Color& c) { _backgroundBottom = c; }

    /// Bit n set: objects on layer n are drawn.
    int cullingMask() const { return _cullingMask; }
    void SetCullingMask(int mask) { _cullingMask = mask; }
    bool SeesLayer(int layer) const {
        return layer >= 0 && layer < 32 && ((unsigned(_cullingMask) >> layer) & 1u);
    }
    float depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }

    /// Null: the camera draws to the screen.
    std::shared_ptr<RenderTexture> targetTexture();
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { _target = std::move(texture); }

    /// The size of what the camera draws into, in pixels.
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const { return float(pixelWidth()) / float(pixelHeight()); }

    /// World to view space (right-handed eye space, looking down -z, as GL expects).
    Mat4 worldToCameraMatrix() const;
    Mat4 projectionMatrix() const;

    /// (pixel x, pixel y, depth along forward) of a world point.
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    /// The world point at pixel (x, y) and `screen.z` world units along the forward.
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    /// The ray from the near plane through a pixel.
    Ray ScreenPointToRay(const Vec2& pixel) const;

    /// The blur over this camera's picture (a screen camera's; see PostBlur); off by default.
    const PostBlur& postBlur() const { return _postBlur; }
    void SetPostBlur(const PostBlur& blur) { _postBlur = blur; }

    /// The colour grade of this camera's picture (a screen camera's; see PostLut); off by default.
    const PostLut& postLut() const { return _postLut; }
    void SetPostLut(const PostLut& lut) { _postLut = lut; }

private:
    PostBlur _postBlur;
    PostLut _postLut;
    bool _orthographic = true;
    float _orthographicSize = 5;
    float _fieldOfView = 60;
    float _near = 0.3f, _far = 1000;
    CameraClear _clear = CameraClear::SolidColor;
    Color _background = Color::Hex(0xFFF6E6);
    Color _backgroundBottom = Color::Hex(0xFBE3C4);
    int _cullingMask = -1;
    float _depth = 0;
    int _targetTextureSize = 0;  // > 0: draws into a square texture of this size
    std::shared_ptr<RenderTexture> _target;
};

}  // namespace engine
