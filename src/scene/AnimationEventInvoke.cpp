/*
 * Publishes the event as a data field and `Invoke` as a method callable by name.
 */
#include "src/scene/AnimationEventInvoke.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldCodecs.h"

void AnimationEventInvoke::fields(engine::Fields& f) { f("Event", Event); }

void AnimationEventInvoke::methods(engine::Methods<AnimationEventInvoke>& m) { m("Invoke", &AnimationEventInvoke::Invoke); }
