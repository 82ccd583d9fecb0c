/*
 * Names the shot's settings as fields; the activation stamp is left out, as OnEnable assigns it at
 * run time.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/data/FieldCodecs.h"

void engine::VirtualCamera::fields(engine::Fields& f) {
    f("priority", priority)("follow", follow)("followOffset", followOffset);
    f("orthographicSize", orthographicSize)("fieldOfView", fieldOfView);
    f("amplitudeGain", amplitudeGain)("frequencyGain", frequencyGain);
}
