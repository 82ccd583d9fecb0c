// Camera matrices and conversions between screen pixels and world points.
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/FindObjects.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"
#include "engine/input/Input.h"

namespace engine {

Camera* Camera::main() {
    // The scenes are searched on each call and nothing is cached, so a changed tag takes effect at
    // once.
    for (Camera* c : FindObjectsOfType<Camera>())
        if (c->gameObject().CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    return FindObjectsOfType<Camera>();
}

void Camera::SetClipPlanes(float nearPlane, float farPlane) {
    _near = nearPlane;
    _far = farPlane;
}

std::shared_ptr<RenderTexture> Camera::targetTexture() {
    // The texture is made on the first call and kept. One given through SetTargetTexture wins over
    // the size setting.
    if (!_target && _targetTextureSize > 0) _target = RenderTexture::Create(_targetTextureSize);
    return _target;
}

int Camera::pixelWidth() const {
    if (_target) return _target->width();
    // Until the texture exists, its size is taken from the setting held to 1..4096, so 5000 reads
    // as 4096.
    if (_targetTextureSize > 0) return std::clamp(_targetTextureSize, 1, 4096);
    return Screen::width();
}

int Camera::pixelHeight() const {
    if (_target) return _target->height();
    if (_targetTextureSize > 0) return std::clamp(_targetTextureSize, 1, 4096);
    return Screen::height();
}

Mat4 Camera::worldToCameraMatrix() const {
    // Our camera space has z forward (left-handed); GL eye space looks down -z, so the
    // inverse camera pose is followed by a flip of z.
    const Transform& t = transform();
    // The pose uses position and rotation only, so scaling the camera's object does not resize the
    // view.
    Mat4 pose = glm::translate(Mat4(1), t.position()) * glm::mat4_cast(t.rotation());
    return glm::scale(Mat4(1), Vec3(1, 1, -1)) * glm::inverse(pose);
}

Mat4 Camera::projectionMatrix() const {
    // The near plane stays above zero and the far plane beyond it, because the perspective matrix
    // divides by both the near-far distance and the aspect-scaled tangent.
    float nearPlane = std::max(_near, 1e-4f), farPlane = std::max(_far, nearPlane + 1e-3f);
    if (_orthographic) {
        float h = _orthographicSize, w = h * aspect();
        // Orthographic takes `_near` as it is, so it may be zero or negative. With size 5 and
        // aspect 2 the view spans -10..10 by -5..5.
        return glm::ortho(-w, w, -h, h, _near, farPlane);
    }
    return glm::perspective(glm::radians(std::clamp(_fieldOfView, 1.0f, 179.0f)), aspect(), nearPlane,
                            farPlane);
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    Vec4 clip = projectionMatrix() * worldToCameraMatrix() * Vec4(world, 1);
    // In perspective, w is the depth and reaches 0 in the camera's own plane; the substitute keeps
    // the division finite. Points behind the camera come out mirrored, and their negative depth
    // tells them apart.
    float w = std::fabs(clip.w) < 1e-9f ? 1e-9f : clip.w;
    Vec2 ndc(clip.x / w, clip.y / w);
    const Transform& t = transform();
    float depth = glm::dot(world - t.position(), t.forward());
    return {(ndc.x * 0.5f + 0.5f) * float(pixelWidth()), (ndc.y * 0.5f + 0.5f) * float(pixelHeight()), depth};
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    const Transform& t = transform();
    // Pixels become -1..1 across the view: x = 600 of 800 gives 0.5.
    Vec2 ndc(screen.x / float(pixelWidth()) * 2 - 1, screen.y / float(pixelHeight()) * 2 - 1);
    // In perspective the half height grows with depth: a 60 degree view at depth 10 gives 10 *
    // tan(30), about 5.77. At depth 0 every pixel lands on the camera's position.
    float halfH = _orthographic
                      ? _orthographicSize
                      : screen.z * std::tan(glm::radians(std::clamp(_fieldOfView, 1.0f, 179.0f)) * 0.5f);
    float halfW = halfH * aspect();
    return t.position() + t.right() * (ndc.x * halfW) + t.up() * (ndc.y * halfH) + t.forward() * screen.z;
}

Ray Camera::ScreenPointToRay(const Vec2& pixel) const {
    // Two points one unit of depth apart give the direction. Off-centre perspective rays are
    // longer than 1 between them, hence the normalize.
    Vec3 a = ScreenToWorldPoint({pixel.x, pixel.y, _near});
    Vec3 b = ScreenToWorldPoint({pixel.x, pixel.y, _near + 1});
    return {a, glm::normalize(b - a)};
}

}  // namespace engine

void engine::Camera::fields(engine::Fields& f) {
    f("_orthographic", _orthographic);
    f("_orthographicSize", _orthographicSize);
    f("_fieldOfView", _fieldOfView);
    f("_nearClipPlane", _near);
    f("_farClipPlane", _far);
    f("_clearFlags", _clear);
    f("_backgroundColor", _background);
    f("_backgroundColorBottom", _backgroundBottom);
    f("_cullingMask", _cullingMask);
    f("_depth", _depth);
    f("_targetTextureSize", _targetTextureSize);
}
