/*
 * Hands the fields shared by catalogue entries to the visitor; the derived entry types call this
 * first.
 */
#include "src/content/BaseContent.h"

#include "engine/data/FieldCodecs.h"

void BaseContent::fields(engine::Fields& f) {
    f("Name", Name);
    f("Id", Id);
    f("HasIcon", HasIcon);
    f("Icon", Icon);
}
