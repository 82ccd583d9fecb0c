/*
 * Names the six settings of a reward flight for the engine's field system.
 */
#include "src/ui/RewardItemSettings.h"

#include "engine/data/FieldCodecs.h"

void RewardItemSettings::fields(engine::Fields& f) {
    f("Icon", Icon)("SpawnArea", SpawnArea)("MoveCurve", MoveCurve)("ScaleCurve", ScaleCurve);
    f("Delay", Delay)("Duration", Duration);
}
