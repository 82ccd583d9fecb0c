// PaintSurface: a flat panel of paint laid over a surface (the face of a platform the camera
// sees), and the brush that paints it. Paint accumulates in the panel's own PaintCanvas, a
// texture of `_texelsPerUnit` texels per world unit; a pointer held over the panel (a screen
// point seen through a camera) or a world point on it lays a dab of the brush each time it
// is given. The panel lies in its object's x-y plane around `_centre`, facing -z, `_size`
// wide and high. Drawn as a see-through sheet whose vertices sit on the texel centres and
// carry the texel colours, so the GPU's interpolation reads the texture as a bilinear
// sampler would; the sheet is rebuilt only after new paint and only when a frame is drawn,
// so a headless run pays for the dabs and nothing else. Parts with no paint are left out.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/data/FieldsFwd.h"
#include "engine/render/Drawable.h"
#include "engine/render/MeshData.h"
#include "engine/render/paint/PaintCanvas.h"

namespace engine {

class Camera;

class PaintSurface final : public Drawable {
public:
    static constexpr const char* TypeName = "PaintSurface";
    void fields(engine::Fields& f);

    /// A pointer held at `pixel` on `camera`'s screen: paints where its ray meets the panel.
    /// False when the ray misses the panel (beyond the brush's reach of its edge).
    bool PointerHeld(const Camera& camera, const Vec2& pixel);
    /// Paints at the point of the panel nearest to a world point, when that point lies
    /// within the brush's reach of the panel (its plane and its edges).
    bool PaintAt(const Vec3& world);

    /// The panel's uv (0..1 inside) of a world point, projected onto its plane.
    Vec2 UvOf(const Vec3& world) const;

    PaintCanvas& canvas() { return _canvas; }
    const PaintCanvas& canvas() const { return _canvas; }
    PaintBrush& brush() { return _brush; }
    float brushRadius() const { return _brushRadius; }
    const Vec2& size() const { return _size; }
    /// The drawn sheet as it was last built (empty until a frame is drawn with paint on it).
    const MeshData& sheet() const { return *_sheet; }

    void Collect(DrawContext& ctx) override;

private:
    void Awake() override;
    bool Dab(const Vec3& local);
    void EnsureCanvas();
    void BuildSheet();

    Vec3 _centre{0, 0, 0};
    Vec2 _size{4, 1};
    float _texelsPerUnit = 8;
    Color _brushColor{0.9f, 0.25f, 0.3f, 1};
    float _brushRadius = 0.8f;  // world units
    float _brushHardness = 0.5f;
    float _brushStrength = 0.35f;

    PaintCanvas _canvas;
    PaintBrush _brush;
    std::shared_ptr<MeshData> _sheet = std::make_shared<MeshData>();
    std::uint64_t _sheetRevision = 0;
};

}  // namespace engine
