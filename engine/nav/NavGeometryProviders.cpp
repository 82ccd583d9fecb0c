// The provider list and the request filter shared with NavMeshSurface.
#include "engine/nav/NavGeometryProviders.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
struct Registry {
    int nextId = 1;
    std::map<int, NavGeometryProviders::Provider> providers;  // by id: registration order
};
Registry& TheRegistry() {
    static Registry r;
    return r;
}
}  // namespace

bool NavGeometryRequest::Accepts(const GameObject& object) const {
    if (!object.IsAlive() || !object.activeInHierarchy()) return false;
    if (object.layer < 0 || object.layer > 31) return false;
    if ((layerMask & (1u << unsigned(object.layer))) == 0) return false;
    if (root && !object.transform().IsChildOf(*root)) return false;  // IsChildOf counts the root itself
    return true;
}

int NavGeometryProviders::Add(Provider provider) {
    Registry& r = TheRegistry();
    int id = r.nextId++;
    r.providers[id] = std::move(provider);
    return id;
}

void NavGeometryProviders::Remove(int id) {
    TheRegistry().providers.erase(id);
}

void NavGeometryProviders::CollectAll(const NavGeometryRequest& request, NavGeometry& out) {
    // Copy: a provider may add or remove providers.
    auto providers = TheRegistry().providers;
    for (auto& [id, provider] : providers)
        if (provider) provider(request, out);
}

}  // namespace engine
