/*
 * Keeps the persistent data folder in one string, which is "." until SetPersistentDataPath
 * replaces it.
 */
#include "engine/core/Paths.h"

namespace engine {

namespace {
std::string& DataPath() {
    static std::string path = ".";
    return path;
}
}  // namespace

const std::string& Paths::persistentDataPath() { return DataPath(); }
void Paths::SetPersistentDataPath(std::string path) { DataPath() = std::move(path); }

}  // namespace engine
