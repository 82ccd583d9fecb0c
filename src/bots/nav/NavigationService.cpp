/*
 * Owns the level's navigation surface and offers it to others through Services. Bake creates the
 * surface object on first use, rebuilds it on later calls and announces the result through
 * OnBaked; the end of the game or of this service destroys it.
 */
#include "src/bots/nav/NavigationService.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/FieldCodecs.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSurface.h"
#include "src/core/Debug.h"
#include "src/core/Services.h"

void NavigationService::Awake() {
    GameEventsListener::Awake();
    Instance = this;
    Services::Register<INavigationService>(this);
}

void NavigationService::OnDestroy() {
    GameEventsListener::OnDestroy();
    if (_surface) engine::Object::Destroy(&_surface->gameObject());
}

void NavigationService::Bake() {
    if (!_surface) {
        // Made in the active scene (the level), so it also goes when the level is unloaded.
        engine::World* world = engine::World::Current();
        if (!world) return;
        engine::GameObject* object = world->CreateObject(SURFACE_OBJECT_NAME);
        engine::NavMeshSurface* surface = object->AddComponent<engine::NavMeshSurface>();
        surface->SetBuildOnStart(false);
        surface->SetLayerMask(std::uint32_t(_layerMask));
        const int area = engine::NavMesh::GetAreaFromName(DEFAULT_AREA);
        // An unknown area name gives a negative index, replaced here by area 0.
        surface->SetDefaultArea(area < 0 ? 0 : area);
        _surface = surface;
    }
    _surface->BuildNavMesh();
    if (!_surface->hasData()) Debug::LogWarning("NavigationService: the level has nothing to walk on");
    // Raised even when the surface came out empty, so listeners waiting for the bake are still
    // released.
    _onBaked.Raise();
}

void NavigationService::GameDeInitEvent() {
    if (_surface) engine::Object::Destroy(&_surface->gameObject());
    // An empty reference makes the next Bake create a new surface object.
    _surface.Reset();
}

void NavigationService::fields(engine::Fields& f) { f("_layerMask", _layerMask); }
