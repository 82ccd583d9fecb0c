// TrailGUID: names a trail (a particle system carried by the sausage, maybe with a ribbon
// under it) by an id, so that level zones can switch "the bubble trail" on and off on
// whichever sausage passes. Play and Stop reach every particle system and ribbon of the
// trail's object and its children.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldsFwd.h"
#include "engine/data/SceneFile.h"
#include "engine/render/ParticleSystem.h"

class TrailGUID final : public engine::Component {
public:
    static constexpr const char* TypeName = "TrailGUID";
    void fields(engine::Fields& f);

    const std::string& GUID() const { return _guid; }
    void SetGUID(std::string guid) { _guid = std::move(guid); }

    /// Starts the trail (children included); a playing trail keeps playing undisturbed.
    void Play();
    /// Stops emitting; what is in flight fades out by itself.
    void Stop();
    /// The trail's own particle system is emitting.
    bool IsPlaying() const;
    /// The trail's particle system (`_particleSystem`, else the one on this object).
    engine::ParticleSystem* System() const;

    /// The id the TrailGUID at the root of a template file carries (empty when none),
    /// read from the file without copying it.
    static std::string IdOf(const engine::Template& trailTemplate);

protected:
    void Awake() override;

private:
    std::string _guid;
    engine::Ref<engine::ParticleSystem> _particleSystem;
};
