#include "src/game/audio/GameSound.h"

namespace GameSound {

void PlaySound(const std::string& record) {
    if (record.empty()) return;
    Played.Raise(&record);
    // The audio service takes AudioServiceData records; string records cannot reach it yet.
}

}  // namespace GameSound
