// Material: how a surface looks, shared by every renderer that uses it. Loaded from JSON
// files under assets/materials/ through AssetRef<Material>:
//   { "color": "#D9735B", "colors": { "_TopColor": "#F2A58E", "_SpecColor": "#FFFFFF" },
//     "glossiness": 0.6, "transparent": false, "unlit": false }
// Named colours the renderer reads: "_Color" (alias "_DiffuseColor"), "_TopColor" (faces
// turned up blend towards it), "_SpecColor" (highlight), "_EmissionColor" (added unlit),
// "_RimColor" (soft edge light). Other names are kept for the game's colour schemes.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/data/AssetRef.h"
#include "engine/data/FieldsFwd.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

/// A map of named colours in files: { "_TopColor": "#F2A58E", ... }.
struct NamedColors {
    std::map<std::string, Color> values;
};

template <>
struct FieldCodec<NamedColors> {
    static void Read(const Json& j, NamedColors& v, FieldContext& c);
    static Json Write(const NamedColors& v, FieldContext& c);
};

class Material {
public:
    Material() = default;
    explicit Material(const Color& color) : color(color) {}

    Color color{0.8f, 0.8f, 0.8f, 1};
    NamedColors colors;
    float glossiness = 0.25f;  // 0 matte .. 1 glossy
    bool transparent = false;  // alpha-blended, drawn after opaque objects, back to front
    bool unlit = false;        // colour as is, no light
    /// Transparent only: the picture behind is bent by up to this many pixels (at the
    /// 540x960 frame) where the renderer has a picture of the scene to read; 0: none.
    float refraction = 0;
    /// Far scenery that lies behind everything else: a screen camera with a gradient
    /// background draws it once into its cached backdrop picture with the gradient, and
    /// again only when the camera, the colours or the scenery change.
    bool backdrop = false;
    /// Lower queues draw first within the opaque or the transparent pass.
    int renderQueue = 0;

    void fields(engine::Fields& f);

    /// A named colour ("_Color" is the base colour); `fallback` when the material has none.
    Color GetColor(const std::string& name, const Color& fallback = Color(0, 0, 0, 0)) const;
    bool HasColor(const std::string& name) const;
    void SetColor(const std::string& name, const Color& value);

    /// The file it was loaded from (empty for materials made in code).
    const std::string& path() const { return _path; }

    /// Parses a material document; throws LoadError naming `file` on bad content.
    static Material FromJson(const Json& document, const std::string& file);

private:
    friend struct AssetLoader<Material>;
    std::string _path;
};

template <>
struct AssetLoader<Material> {
    /// Loads (once) "materials/X.json"; a missing or broken file is logged and gives null.
    static std::shared_ptr<Material> Load(const std::string& path);
    /// Forgets loaded materials (tests that change the assets folder).
    static void ClearCache();
};

/// A material with every named colour resolved through an optional property block:
/// what a backend needs to draw one renderer.
struct ResolvedMaterial {
    Color color{0.8f, 0.8f, 0.8f, 1};
    Color topColor{0, 0, 0, 0};  // a = 0: none
    Color specColor{1, 1, 1, 1};
    Color emission{0, 0, 0, 0};
    Color rimColor{1, 1, 1, 0.18f};
    float glossiness = 0.25f;
    bool transparent = false;
    bool unlit = false;
    float refraction = 0;
    bool backdrop = false;
    int renderQueue = 0;

    static ResolvedMaterial From(const Material* material, const MaterialPropertyBlock* block);
};

}  // namespace engine
