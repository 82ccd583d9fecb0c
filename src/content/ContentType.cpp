/*
 * Describes a shop category as the shared entry fields plus its title's localisation id.
 */
#include "src/content/ContentType.h"

#include "engine/data/FieldCodecs.h"

void ContentType::fields(engine::Fields& f) {
    BaseContent::fields(f);
    f("LocaleId", LocaleId);
}
