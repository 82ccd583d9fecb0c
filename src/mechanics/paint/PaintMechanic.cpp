/*
 * Turns physics contacts into paint. The collision callbacks keep _touches, one entry per touching
 * body part with its latest spot, and Update paints at each entry once a frame. The list links the
 * two because contacts come with physics steps and painting with frames.
 */
#include "src/mechanics/paint/PaintMechanic.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/data/FieldCodecs.h"
#include "engine/physics/Collision.h"
#include "engine/render/Camera.h"
#include "src/core/config/GameObjectTags.h"
#include "src/player/sausage/PlayerController.h"

void PaintMechanic::Awake() {
    if (!Manager) Manager = gameObject().GetComponentInChildren<engine::PaintSurface>();
}

void PaintMechanic::Touch(const engine::Collision& c) {
    engine::Collider* part = c.collider;
    if (!part || !part->gameObject().CompareTag(GameObjectTags::BodyPart) || c.contacts.empty()) return;
    PlayerController* player = part->gameObject().GetComponentInParent<PlayerController>();
    if (!player || player->IsBot()) return;
    // The spot is the mean of the contact points: contacts at x 1 and x 3 give 2. The check for
    // empty contacts above also prevents a division by zero.
    engine::Vec3 at(0);
    for (const engine::ContactPoint& p : c.contacts) at += p.point;
    at /= float(c.contacts.size());
    // A part already listed only gets its spot replaced, so repeated stay calls do not lengthen
    // the list.
    for (auto& [collider, point] : _touches)
        if (collider.Get() == part) {
            point = at;
            return;
        }
    _touches.emplace_back(engine::Ref<engine::Collider>(part), at);
}

void PaintMechanic::OnCollisionExit(const engine::Collision& c) {
    std::erase_if(_touches, [&c](const auto& t) { return !t.first || t.first.Get() == c.collider; });
}

void PaintMechanic::Update() {
    // Drops parts whose collider was destroyed while touching, so they stop painting without
    // waiting for an exit call.
    std::erase_if(_touches, [](const auto& t) { return !t.first; });
    if (!Manager || _touches.empty()) return;
    const engine::Camera* camera = engine::Camera::main();
    for (const auto& [part, point] : _touches) {
        if (camera) {
            const engine::Vec3 screen = camera->WorldToScreenPoint(point);
            Manager->PointerHeld(*camera, engine::Vec2(screen.x, screen.y));
        } else {
            Manager->PaintAt(point);  // no camera to hold a pointer on: paint the spot itself
        }
    }
}

void PaintMechanic::fields(engine::Fields& f) { f("Manager", Manager); }
