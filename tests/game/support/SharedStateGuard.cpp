// Every game test starts from the same shared state and leaves it as it found it, whatever
// the order the tests run in. The guard is a listener of the test runner, so no test can
// forget it: it takes the pristine state once before the first test and puts it back after
// each test (after the fixture's tear-down), in place (objects that hold a reference to a configuration asset keep it).
//
// What it covers: the configuration assets, the save record and the data and assets
// folders, the touch and key state, the screen size and the UI query of the input layer,
// the game's options and language override, the content tables, the localisation tables,
// the random source and the few statics the game keeps outside its objects.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/data/Assets.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "src/content/ContentSingleton.h"
#include "src/core/GameOptionsStore.h"
#include "src/core/GameplayEvents.h"
#include "src/core/config/Configs.h"
#include "src/core/storage/Storage.h"
#include "src/game/SceneService.h"
#include "src/game/localisation/LocalisationSingleton.h"
#include "src/mechanics/minigames/SoundHit.h"
#include "src/platform/device/SystemLanguage.h"
#include "src/player/sausage/PlayerController.h"
#include "src/ui/debug/DebugUI.h"
#include "src/ui/debug/StartLabel.h"

namespace testing_support {
namespace {

/// One configuration asset: the object it holds and that object's values before any test.
template <class T>
class PristineConfig {
public:
    explicit PristineConfig(ConfigContainer<T>& container)
        : _container(container), _object(container.Held() ? container.Held() : Load(container)),
          _values(*_object) {}

    /// The container holds its first object again, with the values it had before any test.
    void Restore() {
        _container.Set(_object);
        *_object = _values;
    }

private:
    static std::shared_ptr<T> Load(ConfigContainer<T>& container) {
        container.Get();
        return container.Held();
    }
    ConfigContainer<T>& _container;
    std::shared_ptr<T> _object;
    T _values;
};

struct Pristine {
    Pristine()
        : assetsRoot(FORKFALL_ASSETS_DIR),
          dataPath(engine::Paths::persistentDataPath()),
          screenWidth(engine::Screen::width()),
          screenHeight(engine::Screen::height()),
          screenDpi(engine::Screen::dpi()),
          overUI(engine::Input::OverUIQuery()),
          options(GameOptionsStore::Get()),
          language(SystemLanguage::Override()),
          loaded3DScheme(GameManagement::SceneService::Loaded3DSchemeIndex),
          game((engine::Assets::SetRoot(assetsRoot), Configs::Game)),
          shop(Configs::Shop),
          remote(Configs::Remote),
          ui(Configs::UI) {}

    void Restore() {
        engine::Assets::SetRoot(assetsRoot);
        engine::Assets::UnpinAll();
        engine::Paths::SetPersistentDataPath(dataPath);
        game.Restore();
        shop.Restore();
        remote.Restore();
        ui.Restore();
        Tavro::Storage::Storage::Reset();
        ContentSingleton::Reset();
        Tavro::Localisation::LocalisationSingleton::Reset();
        engine::Input::Reset();
        engine::Input::SetOverUIQuery(overUI);
        engine::Screen::SetSize(screenWidth, screenHeight);
        engine::Screen::SetDpi(screenDpi);
        engine::ui::Text::SetFontOverride(nullptr);
        GameOptionsStore::Set(options);
        SystemLanguage::SetOverride(language);
        GameManagement::SceneService::Loaded3DSchemeIndex = loaded3DScheme;
        PlayerController::SausageSizeChangedByDebug = false;
        DebugUI::SausageSize = 1;
        StartLabel::SceneName.clear();
        SoundHit::time = -1e9f;
        engine::Random::InitState(1);
        GameplayEvents::Clear();  // a test's handlers must not outlive what they point at
    }

    std::string assetsRoot, dataPath;
    int screenWidth, screenHeight;
    float screenDpi;
    std::function<bool(int)> overUI;
    GameOptions options;
    std::string language;
    int loaded3DScheme;
    PristineConfig<GameSettings> game;
    PristineConfig<ShopConfig> shop;
    PristineConfig<Tavro::Remote::RemoteConfig> remote;
    PristineConfig<UISettings> ui;
};

class SharedStateGuard final : public ::testing::EmptyTestEventListener {
    void OnTestProgramStart(const ::testing::UnitTest&) override { _pristine = std::make_unique<Pristine>(); }
    void OnTestEnd(const ::testing::TestInfo&) override { _pristine->Restore(); }
    std::unique_ptr<Pristine> _pristine;
};

[[maybe_unused]] const bool installed = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new SharedStateGuard);
    return true;
}();

}  // namespace
}  // namespace testing_support
