/*
 * Binds the members of the mixer layout to their keys in data assets. A key renamed here no longer
 * matches the data files that already use it.
 */
#include "engine/audio/AudioMixerSettings.h"

#include "engine/data/FieldCodecs.h"

void engine::AudioMixerGroupDef::fields(engine::Fields& f) {
    f("name", name);
    f("parent", parent);
    f("volumeParameter", volumeParameter);
    f("volume", volume);
}

void engine::AudioSnapshotValue::fields(engine::Fields& f) {
    f("parameter", parameter);
    f("value", value);
}

void engine::AudioSnapshotDef::fields(engine::Fields& f) {
    f("name", name);
    f("values", values);
}

void engine::AudioMixerSettings::fields(engine::Fields& f) {
    f("groups", groups);
    f("snapshots", snapshots);
}
