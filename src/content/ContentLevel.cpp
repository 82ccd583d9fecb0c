/*
 * Describes a rarity level as the shared entry fields plus its own two.
 */
#include "src/content/ContentLevel.h"

#include "engine/data/FieldCodecs.h"

void ContentLevel::fields(engine::Fields& f) {
    BaseContent::fields(f);
    f("LocaleId", LocaleId);
    f("Color", Color);
}
