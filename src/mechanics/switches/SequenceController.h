// SequenceController: fires OnActivated once when every listed SequenceObject is active.
// With _order an object may only become active after the one before it in the list; with
// _resetOnFail an activation out of order switches the whole list off.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldsFwd.h"
#include "engine/data/SceneEvent.h"
#include "src/mechanics/switches/SequenceObject.h"

namespace GameManagement {

class SequenceController final : public engine::Component {
public:
    static constexpr const char* TypeName = "SequenceController";
    void fields(engine::Fields& f);

    /// The answer to an object's OnActivate: may `obj` become active now?
    bool OnSequenceObjectActivate(SequenceObject& obj);
    bool Activated() const { return _activated; }

    engine::SceneEvent<> OnActivated;

private:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    std::vector<engine::Ref<SequenceObject>> _sequence;
    bool _order = false;
    bool _resetOnFail = false;
    bool _activated = false;
};

}  // namespace GameManagement

using GameManagement::SequenceController;
