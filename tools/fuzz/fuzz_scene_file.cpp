// Fuzzes the scene loader together with templates, building the objects: an input is a
// scene document ({"objects": [...]}) whose optional member "files" holds templates, by
// name ("fuzz/A.json": {...}), that its objects (and each other) may copy. The shipped
// templates, materials and effects can be named too ("templates/Sausage.json"). Every
// component type of the game is registered; the objects are built, woken and run for a few
// frames. Any input gives objects or a LoadError, never a crash, a hang or a leak.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/Assets.h"
#include "engine/data/SceneFile.h"
#include "engine/physics/Physics.h"
#include "src/app/GameApp.h"

namespace fs = std::filesystem;

namespace {
constexpr std::size_t kMaxFiles = 8;
constexpr int kFrames = 3;

fs::path& Root() {
    static fs::path root;
    return root;
}

// A fuzz file name: "fuzz/" and up to 24 letters, digits or '_' before ".json", so that a
// written template never lands outside the fuzz folder.
bool FuzzName(const std::string& name) {
    const std::string head = "fuzz/", tail = ".json";
    if (name.size() <= head.size() + tail.size() || name.size() > head.size() + 24 + tail.size()) return false;
    if (name.compare(0, head.size(), head) != 0 || name.compare(name.size() - tail.size(), tail.size(), tail) != 0)
        return false;
    for (std::size_t i = head.size(); i < name.size() - tail.size(); ++i) {
        char c = name[i];
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    }
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetEcho(false);
    // An assets folder of links to the shipped folders, plus a fuzz/ folder of our own.
    char pattern[] = "/tmp/forkfall-fuzz-scene-XXXXXX";
    Root() = mkdtemp(pattern);
    for (const auto& entry : fs::directory_iterator(FORKFALL_ASSETS_DIR))
        fs::create_symlink(entry.path(), Root() / entry.path().filename());
    fs::create_directories(Root() / "fuzz");
    engine::Assets::SetRoot(Root().string());
    RegisterAllComponents();
    std::atexit([] {
        std::error_code ec;
        fs::remove_all(Root(), ec);  // removes the links, never what they point to
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Json doc = engine::Json::parse(data, data + size, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return 0;

    std::vector<fs::path> written;
    if (doc.contains("files")) {
        if (doc["files"].is_object())
            for (auto it = doc["files"].begin(); it != doc["files"].end() && written.size() < kMaxFiles; ++it) {
                if (!FuzzName(it.key())) continue;
                fs::path path = Root() / it.key();
                std::ofstream(path, std::ios::binary)
                    << it.value().dump(-1, ' ', false, engine::Json::error_handler_t::replace);
                written.push_back(path);
            }
        doc.erase("files");
    }

    // Loaded the way the game loads a scene: through the build list, so that a broken file
    // is logged and loads empty, and its objects wake once the whole file is built.
    const fs::path scenePath = Root() / "fuzz" / "scene.json";
    std::ofstream(scenePath, std::ios::binary) << doc.dump(-1, ' ', false, engine::Json::error_handler_t::replace);
    written.push_back(scenePath);
    {
        engine::World world;
        engine::Physics::Attach(world);
        world.SetSceneLoader([](engine::World& w, engine::Scene& s) { engine::SceneFile::Load(w, s); });
        world.SetBuildList({"fuzz/scene.json"});
        world.LoadScene(0);
        for (int i = 0; i < kFrames; ++i) world.Frame(1.0 / 60.0);
    }

    for (const fs::path& path : written) {
        std::error_code ec;
        fs::remove(path, ec);
    }
    return 0;
}
