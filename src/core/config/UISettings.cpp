/*
 * Hands the row template and the three colours to the visitor under fixed keys.
 */
#include "src/core/config/UISettings.h"

#include "engine/data/FieldCodecs.h"

void UISettings::fields(engine::Fields& f) {
    f("LevelRowPrefab", LevelRowPrefab);
    f("ButtonOnColor", ButtonOnColor);
    f("ButtonOffColor", ButtonOffColor);
    f("LevelButtonActiveColor", LevelButtonActiveColor);
}
