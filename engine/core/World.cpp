#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
World* g_current = nullptr;
const std::string kNoPath;
}  // namespace

World::World() : _keptScene(std::make_unique<Scene>()), _previous(g_current) {
    _keptScene->name = "DontDestroyOnLoad";
    _keptScene->isLoaded = true;
    g_current = this;
    Time::State() = TimeState{};
}

World::~World() {
    // Everything is destroyed the ordinary way (OnDisable, OnDestroy), so that objects
    // take their handlers off static notification lists.
    _routines.StopAll();
    for (auto& g : _objects)
        if (!g->transform().parent()) Destroy(g.get());
    Sweep();
    _components.clear();
    _componentTypeIds.clear();
    PhaseListsStale();
    _objects.clear();
    _systems.clear();
    // Owned systems go last, newest first: components may call them while being freed.
    while (!_ownedSystems.empty()) _ownedSystems.pop_back();
    g_current = _previous;
}

World* World::Current() { return g_current; }

// ---- Build list and scenes ------------------------------------------------------------

void World::SetBuildList(std::vector<std::string> scenePaths) { _buildList = std::move(scenePaths); }

const std::string& World::ScenePath(int buildIndex) const {
    if (buildIndex < 0 || buildIndex >= int(_buildList.size())) return kNoPath;
    return _buildList[std::size_t(buildIndex)];
}

Scene* World::CreateScene(const std::string& name) {
    auto s = std::make_unique<Scene>();
    s->name = name;
    s->isLoaded = true;
    Scene* raw = s.get();
    _scenes.push_back(std::move(s));
    if (!_active) _active = raw;
    return raw;
}

Scene* World::LoadInto(int buildIndex) {
    const std::string& path = ScenePath(buildIndex);
    if (path.empty()) {
        Log::Error("scene " + std::to_string(buildIndex) + " is not in the build list");
        return nullptr;
    }
    auto s = std::make_unique<Scene>();
    s->buildIndex = buildIndex;
    s->path = path;
    auto slash = path.find_last_of('/');
    auto dot = path.find_last_of('.');
    s->name = path.substr(slash == std::string::npos ? 0 : slash + 1,
                          dot == std::string::npos || (slash != std::string::npos && dot < slash)
                              ? std::string::npos
                              : dot - (slash == std::string::npos ? 0 : slash + 1));
    Scene* raw = s.get();
    _scenes.push_back(std::move(s));
    BeginBatch();
    try {
        if (_loader) _loader(*this, *raw);
    } catch (const std::exception& e) {
        // A broken scene file loads as an empty scene so that the game goes on.
        Log::Error(std::string("scene ") + std::to_string(buildIndex) + " failed to load: " + e.what());
        raw->loadError = e.what();
        for (GameObject* g : std::vector<GameObject*>(raw->_roots)) Destroy(g);
    }
    raw->isLoaded = true;
    if (!_active) _active = raw;
    EndBatch();
    Log::Info("Scene loaded: " + raw->name + " (" + std::to_string(buildIndex) + ")");
    sceneLoaded.Raise(raw);
    return raw;
}

Scene* World::LoadScene(int buildIndex) { return LoadInto(buildIndex); }

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(int buildIndex) {
    if (ScenePath(buildIndex).empty()) return nullptr;
    auto op = std::make_shared<AsyncOperation>();
    _pendingOps.push_back({true, buildIndex, op});
    return op;
}

std::shared_ptr<AsyncOperation> World::UnloadSceneAsync(int buildIndex) {
    Scene* s = GetSceneByBuildIndex(buildIndex);
    if (!s || s->_unloading) return nullptr;
    s->_unloading = true;
    auto op = std::make_shared<AsyncOperation>();
    _pendingOps.push_back({false, buildIndex, op});
    return op;
}

void World::ProcessSceneOperations() {
    if (_pendingOps.empty()) return;
    auto ops = std::move(_pendingOps);
    _pendingOps.clear();
    for (PendingOp& p : ops) {
        if (p.load) {
            LoadInto(p.buildIndex);
        } else if (Scene* s = GetSceneByBuildIndex(p.buildIndex)) {
            Unload(s);
        }
        p.op->progress = 1;
        p.op->isDone = true;
    }
}

void World::Unload(Scene* scene) {
    for (GameObject* g : std::vector<GameObject*>(scene->_roots)) Destroy(g);
    // The objects' OnDisable and OnDestroy run now, as the scene goes.
    Sweep();
    scene->isLoaded = false;
    Log::Info("Scene unloaded: " + scene->name + " (" + std::to_string(scene->buildIndex) + ")");
    sceneUnloaded.Raise(scene);
    auto it = std::find_if(_scenes.begin(), _scenes.end(), [&](auto& s) { return s.get() == scene; });
    std::unique_ptr<Scene> keep;
    if (it != _scenes.end()) {
        keep = std::move(*it);
        _scenes.erase(it);
    }
    if (_active == scene) {
        Scene* next = _scenes.empty() ? nullptr : _scenes.front().get();
        _active = next;
        activeSceneChanged.Raise(scene, next);
    }
}

bool World::SetActiveScene(Scene* scene) {
    if (!scene || !scene->isLoaded || scene == _keptScene.get()) return false;
    if (scene == _active) return true;
    Scene* old = _active;
    _active = scene;
    activeSceneChanged.Raise(old, scene);
    return true;
}

Scene* World::GetSceneByBuildIndex(int buildIndex) const {
    for (auto& s : _scenes)
        if (s->buildIndex == buildIndex && buildIndex >= 0 && s->isLoaded) return s.get();
    return nullptr;
}

std::vector<Scene*> World::LoadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : _scenes)
        if (s->isLoaded) out.push_back(s.get());
    return out;
}

// ---- Objects --------------------------------------------------------------------------

GameObject* World::CreateObject(std::string name, Scene* scene) {
    if (!scene) scene = _active ? _active : CreateScene("Untitled");
    auto g = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* raw = g.get();
    raw->_scene = scene;
    scene->_roots.push_back(raw);
    _objects.push_back(std::move(g));
    return raw;
}

std::vector<GameObject*> World::AllObjects() const {
    std::vector<GameObject*> out;
    out.reserve(_objects.size());
    for (auto& g : _objects) out.push_back(g.get());
    return out;
}

void World::Destroy(Object* object) {
    if (!object || !object->IsAlive()) return;
    if (auto* t = dynamic_cast<Transform*>(object)) object = &t->gameObject();  // a transform goes with its object
    object->MarkDestroyed();
    _destroyQueue.push_back(object);
}

void World::Destroy(Object* object, float delaySeconds) {
    if (!object || !object->IsAlive()) return;
    if (delaySeconds <= 0) return Destroy(object);
    _timedDestroys.push_back({object->Life(), object, Time::State().time + delaySeconds});
}

void World::BeginBatch() { ++_batchDepth; }

void World::EndBatch() {
    if (--_batchDepth > 0) return;
    _batchDepth = 0;
    auto pending = std::move(_batchPending);
    _batchPending.clear();
    for (Component* c : pending) {
        if (c->IsAlive() && c->gameObject().activeInHierarchy()) Activate(*c);
    }
}

const std::vector<Component*>& World::ComponentsOfType(const void* key, TypeTest isOfType) {
    TypeList& list = _typeLists[key];
    if (list.version != _componentsVersion) {
        list.items.clear();
        // Whether a component is a T depends on its concrete type only: asked once a type.
        for (std::size_t i = 0; i < _components.size(); ++i) {
            const std::uint32_t id = _componentTypeIds[i];
            bool is;
            if (id == 0) {
                is = isOfType(_components[i]);
            } else {
                if (id >= list.isOfType.size()) list.isOfType.resize(id + 1, -1);
                std::int8_t& known = list.isOfType[id];
                if (known < 0) known = isOfType(_components[i]) ? 1 : 0;
                is = known == 1;
            }
            if (is) list.items.push_back(_components[i]);
        }
        list.version = _componentsVersion;
    }
    return list.items;
}

void World::Attached(Component* c) {
    _components.push_back(c);
    _componentTypeIds.push_back(c->concreteTypeId());
    PhaseListsStale();
    if (_batchDepth > 0) {
        _batchPending.push_back(c);
        return;
    }
    if (c->gameObject().activeInHierarchy()) Activate(*c);
}

void World::Activate(Component& c) {
    if (!c.IsAlive() || c._isTransform) return;
    if (_batchDepth > 0 && std::find(_batchPending.begin(), _batchPending.end(), &c) != _batchPending.end())
        return;
    if (!c._awoken) {
        c._awoken = true;
        c.Awake();
    }
    if (c.IsAlive() && c._enabled && !c._enabledCalled && c.gameObject().activeInHierarchy()) {
        c._enabledCalled = true;
        RunnableListsStale(c._started);
        if (!c._started) _startsPending = true;
        c.OnEnable();
    }
}

void World::Deactivate(Component& c) {
    if (c._enabledCalled) {
        c._enabledCalled = false;
        RunnableListsStale(false);
        c.OnDisable();
    }
}

void World::SetActivationRecursive(GameObject& g) {
    bool active = g.activeInHierarchy();
    // Copy: handlers may add components or children.
    std::vector<Component*> comps;
    for (auto& c : g._components) comps.push_back(c.get());
    for (Component* c : comps) {
        if (active) {
            Activate(*c);
        } else {
            Deactivate(*c);
            _routines.StopAllOf(c);
        }
    }
    for (Transform* child : std::vector<Transform*>(g.transform().children()))
        SetActivationRecursive(child->gameObject());
}

void World::ActivationChanged(GameObject& g) {
    if (!g.IsAlive()) return;
    SetActivationRecursive(g);
}

void World::EnabledChanged(Component& c) {
    if (!c.IsAlive() || c._isTransform) return;
    if (c._enabled) {
        if (c.gameObject().activeInHierarchy()) Activate(c);
    } else {
        Deactivate(c);
    }
}

void World::DestroyNow(Component* c) {
    if (c->_destroyQueued) return;
    c->_destroyQueued = true;
    Deactivate(*c);
    if (c->_awoken) c->OnDestroy();
    _routines.StopAllOf(c);
}

void World::DestroyNow(GameObject* g) {
    if (g->_destroyQueued) return;
    g->_destroyQueued = true;
    for (auto& c : g->_components) DestroyNow(c.get());
    for (Transform* child : std::vector<Transform*>(g->transform().children())) DestroyNow(&child->gameObject());
}

void World::Sweep() {
    if (_destroyQueue.empty()) return;
    // OnDisable/OnDestroy may destroy more; run until nothing is left.
    while (!_destroyQueue.empty()) {
        auto queue = std::move(_destroyQueue);
        _destroyQueue.clear();
        for (Object* o : queue) {
            if (auto* g = dynamic_cast<GameObject*>(o)) DestroyNow(g);
            else if (auto* c = dynamic_cast<Component*>(o)) DestroyNow(c);
        }
    }
    _routines.Tick(RoutineScheduler::Phase(0));  // prunes stopped routines (a phase nothing waits on)

    // Detach destroyed objects from their parents and scenes, then free them.
    for (auto& g : _objects) {
        if (!g->_destroyQueued) continue;
        Transform& t = g->transform();
        if (t._parent && !t._parent->gameObject()._destroyQueued) std::erase(t._parent->_children, &t);
        else if (!t._parent && g->_scene) std::erase(g->_scene->_roots, g.get());
    }
    {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < _components.size(); ++i) {
            Component* c = _components[i];
            if (c->_destroyQueued || c->gameObject()._destroyQueued) continue;
            _components[kept] = c;
            _componentTypeIds[kept] = _componentTypeIds[i];
            ++kept;
        }
        _components.resize(kept);
        _componentTypeIds.resize(kept);
    }
    PhaseListsStale();
    for (auto& g : _objects) {
        if (g->_destroyQueued) continue;
        std::erase_if(g->_components, [](auto& c) { return c->_destroyQueued; });
    }
    std::erase_if(_objects, [](auto& g) { return g->_destroyQueued; });
}

// ---- Frame ----------------------------------------------------------------------------

void World::AddSystem(WorldSystem* system) {
    if (std::find(_systems.begin(), _systems.end(), system) == _systems.end()) _systems.push_back(system);
}

void World::RemoveSystem(WorldSystem* system) { std::erase(_systems, system); }

template <class F>
void World::ForEachRunnable(int phase, F&& f) {
    const std::uint8_t idle = std::uint8_t(1u << phase);
    PhaseList& list = _phaseLists[phase];
    if (list.stale) {
        list.items.clear();
        for (Component* c : _components)
            if (!c->_isTransform && !(c->_idlePhases & idle)) list.items.push_back(c);
        list.stale = false;
        list.runnableStale = true;
    }
    auto runnable = [](const Component* c) { return c->_started && c->_enabledCalled && c->IsAlive(); };
    if (list.runnableStale) {
        list.runnable.clear();
        for (std::size_t i = 0; i < list.items.size(); ++i)
            if (runnable(list.items[i])) list.runnable.push_back(std::uint32_t(i));
        list.runnableStale = false;
    }
    // Snapshots: components added during the pass wait for the next frame, as they are
    // only in _components (and the lists are rebuilt from it before the next pass).
    const std::vector<Component*>& items = list.items;
    const std::vector<std::uint32_t>& order = list.runnable;
    _runnableGrew = false;
    for (std::uint32_t i : order) {
        Component* c = items[i];
        if (!runnable(c)) continue;
        f(*c);
        if (c->_idlePhases & idle) list.stale = true;  // its type has no such method: drop it
        if (_runnableGrew) {
            // A sleeping component later in the order may run in this very pass now: the
            // rest of the pass tests every item, as the full walk always did.
            for (std::size_t j = i + 1, n = items.size(); j < n; ++j) {
                Component* d = items[j];
                if (!runnable(d)) continue;
                f(*d);
                if (d->_idlePhases & idle) list.stale = true;
            }
            break;
        }
    }
}

void World::RunStarts() {
    // Only a component enabled for the first time waits for its Start: most frames none does.
    if (!_startsPending) return;
    _startsPending = false;
    std::size_t n = _components.size();
    for (std::size_t i = 0; i < n && i < _components.size(); ++i) {
        Component* c = _components[i];
        if (c->_isTransform || c->_started || !c->_enabledCalled || !c->IsAlive()) continue;
        c->_started = true;
        RunnableListsStale(false);
        c->Start();
    }
}

void World::RunFixedSteps() {
    TimeState& t = Time::State();
    int steps = 0;
    while (t.fixedTime + t.fixedDeltaTime <= t.time + 1e-9) {
        if (steps == t.maxStepsPerFrame) {
            t.fixedTime = t.time;  // too far behind: drop the rest rather than spiral
            break;
        }
        ++steps;
        t.fixedTime += t.fixedDeltaTime;
        ++t.fixedStepCount;
        t.inFixedTimeStep = true;
        ForEachRunnable(0, [](Component& c) { c.FixedUpdate(); });
        for (WorldSystem* s : std::vector<WorldSystem*>(_systems)) s->FixedStep(float(t.fixedDeltaTime));
        for (WorldSystem* s : std::vector<WorldSystem*>(_systems)) s->AfterFixedStep();
        _routines.Tick(RoutineScheduler::AfterFixedStep);
        t.inFixedTimeStep = false;
    }
}

void World::Frame(double realDelta) {
    TimeState& t = Time::State();
    t.unscaledDeltaTime = std::min(realDelta, t.maximumDeltaTime);
    t.deltaTime = t.unscaledDeltaTime * t.timeScale;
    t.time += t.deltaTime;
    t.unscaledTime += t.unscaledDeltaTime;
    t.realtimeSinceStartup += realDelta;
    ++t.frameCount;

    ProcessSceneOperations();
    RunStarts();
    RunFixedSteps();
    RunStarts();
    ForEachRunnable(1, [](Component& c) { c.Update(); });
    _routines.Tick(RoutineScheduler::AfterUpdate);

    for (std::size_t i = 0; i < _timedDestroys.size();) {
        TimedDestroy& d = _timedDestroys[i];
        if (!d.life->alive) {
            _timedDestroys.erase(_timedDestroys.begin() + std::ptrdiff_t(i));
        } else if (t.time >= d.at) {
            Object* o = d.object;
            _timedDestroys.erase(_timedDestroys.begin() + std::ptrdiff_t(i));
            Destroy(o);
        } else {
            ++i;
        }
    }

    ForEachRunnable(2, [](Component& c) { c.LateUpdate(); });
    for (WorldSystem* s : std::vector<WorldSystem*>(_systems)) s->Render();
    _routines.Tick(RoutineScheduler::AfterRender);
    Sweep();
}

}  // namespace engine
