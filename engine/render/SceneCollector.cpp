// SceneCollector: cameras in order, culling by layer, sorting of draw items.
#include "engine/render/SceneCollector.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Light.h"

namespace engine {

// Counts items per pass, so a drawable seen by two cameras is counted twice.
std::size_t FramePlan::DrawCount() const {
    std::size_t n = 0;
    for (const CameraPass& p : passes) n += p.opaque.size() + p.transparent.size();
    return n;
}

// Reads d.mesh without a null test because Collect drops items that have no mesh before they reach
// a pass.
std::size_t FramePlan::TriangleCount() const {
    std::size_t n = 0;
    for (const CameraPass& p : passes) {
        for (const DrawItem& d : p.opaque) n += d.mesh->triangleCount();
        for (const DrawItem& d : p.transparent) n += d.mesh->triangleCount();
    }
    return n;
}

// The axes are normalised because Collect measures depth as a dot product with forward, where a
// vector of length 2 would double each depth. The pass keeps a plain pointer to the camera, so
// that pointer is good only while the camera lives.
CameraPass SceneCollector::PassFor(Camera& camera) {
    CameraPass pass;
    const Transform& t = camera.transform();
    pass.view = camera.worldToCameraMatrix();
    pass.projection = camera.projectionMatrix();
    pass.position = t.position();
    pass.forward = glm::normalize(t.forward());
    pass.right = glm::normalize(t.right());
    pass.up = glm::normalize(t.up());
    pass.clear = camera.clearFlags();
    pass.background = camera.backgroundColor();
    pass.backgroundBottom = camera.backgroundColorBottom();
    pass.target = camera.targetTexture();
    pass.width = camera.pixelWidth();
    pass.height = camera.pixelHeight();
    pass.camera = &camera;
    pass.blur = camera.postBlur();
    pass.lut = camera.postLut();
    return pass;
}

FramePlan SceneCollector::Collect(World& world, int screenWidth, int screenHeight) {
    FramePlan plan;
    // Keeps both sides at least 1, so a 0 by 0 screen is planned as 1 by 1.
    plan.screenWidth = std::max(1, screenWidth);
    plan.screenHeight = std::max(1, screenHeight);

    std::vector<Camera*> cameras;
    std::vector<Drawable*> drawables;
    bool haveLight = false;
    for (Component* c : world.AllComponents()) {
        // The type tests first: they are indexes, the activity test a walk up the parents.
        auto* cam = engine::detail::CastComponent<Camera>(c);
        // Each cast runs only if the earlier ones failed, so a component lands in one role at
        // most.
        auto* d = cam ? nullptr : engine::detail::CastComponent<Drawable>(c);
        auto* l = cam || d ? nullptr : engine::detail::CastComponent<Light>(c);
        if (!cam && !d && !l) continue;
        if (!c->IsAlive() || !c->isActiveAndEnabled()) continue;
        if (cam)
            cameras.push_back(cam);
        else if (d)
            drawables.push_back(d);
        else if (!haveLight) {
            // The plan holds one light: the first active one in component order wins and later
            // ones are ignored.
            plan.light = l->Setup();
            haveLight = true;
        }
    }
    // Cameras that fill textures go first so the screen cameras (and the UI) can show them.
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) {
        // A texture camera of depth 10 still comes before a screen camera of depth 0; depth
        // decides only within each group, and equal depths keep component order.
        bool ta = a->targetTexture() != nullptr, tb = b->targetTexture() != nullptr;
        if (ta != tb) return ta;
        return a->depth() < b->depth();
    });

    std::vector<DrawItem> items;
    for (Camera* cam : cameras) {
        CameraPass pass = PassFor(*cam);
        // One vector serves all cameras; without this clear the previous camera's items would be
        // drawn again.
        items.clear();
        for (Drawable* d : drawables) {
            if (!cam->SeesLayer(d->gameObject().layer)) continue;
            DrawContext ctx{pass, items};
            d->Collect(ctx);
        }
        for (DrawItem& item : items) {
            if (!item.mesh || item.mesh->indices.empty()) continue;
            // The w of 1 makes the model's translation count. Bounds from (0,0,0) to (2,2,2) give
            // the local centre (1,1,1), which the matrix then takes into the world.
            Vec3 center = Vec3(item.model * Vec4((item.mesh->boundsMin + item.mesh->boundsMax) * 0.5f, 1));
            item.viewDepth = glm::dot(center - pass.position, pass.forward);
            (item.material.transparent ? pass.transparent : pass.opaque).push_back(std::move(item));
        }
        // Within one queue and order the nearest goes first, so the depth test can reject what
        // lies behind it.
        std::stable_sort(pass.opaque.begin(), pass.opaque.end(), [](const DrawItem& a, const DrawItem& b) {
            if (a.material.renderQueue != b.material.renderQueue)
                return a.material.renderQueue < b.material.renderQueue;
            if (a.order != b.order) return a.order < b.order;
            return a.viewDepth < b.viewDepth;
        });
        // Same keys, but the farthest goes first, since blending needs what is behind to be drawn
        // already.
        std::stable_sort(pass.transparent.begin(), pass.transparent.end(),
                         [](const DrawItem& a, const DrawItem& b) {
                             if (a.material.renderQueue != b.material.renderQueue)
                                 return a.material.renderQueue < b.material.renderQueue;
                             if (a.order != b.order) return a.order < b.order;
                             return a.viewDepth > b.viewDepth;
                         });
        plan.passes.push_back(std::move(pass));
    }
    return plan;
}

}  // namespace engine
