/*
 * Turns command-line options into a configured run of the game. AddTo binds the flags to a
 * GameOptions; RunGame then registers component types, publishes the options to the game's global
 * stores, builds the Application and hands it startup hooks and callbacks before Run takes over.
 * The order matters: types and options come first, hooks must be added before Run, and audio and
 * haptics close only after the Application is gone. The exit code also reports whether progress
 * was saved.
 */
#include "src/app/GameApp.h"
#include "src/core/storage/LevelJump.h"

#include <CLI/CLI.hpp>

#include "engine/anim/AnimComponents.h"
#include "engine/app/Application.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioComponents.h"
#include "engine/camera/CameraBrain.h"
#include "engine/nav/NavComponents.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/SdlPlatform.h"
#include "engine/ui/UiComponents.h"
#include "src/bonus/BonusComponents.h"
#include "src/bots/BotsComponents.h"
#include "src/core/Bootstrap.h"
#include "src/core/CoreComponents.h"
#include "src/core/GameOptionsStore.h"
#include "src/core/ReplayContext.h"
#include "src/core/storage/Storage.h"
#include "src/game/GameComponents.h"
#include "src/mechanics/MechanicsComponents.h"
#include "src/platform/PlatformComponents.h"
#include "src/platform/device/SystemLanguage.h"
#include "src/platform/haptics/Haptics.h"
#include "src/player/PlayerComponents.h"
#include "src/shop/ShopComponents.h"
#include "src/ui/UiScreens.h"
#include "src/core/config/Configs.h"

#include "src/ui/tutorial/TutorialComponents.h"
#include "src/scene/SceneComponents.h"
#include "src/game/levels/LevelSolutions.h"
#include "src/game/levels/watch/LevelWatcher.h"

std::string DefaultSolutionsDir() { return LevelSolutions::DefaultFolder(); }

// CLI11 keeps references to these members and fills them while parsing, so this object must stay
// alive and in place until the parse is done.
void GameOptions::AddTo(CLI::App& cli) {
    cli.add_option("--remote-config", remoteConfigDir, "Folder of the remote configuration texts");
    cli.add_option("--level", level, "Start with this saved level number (written to the save)")
        ->check(CLI::PositiveNumber);
    cli.add_option("--lang", lang, "Language code to use in place of the system's (ja, de, zh-Hant...)");
    // Any other word is rejected while parsing, so later code only meets these three or the
    // member's initial value.
    cli.add_option("--ads", ads,
                   "Adverts of the offline SDK: always (watched to the end), never (none available), "
                   "skip (closed early)")
        ->check(CLI::IsMember({"always", "never", "skip"}));
    cli.add_flag("--debug", debug, "Debug build behaviour for this run: the debug panel (five fingers or D) and simulated adverts");
    cli.add_flag("--watch", watch,
                 "Rebuild the level whenever its scene file or a template it uses changes on disk "
                 "(for level authors; a broken file is shown on screen and the last good version kept)");
    cli.add_flag("--solve", solve, "Play the solution replay of the level the saved level number selects");
    LevelSolutions::AddOption(cli, solutionsDir);
}

void RegisterAllComponents() {
    // The engine's layers, then the game's folders, each registering its own types.
    engine::RegisterCameraComponents();
    engine::RegisterAudioComponents();
    engine::RegisterNavComponents();
    engine::RegisterPhysicsComponents();
    engine::RegisterRenderComponents();
    engine::RegisterAnimComponents();
    engine::RegisterUiComponents();
    RegisterCoreComponents();
    RegisterGameComponents();
    RegisterPlatformComponents();
    RegisterPlayerComponents();
    RegisterMechanicsComponents();
    RegisterShopComponents();
    RegisterBonusComponents();
    RegisterBotsComponents();
    RegisterUiScreenComponents();
    RegisterTutorialComponents();
    RegisterSceneComponents();
}

int RunGame(const engine::AppOptions& options, const GameOptions& game) {
    RegisterAllComponents();
    GameOptionsStore::Set(game);
    SystemLanguage::SetOverride(game.lang);
    Haptics::EnableController(!options.headless);  // headless runs never touch a controller
    // Declared outside the block so that the result outlives the Application, which is destroyed
    // at the block's closing brace.
    int code = 0;
    {
        engine::Application app(options);
        app.SetPlatform(engine::MakePlatform(options));
        engine::Physics::Attach(app.world());
        engine::Audio::Open(options.headless ? engine::AudioOutput::Null : engine::AudioOutput::Device);
        Tavro::Storage::Storage::Reset();  // the record of this run's data folder
        // A level below 1 leaves the saved progress as it is.
        if (game.level >= 1) {
            // Written before boot, so the run plays that level as if it had been saved.
            Tavro::Storage::SaveJumpToLevel(game.level);
        }
        // Before the services and screens are made, so that they see the flag.
        if (game.debug) app.AddStartupHook([] { Configs::Game.Get().IsDebug = true; });
        // Added after the debug hook, which has to set its flag before this one builds anything
        // that reads it.
        app.AddStartupHook(&RuntimeInit::Init);
        if (game.watch) app.AddStartupHook([] { LevelWatcher::Create(); });
        // Evaluated when the summary is asked for, not here, so it shows the level reached: level
        // 7 with a failed save gives "level=7 save=failed".
        app.SetSummary([] {
            // A run whose progress did not reach the disk says so (and exits non-zero below).
            return "level=" + std::to_string(Tavro::Storage::Storage::Data().Level) +
                   (Tavro::Storage::Storage::LastSaveFailed() ? " save=failed" : "");
        });
        // Captures both parameters by reference; they belong to the caller and outlast the
        // Application, which lives only inside this block. The saved level is read at the time of
        // the call.
        app.SetRecordContext([&options, &game] {
            return MakeReplayHeader(options, game, Tavro::Storage::Storage::Data().Level).context;
        });
        code = app.Run();
        // Only a successful result is replaced: 0 with a failed save becomes
        // SAVE_FAILED_EXIT_CODE, while a non-zero code from Run is kept, so the first failure
        // stays visible.
        if (code == 0 && Tavro::Storage::Storage::LastSaveFailed()) code = SAVE_FAILED_EXIT_CODE;
    }
    // Runs once the Application and its world have been destroyed, so nothing they own can still
    // be using the audio output.
    engine::Audio::Close();
    Haptics::Shutdown();
    return code;
}
