// LocationBackdrop: the furniture far behind the play plane that says which room a level is
// in (kitchen cupboards and a window, a bedroom's bed and lamp, garage shelves and tools, a
// kids' room full of toys). When the level loads it makes the current location's template
// under itself once; the furniture never moves afterwards, so it can be drawn as part of
// the static backdrop.
#pragma once

#include "engine/core/Component.h"
#include "engine/data/FieldsFwd.h"
#include "engine/data/SceneFile.h"
#include "src/game/LevelTypes.h"

class LocationBackdrop final : public engine::Component {
public:
    static constexpr const char* TypeName = "LocationBackdrop";
    void fields(engine::Fields& f);

    /// The template of a location's furniture (empty when it has none).
    const engine::Template& TemplateFor(LocationType location) const;
    /// The location whose furniture stands here (None before Awake).
    LocationType Shown() const { return _shown; }

private:
    void Awake() override;

    engine::Template _kitchen{"templates/backdrop/Kitchen.json"};
    engine::Template _bedroom{"templates/backdrop/Bedroom.json"};
    engine::Template _garage{"templates/backdrop/Garage.json"};
    engine::Template _kidsroom{"templates/backdrop/Kidsroom.json"};
    LocationType _shown = LocationType::None;
};
