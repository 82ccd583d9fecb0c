/*
 * Builds game objects, attaches their components, and walks or searches the hierarchy. An object
 * owns its components, but parent and child links live in its Transform, so walks up and down go
 * through that. Creation, activation changes and components added through Attach are reported to
 * the current world, if there is one. Destruction here only turns life tokens off, which is why
 * the searches test IsAlive.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

std::uint32_t detail::ConcreteTypeId(const std::type_info& type) {
    static std::unordered_map<std::type_index, std::uint32_t> ids;
    // The size is read before the insertion, so the first type gets 1 and the second 2. A known
    // type keeps its id, since try_emplace leaves an existing entry alone. Id 0 is left to mean
    // "not attached yet".
    auto [it, added] = ids.try_emplace(std::type_index(type), std::uint32_t(ids.size() + 1));
    return it->second;
}

// The Transform is wired up by hand instead of through Attach, so it is the first component and
// World::Attached is not called for it here.
GameObject::GameObject(std::string n) : name(std::move(n)) {
    auto t = std::make_unique<Transform>();
    _transform = t.get();
    t->_gameObject = this;
    t->_typeName = Transform::TypeName;
    t->_isTransform = true;
    t->_concreteTypeId = detail::ConcreteTypeId(typeid(Transform));
    _components.push_back(std::move(t));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Scene* scene) {
    World* w = World::Current();
    return w ? w->CreateObject(std::move(name), scene) : nullptr;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* g = this; g; g = g->Parent())
        if (!g->_activeSelf) return false;
    return true;
}

const GameObject* GameObject::Parent() const {
    Transform* p = _transform->parent();
    return p ? &p->gameObject() : nullptr;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    // The flag changes before the world is told, so activeInHierarchy already gives the new answer
    // inside ActivationChanged.
    _activeSelf = active;
    if (World* w = World::Current()) w->ActivationChanged(*this);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component, const std::string& typeName) {
    Component* raw = component.get();
    Attach(std::move(component), typeName);
    return raw;
}

void GameObject::Attach(std::unique_ptr<Component> c, const std::string& typeName) {
    c->_gameObject = this;
    c->_typeName = typeName;
    // typeid on a reference to a polymorphic object gives its dynamic type, so a derived component
    // passed as a Component still gets its own id.
    const Component& made = *c;
    c->_concreteTypeId = detail::ConcreteTypeId(typeid(made));
    Component* raw = c.get();
    _components.push_back(std::move(c));
    if (World* w = World::Current()) w->Attached(raw);
}

bool GameObject::IsLive(const Component* c) { return c->IsAlive(); }

void GameObject::VisitSubtree(bool includeInactive, const std::function<bool(const GameObject&)>& f) const {
    // Iterative depth first search that keeps child order.
    std::vector<const GameObject*> stack{this};
    while (!stack.empty()) {
        const GameObject* g = stack.back();
        stack.pop_back();
        if (!g->IsAlive()) continue;
        // Skipping an object skips its descendants too, because its children are never pushed.
        if (!includeInactive && !g->activeInHierarchy()) continue;
        if (!f(*g)) return;
        const auto& kids = g->_transform->children();
        // Pushed in reverse because the stack pops the last entry first: children A, B, C go in as
        // C, B, A, and A is visited next.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(&(*it)->gameObject());
    }
}

void GameObject::SetSceneRecursive(Scene* scene) {
    _scene = scene;
    for (Transform* c : _transform->children()) c->gameObject().SetSceneRecursive(scene);
}

// Marks the whole subtree dead at once, components before children. Nothing is freed here, so
// pointers held during the current frame still reach valid memory.
void GameObject::MarkDestroyed() {
    KillToken();
    for (auto& c : _components) c->MarkDestroyed();
    for (Transform* t : _transform->children()) t->gameObject().MarkDestroyed();
}

GameObject* GameObject::Find(std::string_view n) {
    World* w = World::Current();
    if (!w) return nullptr;
    for (GameObject* g : w->AllObjects())
        if (g->IsAlive() && g->activeInHierarchy() && g->name == n) return g;
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    World* w = World::Current();
    if (!w) return nullptr;
    for (GameObject* g : w->AllObjects())
        if (g->IsAlive() && g->activeInHierarchy() && g->_tag == tag) return g;
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    World* w = World::Current();
    if (!w) return out;
    for (GameObject* g : w->AllObjects())
        if (g->IsAlive() && g->activeInHierarchy() && g->_tag == tag) out.push_back(g);
    return out;
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    World* w = World::Current();
    if (!w || !object || !object->IsAlive()) return;
    // A nested object takes its whole hierarchy along, because the move is made on its root.
    Transform& root = object->transform().root();
    GameObject& g = root.gameObject();
    // Leaving the old root list first also makes a repeated call harmless: the root is taken out
    // of the kept scene and added again, not listed twice.
    if (g._scene) std::erase(g._scene->_roots, &g);
    g.SetSceneRecursive(&w->KeptScene());
    w->KeptScene()._roots.push_back(&g);
}

}  // namespace engine
