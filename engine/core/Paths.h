// Folders of the run: the persistent data folder (saves, logs of the publisher SDK).
#pragma once

#include <string>

namespace engine {

class Paths {
public:
    /// The folder where the game keeps the player's files (created at start-up).
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(std::string path);
};

}  // namespace engine
