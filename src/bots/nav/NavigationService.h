// NavigationService: builds the walking surface of the loaded level on request and removes
// it when the level ends. The surface lives on an object "NavMesh" made in the level's
// scene at the first build after each level start, and collects the geometry on the layers
// of `_layerMask` (NavGeometrySource components: the level's walkable boxes).
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldsFwd.h"
#include "engine/nav/NavMeshSurface.h"
#include "src/core/GameEventsListener.h"
#include "src/core/services/INavigationService.h"


class NavigationService final : public GameEventsListener, public INavigationService {
public:
    static constexpr const char* TypeName = "NavigationService";
    static constexpr const char* SURFACE_OBJECT_NAME = "NavMesh";
    static constexpr const char* DEFAULT_AREA = "Walkable";
    static inline engine::Ref<NavigationService> Instance;

    void fields(engine::Fields& f);

    engine::Event<>& OnBaked() override { return _onBaked; }
    /// Builds (or rebuilds) the level's surface now, then raises OnBaked.
    void Bake() override;
    /// The surface of the current level, or null before the first build.
    engine::NavMeshSurface* Surface() const { return _surface.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void GameDeInitEvent() override;

private:
    engine::Event<> _onBaked;
    int _layerMask = -1;
    engine::Ref<engine::NavMeshSurface> _surface;
};
