// Material lookup and draw items shared by every drawable.
#include "engine/render/Drawable.h"

#include "engine/data/FieldCodecs.h"

namespace engine {

// A material set from code wins; the asset is asked for only when there is none.
std::shared_ptr<Material> Drawable::sharedMaterial() const {
    if (_materialOverride) return _materialOverride;
    return _material.Get();
}

// Without a material, only names that Canonical maps to "_Color" get the default material colour;
// others read as transparent black.
Color Drawable::GetColor(const std::string& name) const {
    if (auto c = _block.GetColor(name)) return *c;
    auto m = sharedMaterial();
    if (m) return m->GetColor(name, Color(0, 0, 0, 0));
    return MaterialPropertyBlock::Canonical(name) == "_Color" ? ResolvedMaterial{}.color : Color(0, 0, 0, 0);
}

ResolvedMaterial Drawable::Resolve() const {
    auto m = sharedMaterial();
    return ResolvedMaterial::From(m.get(), &_block);
}

DrawItem Drawable::MakeItem(std::shared_ptr<const MeshData> mesh, const Mat4& model, Shading shading) const {
    DrawItem item;
    item.mesh = std::move(mesh);
    item.model = model;
    // The inverse transpose keeps normals perpendicular to surfaces under uneven scale: scaling x
    // by 2 scales a normal's x by 0.5.
    item.normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    item.material = Resolve();
    // An unlit material downgrades Lit only; other shading modes pass through unchanged.
    item.shading = item.material.unlit && shading == Shading::Lit ? Shading::Unlit : shading;
    item.order = _sortingOrder;
    item.source = this;
    return item;
}

void Drawable::DrawableFields(Fields& f) {
    f("_material", _material);
    f("_sortingOrder", _sortingOrder);
}

}  // namespace engine
