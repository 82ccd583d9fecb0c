/*
 * Books the removal of its whole object once, in Awake, using DestroyTime as it stands then.
 */
#include "src/mechanics/minigames/DestroyAfterTime.h"

#include "engine/core/GameObject.h"
#include "engine/data/FieldCodecs.h"

void DestroyAfterTime::Awake() { engine::Object::Destroy(&gameObject(), DestroyTime); }

void DestroyAfterTime::fields(engine::Fields& f) { f("DestroyTime", DestroyTime); }
