// Material files and the resolution of named colours through property blocks.
#include "engine/render/Material.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/data/FieldCodecs.h"

namespace engine {

// Reads materials from JSON, caches them by path, and flattens a material and an optional property
// block into the plain values a backend draws with. Colour names pass through
// MaterialPropertyBlock::Canonical both when stored and when looked up, so an alias and its main
// name meet in one entry. The accessors answer _Color from the separate color field and look in
// the map for other names.
void FieldCodec<NamedColors>::Read(const Json& j, NamedColors& v, FieldContext& c) {
    if (!j.is_object()) c.Fail("expected an object of named colours, got " + j.dump());
    v.values.clear();
    std::string saved = c.field;
    for (auto it = j.begin(); it != j.end(); ++it) {
        // Under a field called colors, the entry _TopColor is read as colors._TopColor, so an
        // error can name the exact entry.
        c.field = saved + "." + it.key();
        Color color;
        FieldCodec<Color>::Read(it.value(), color, c);
        v.values[MaterialPropertyBlock::Canonical(it.key())] = color;
    }
    c.field = saved;
}

Json FieldCodec<NamedColors>::Write(const NamedColors& v, FieldContext& c) {
    Json out = Json::object();
    for (auto& [name, color] : v.values) out[name] = FieldCodec<Color>::Write(color, c);
    return out;
}

Color Material::GetColor(const std::string& name, const Color& fallback) const {
    std::string key = MaterialPropertyBlock::Canonical(name);
    // The base colour always exists, so the fallback plays no part here.
    if (key == "_Color") return color;
    auto it = colors.values.find(key);
    return it == colors.values.end() ? fallback : it->second;
}

bool Material::HasColor(const std::string& name) const {
    std::string key = MaterialPropertyBlock::Canonical(name);
    return key == "_Color" || colors.values.count(key) > 0;
}

void Material::SetColor(const std::string& name, const Color& value) {
    std::string key = MaterialPropertyBlock::Canonical(name);
    if (key == "_Color")
        color = value;
    else
        colors.values[key] = value;
}

Material Material::FromJson(const Json& document, const std::string& file) {
    Material m;
    FieldContext ctx;
    ctx.file = file;
    ReadFields(document, m, ctx);
    m._path = file;
    return m;
}

namespace {
std::map<std::string, std::shared_ptr<Material>>& Cache() {
    static std::map<std::string, std::shared_ptr<Material>> cache;
    return cache;
}
}  // namespace

std::shared_ptr<Material> AssetLoader<Material>::Load(const std::string& path) {
    // The root is part of the key, so the same path under another assets folder is loaded afresh.
    std::string key = Assets::Root() + "|" + path;
    auto it = Cache().find(key);
    if (it != Cache().end()) return it->second;
    std::shared_ptr<Material> loaded;
    try {
        loaded = std::make_shared<Material>(Material::FromJson(Assets::ReadJson(path), path));
    } catch (const std::exception& e) {
        Log::Error(std::string("material ") + path +
                   " could not be read, drawing with the default: " + e.what());
    }
    // A failed load is stored as null too, so a broken file is logged once and not read again
    // until ClearCache.
    Cache()[key] = loaded;
    return loaded;
}

void AssetLoader<Material>::ClearCache() {
    Cache().clear();
}

ResolvedMaterial ResolvedMaterial::From(const Material* material, const MaterialPropertyBlock* block) {
    ResolvedMaterial r;
    // The later source wins: the default in r, then the material, then the block. A name that
    // neither has keeps its default, such as the 0.18 alpha of the rim.
    auto pick = [&](const char* name, Color& slot) {
        if (material && material->HasColor(name)) slot = material->GetColor(name);
        if (block)
            if (auto c = block->GetColor(name)) slot = *c;
    };
    pick("_Color", r.color);
    pick("_TopColor", r.topColor);
    pick("_SpecColor", r.specColor);
    pick("_EmissionColor", r.emission);
    pick("_RimColor", r.rimColor);
    if (material) {
        r.glossiness = material->glossiness;
        r.transparent = material->transparent;
        r.unlit = material->unlit;
        // An opaque material with refraction 8 resolves to 0.
        r.refraction = material->transparent ? material->refraction : 0;
        r.backdrop = material->backdrop;
        r.renderQueue = material->renderQueue;
    }
    return r;
}

}  // namespace engine

void engine::Material::fields(engine::Fields& f) {
    f("color", color);
    f("colors", colors);
    f("glossiness", glossiness);
    f("transparent", transparent);
    f("unlit", unlit);
    f("refraction", refraction);
    f("backdrop", backdrop);
    f("renderQueue", renderQueue);
}
