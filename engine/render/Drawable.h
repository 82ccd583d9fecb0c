// Drawable: the base of every component that puts something in the 3D scene (mesh,
// tube, particles, trail). It holds the shared material, the per-renderer colour
// overrides and the sorting order, and hands its draw items to the scene collector.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/data/AssetRef.h"
#include "engine/render/FramePlan.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

/// What a drawable sees while it adds its items for one camera.
struct DrawContext {
    const CameraPass& camera;
    std::vector<DrawItem>& out;
    /// Adds an item; the collector sorts it into the opaque or transparent list.
    void Add(DrawItem item) { out.push_back(std::move(item)); }
};

class Drawable : public Component {
public:
    /// The material shared with other renderers (loaded from the asset on first use).
    std::shared_ptr<Material> sharedMaterial() const;
    /// Uses a material made in code (or another loaded one) instead of the asset.
    void SetSharedMaterial(std::shared_ptr<Material> material) { _materialOverride = std::move(material); }
    void SetMaterialAsset(const std::string& path) { _material = AssetRef<Material>(path); }
    /// The asset path of the shared material ("materials/Standart/Wall.json"); empty when none.
    const std::string& materialPath() const { return _material.path(); }

    /// Overrides a named colour for this renderer only ("_Color", "_DiffuseColor", ...).
    void SetColor(const std::string& name, const Color& color) { _block.SetColor(name, color); }
    /// The colour this renderer draws with under `name` (override, then material).
    Color GetColor(const std::string& name) const;
    /// Drops every override of this renderer.
    void ClearColors() { _block.Clear(); }
    const MaterialPropertyBlock& propertyBlock() const { return _block; }
    MaterialPropertyBlock& propertyBlock() { return _block; }

    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    /// The material with overrides applied, as the backend draws it.
    ResolvedMaterial Resolve() const;
    /// Adds this renderer's draw items for one camera (the collector calls it).
    virtual void Collect(DrawContext& ctx) = 0;

protected:
    void DrawableFields(Fields& f);
    /// An item with this renderer's material and order already filled in.
    DrawItem MakeItem(std::shared_ptr<const MeshData> mesh, const Mat4& model, Shading shading) const;

    AssetRef<Material> _material;
    std::shared_ptr<Material> _materialOverride;
    MaterialPropertyBlock _block;
    int _sortingOrder = 0;
};

}  // namespace engine
