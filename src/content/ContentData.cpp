/*
 * Describes a catalogue item to the field visitor, shared part first.
 */
#include "src/content/ContentData.h"

#include "engine/data/FieldCodecs.h"

void ContentData::fields(engine::Fields& f) {
    // The base version is hidden, not virtual; without this call Name, Id, HasIcon and Icon would
    // be left out.
    BaseContent::fields(f);
    f("Type", Type);
    f("LevelType", LevelType);
    f("Rating", Rating);
    f("Unlocked", Unlocked);
    f("CostType", CostType);
    f("Cost", Cost);
    f("DataType", DataType);
    f("Prefab", Prefab);
    f("PreviewPrefab", PreviewPrefab);
    f("Number", Number);
    f("Group", Group);
}
