// FramePlan: everything one frame draws, as plain data: per camera its matrices, clear,
// target and the sorted draw items, plus the light. The scene collector builds it from
// the world's components; a backend only has to draw it (the null backend drops it), so
// culling, sorting and material resolution run the same with and without a GPU.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/MeshData.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/UiDrawList.h"

namespace engine {

class Component;

enum class Shading {
    Lit,           // the light, ambient, highlight and rim
    Unlit,         // colour times vertex colour
    SoftParticle,  // unlit round soft dot (uv 0..1 across a quad)
};

enum class CameraClear { SolidColor, Gradient, DepthOnly, Nothing };

template <>
struct EnumNames<CameraClear> {
    static constexpr bool defined = true;
    static constexpr std::pair<CameraClear, const char*> names[] = {{CameraClear::SolidColor, "SolidColor"},
                                                                    {CameraClear::Gradient, "Gradient"},
                                                                    {CameraClear::DepthOnly, "DepthOnly"},
                                                                    {CameraClear::Nothing, "Nothing"}};
};

struct DrawItem {
    std::shared_ptr<const MeshData> mesh;
    bool dynamic = false;  // rebuilt every frame: streamed, not cached
    Mat4 model{1};
    glm::mat3 normalMatrix{1};
    ResolvedMaterial material;
    Shading shading = Shading::Lit;
    float viewDepth = 0;  // distance along the camera's forward, for sorting
    int order = 0;        // sorting order of the renderer, then the material's queue
    const Component* source = nullptr;
};

struct LightSetup {
    Vec3 direction = glm::normalize(Vec3(0.38f, -0.64f, 0.66f));  // where the light travels
    Color color{1.0f, 0.97f, 0.92f, 1};
    float intensity = 0.55f;
    Color ambientSky{0.56f, 0.56f, 0.6f, 1};
    Color ambientGround{0.46f, 0.44f, 0.46f, 1};
};

/// A full-screen blur of what a screen camera drew, before the UI goes on top (the level
/// behind the victory screen): the picture is copied at 1 / 2^downsample of its size, blurred
/// `iterations` times across and down with a Gaussian of `kernel` taps a side (2, 4 or 6),
/// spread by interpolation x (1 + iteration) texels, optionally in linear light, and drawn
/// back over the whole picture. Zero iterations show the downsampled copy alone.
struct PostBlur {
    bool on = false;
    int kernel = 2;
    float interpolation = 1;
    int downsample = 1;
    int iterations = 1;
    bool gammaCorrection = true;
};

/// A colour grade of what a screen camera drew, before the UI goes on top: every pixel's
/// colour is looked up in a lookup texture (`texture`, an asset path) and mixed in by
/// `amount`. The texture is a strip of N squares of N x N (N = its height): square b holds
/// blue b / (N - 1), across each square red rises, up it green does (row 0 at the bottom).
struct PostLut {
    std::string texture;
    float amount = 1;
    bool on() const { return !texture.empty() && amount > 0; }
};

struct CameraPass {
    Mat4 view{1}, projection{1};
    Vec3 position{0, 0, 0}, forward{0, 0, 1}, right{1, 0, 0}, up{0, 1, 0};
    CameraClear clear = CameraClear::SolidColor;
    Color background{0.9f, 0.9f, 0.9f, 1};
    Color backgroundBottom{0.8f, 0.8f, 0.8f, 1};
    std::shared_ptr<RenderTexture> target;  // null: the screen
    int width = 1, height = 1;
    std::vector<DrawItem> opaque;       // front to back
    std::vector<DrawItem> transparent;  // back to front
    const Component* camera = nullptr;
    PostBlur blur;
    PostLut lut;
};

struct FramePlan {
    int screenWidth = 1, screenHeight = 1;
    LightSetup light;
    std::vector<CameraPass> passes;  // render-texture cameras first, then by depth
    /// 2D drawn into the screen cameras' picture, under its colour grade, blur and edge
    /// filter and under the overlay 2D list (canvases in camera space).
    UiDrawList cameraUi;
    std::size_t DrawCount() const;
    std::size_t TriangleCount() const;
};

}  // namespace engine
