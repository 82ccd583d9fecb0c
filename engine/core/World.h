// World: the running game. Owns every scene and object, runs the frame in its fixed order
// and the routines, and loads scenes from the build list.
//
// A frame: advance the clocks; finish pending scene loads and unloads; Start for new
// components; physics steps (FixedUpdate, the step, contact callbacks, physics-step
// routines) as many as game time requires; Update; routines; LateUpdate; rendering;
// end-of-frame routines; destruction of everything destroyed during the frame.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

namespace engine {

class GameObject;
class Component;

/// A module that takes part in the frame (physics, rendering, audio...).
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    /// After every FixedUpdate of a physics step: advance the simulation by `dt`.
    virtual void FixedStep(float /*dt*/) {}
    /// After the step: deliver contacts and triggers.
    virtual void AfterFixedStep() {}
    /// After LateUpdate.
    virtual void Render() {}
    /// Folds this system's state into the run's state hash (rigid bodies do).
    virtual std::uint64_t HashState(std::uint64_t seed) const { return seed; }
};

class World {
public:
    /// Fills `scene` with the objects of the file at `scene.path`; throws on a broken file.
    using SceneLoader = std::function<void(World&, Scene&)>;

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The world being run (the last one constructed and not yet destroyed).
    static World* Current();

    // ---- Build list and scenes --------------------------------------------------------
    void SetBuildList(std::vector<std::string> scenePaths);
    int sceneCountInBuildSettings() const { return int(_buildList.size()); }
    const std::string& ScenePath(int buildIndex) const;
    void SetSceneLoader(SceneLoader loader) { _loader = std::move(loader); }

    /// Loads a scene of the build list at once, beside those already loaded.
    Scene* LoadScene(int buildIndex);
    /// Starts loading a scene beside the loaded ones; it completes at the start of the next
    /// frame. Null when the index is not in the build list.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    /// Starts unloading a loaded scene; null when no scene of that index is loaded.
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(int buildIndex);
    /// An empty scene that is not in the build list (tests, run-time scenes).
    Scene* CreateScene(const std::string& name);

    Scene* GetActiveScene() const { return _active; }
    bool SetActiveScene(Scene* scene);
    Scene* GetSceneByBuildIndex(int buildIndex) const;
    /// Loaded scenes, in load order (the scene of objects kept across loads excluded).
    std::vector<Scene*> LoadedScenes() const;
    int sceneCount() const { return int(LoadedScenes().size()); }
    Scene& KeptScene() { return *_keptScene; }

    Event<Scene*> sceneLoaded;
    Event<Scene*> sceneUnloaded;
    Event<Scene*, Scene*> activeSceneChanged;

    // ---- Objects ----------------------------------------------------------------------
    GameObject* CreateObject(std::string name, Scene* scene = nullptr);
    void Destroy(Object* object);
    void Destroy(Object* object, float delaySeconds);

    /// While a batch is open, new components are not woken; closing it runs Awake and
    /// OnEnable for them in the order they were added (the scene loader uses this so that
    /// every field and reference is set before any Awake).
    void BeginBatch();
    void EndBatch();

    /// Every component, in creation order (destroyed ones are removed at the end of frame).
    const std::vector<Component*>& AllComponents() const { return _components; }
    /// Every game object, in creation order.
    std::vector<GameObject*> AllObjects() const;
    /// The components (in creation order, destroyed ones until the end of frame) that
    /// `isOfType` accepts, remembered under `key` until a component is added or removed:
    /// scene-wide type queries run every frame and would otherwise test every component.
    using TypeTest = bool (*)(Component*);
    /// Changes whenever a component is added or removed.
    std::uint64_t ComponentsVersion() const { return _componentsVersion; }
    const std::vector<Component*>& ComponentsOfType(const void* key, TypeTest isOfType);

    // ---- Frame ------------------------------------------------------------------------
    /// Runs one frame that took `realDelta` seconds of real time.
    void Frame(double realDelta);
    void AddSystem(WorldSystem* system);
    void RemoveSystem(WorldSystem* system);
    /// The system of type T that this world owns, made (and added) on first use; it is
    /// destroyed after every object of the world, so components may use it until the end.
    template <class T>
    T& OwnedSystem() {
        for (auto& s : _ownedSystems)
            if (auto* t = dynamic_cast<T*>(s.get())) return *t;
        auto made = std::make_unique<T>();
        T& ref = *made;
        _ownedSystems.push_back(std::move(made));
        AddSystem(&ref);
        return ref;
    }
    /// The owned system of type T, or null when none was made.
    template <class T>
    T* FindOwnedSystem() const {
        for (auto& s : _ownedSystems)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }
    const std::vector<WorldSystem*>& Systems() const { return _systems; }
    RoutineScheduler& Routines() { return _routines; }

    // Called by GameObject and Component.
    void Attached(Component* c);
    void ActivationChanged(GameObject& g);
    void EnabledChanged(Component& c);

private:
    struct PendingOp {
        bool load;
        int buildIndex;
        std::shared_ptr<AsyncOperation> op;
    };
    struct TimedDestroy {
        std::shared_ptr<LifeToken> life;
        Object* object;
        double at;
    };

    Scene* LoadInto(int buildIndex);
    void Unload(Scene* scene);
    void ProcessSceneOperations();
    void RunStarts();
    void RunFixedSteps();
    template <class F>
    void ForEachRunnable(int phase, F&& f);
    void Activate(Component& c);
    void Deactivate(Component& c);
    void SetActivationRecursive(GameObject& g);
    void Sweep();
    void DestroyNow(GameObject* g);
    void DestroyNow(Component* c);

    std::vector<std::string> _buildList;
    SceneLoader _loader;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::unique_ptr<Scene> _keptScene;
    Scene* _active = nullptr;
    std::vector<PendingOp> _pendingOps;

    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<Component*> _components;
    // Each component's concrete type id, beside it in _components: a type list is made from
    // this dense array, dereferencing only the components it takes.
    std::vector<std::uint32_t> _componentTypeIds;
    // Per phase (FixedUpdate, Update, LateUpdate): the components in creation order that
    // were not found idle in it; rebuilt from _components when stale.
    // `runnable` indexes the items that were started, enabled and alive when it was made, so
    // a pass skips the (many) sleeping ones without touching them.
    struct PhaseList {
        std::vector<Component*> items;
        std::vector<std::uint32_t> runnable;
        bool stale = true;
        bool runnableStale = true;
    };
    PhaseList _phaseLists[3];
    struct TypeList {
        std::vector<Component*> items;
        std::uint64_t version = 0;
        std::vector<std::int8_t> isOfType;  // by concrete type id: -1 not asked yet, 0 no, 1 yes
    };
    std::unordered_map<const void*, TypeList> _typeLists;
    std::uint64_t _componentsVersion = 1;  // changes whenever _components does
    bool _startsPending = false;           // some component got its OnEnable and has not started
    void PhaseListsStale() {
        for (PhaseList& l : _phaseLists) l.stale = true;
        ++_componentsVersion;
    }
    // A component started, stopped or came back: the runnable lists are made again.
    void RunnableListsStale(bool grew) {
        for (PhaseList& l : _phaseLists) l.runnableStale = true;
        if (grew) _runnableGrew = true;
    }
    bool _runnableGrew = false;  // a started component was enabled during the current pass
    std::vector<Component*> _batchPending;
    int _batchDepth = 0;
    std::vector<Object*> _destroyQueue;
    std::vector<TimedDestroy> _timedDestroys;
    std::vector<WorldSystem*> _systems;
    std::vector<std::unique_ptr<WorldSystem>> _ownedSystems;
    RoutineScheduler _routines;
    World* _previous = nullptr;
};

}  // namespace engine
