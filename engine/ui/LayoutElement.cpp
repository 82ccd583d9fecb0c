/*
 * Maps LayoutElement's members to named fields, splitting each size pair into width (index 0) and
 * height (index 1).
 */
#include "engine/ui/LayoutElement.h"

#include "engine/data/FieldCodecs.h"

void engine::ui::LayoutElement::fields(engine::Fields& f) {
    f("ignoreLayout", _ignoreLayout)("minWidth", _min[0])("minHeight", _min[1]);
    f("preferredWidth", _preferred[0])("preferredHeight", _preferred[1]);
    f("flexibleWidth", _flexible[0])("flexibleHeight", _flexible[1])("layoutPriority", _priority);
}
