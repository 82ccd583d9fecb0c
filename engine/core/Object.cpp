/*
 * Gives each object a life token and a rising instance id, and hands live objects to the current
 * world for destruction. Null or already dead objects are ignored.
 */
#include "engine/core/Object.h"

#include "engine/core/World.h"

namespace engine {

namespace {
std::uint64_t g_nextInstanceId = 1;
}

Object::Object() : _life(std::make_shared<LifeToken>()), _instanceId(g_nextInstanceId++) {}

// Covers objects freed without Destroy, so holders of the token still see them as dead.
Object::~Object() { _life->alive = false; }

void Object::MarkDestroyed() { KillToken(); }

void Object::Destroy(Object* object) {
    if (!object || !object->IsAlive()) return;
    if (World* w = World::Current()) w->Destroy(object);
}

void Object::Destroy(Object* object, float delaySeconds) {
    if (!object || !object->IsAlive()) return;
    if (World* w = World::Current()) w->Destroy(object, delaySeconds);
}

}  // namespace engine
