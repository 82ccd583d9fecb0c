// TrailReceiver: on the sausage. When created it makes its own copy of every trail of
// GameSettings.Trails under TrailContainer; level zones then play and stop them by id.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldsFwd.h"
#include "src/player/effects/TrailGUID.h"

class TrailReceiver final : public engine::Component {
public:
    static constexpr const char* TypeName = "TrailReceiver";
    void fields(engine::Fields& f);

    engine::Ref<engine::Transform> TrailContainer;  // where the copies go (unset: this object)

    /// Plays the first own trail with `trail`'s id; nothing when there is none.
    void PlayTrail(const TrailGUID& trail) { PlayTrail(trail.GUID()); }
    /// Stops the first own trail with `trail`'s id; nothing when there is none.
    void StopTrail(const TrailGUID& trail) { StopTrail(trail.GUID()); }
    void PlayTrail(const std::string& guid);
    void StopTrail(const std::string& guid);
    /// The sausage's own trail copies, in GameSettings.Trails order.
    std::vector<TrailGUID*> GetLocalTrails() const;

protected:
    void Awake() override;

private:
    TrailGUID* Find(const std::string& guid) const;

    std::vector<engine::Ref<TrailGUID>> _trails;
};
