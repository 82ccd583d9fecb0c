/*
 * Cuts a string once, on a hazard's touch or a direct call, by switching off child segments and
 * then telling code and scene listeners. The flag is set first, so a listener that calls Tear
 * again changes nothing.
 */
#include "src/mechanics/launchers/BalloonString.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldCodecs.h"
#include "engine/physics/Collider.h"
#include "src/core/config/GameObjectTags.h"

void BalloonString::methods(engine::Methods<BalloonString>& m) { m("Tear", &BalloonString::Tear); }

void BalloonString::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().CompareTag(GameObjectTags::Death)) Tear();
}

void BalloonString::Tear() {
    if (_torn) return;
    _torn = true;
    const auto& segments = transform().children();
    // With five segments and two kept, those at 2, 3 and 4 go.
    for (std::size_t i = 0; i < segments.size(); ++i)
        if (int(i) >= _keptSegments) segments[i]->gameObject().SetActive(false);
    OnTorn.Raise();
    OnTear.Invoke();
}

void BalloonString::fields(engine::Fields& f) { f("_keptSegments", _keptSegments)("OnTear", OnTear); }
