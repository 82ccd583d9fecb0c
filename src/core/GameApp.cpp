/*
 * Binds the game's command line options, fills the component registry and takes one run from
 * set-up to shutdown. RunGame registers the types and publishes the options before it builds the
 * application, then prepares the save and the callbacks before it hands control to Run. The save
 * record in Storage is shared state: the requested level is written there, and the summary and the
 * replay header read it back later. Audio and haptics are closed only after the application is
 * gone.
 */
#include "src/core/GameApp.h"

#include <CLI/CLI.hpp>

#include "engine/app/Application.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioComponents.h"
#include "engine/anim/AnimComponents.h"
#include "engine/nav/NavComponents.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"
#include "engine/render/SdlPlatform.h"
#include "engine/data/ComponentRegistry.h"
#include "src/core/Bootstrap.h"
#include "src/core/GameOptionsStore.h"
#include "src/core/ReplayContext.h"
#include "src/core/storage/Storage.h"
#include "src/game/SceneService.h"
#include "src/game/audio/AudioService.h"
#include "src/game/feedback/FeedbackService.h"
#include "src/game/localisation/LocalisationComponents.h"
#include "src/game/localisation/LocalisationService.h"
#include "src/game/localisation/LocalizationObject.h"
#include "src/game/localisation/TextLabel.h"
#include "src/platform/device/SystemLanguage.h"
#include "src/platform/haptics/Haptics.h"
#include "src/game/ads/AdsService.h"
#include "src/game/analytics/AnalyticsEvents.h"
#include "src/bonus/FortunaController.h"
#include "src/bonus/FortunaGameService.h"
#include "src/bonus/FortuneItem.h"
#include "src/bonus/GiftBoxService.h"
#include "src/shop/ShopService.h"
#include "engine/camera/CameraBrain.h"
#include "src/player/InputService.h"
#include "src/game/GameService.h"
#include "src/player/PlayerClickReceiver.h"
#include "src/player/camera/CameraLook.h"
#include "src/player/camera/ColorSchemesController.h"
#include "src/player/camera/GameCameras.h"
#include "src/player/camera/CameraShaker.h"
#include "src/player/camera/FollowTargetAxis.h"
#include "src/player/camera/GameCameraController.h"
#include "src/player/face/EyeController.h"
#include "src/core/DelayedCall.h"
#include "src/core/config/GameLayers.h"
#include "src/mechanics/challenge/TargetObject.h"
#include "src/mechanics/hazards/DeathObject.h"
#include "src/mechanics/power/PowerSausage.h"
#include "src/mechanics/switches/HookObject.h"
#include "src/mechanics/switches/StarObject.h"
#include "src/mechanics/switches/SwitchMechanics.h"
#include "src/player/fork/ForkController.h"
#include "src/player/fork/WinPlaneController.h"
#include "src/player/sausage/BodyPartController.h"
#include "src/player/sausage/PlayerCollisionDetector.h"
#include "src/player/sausage/PlayerController.h"
#include "src/player/sausage/PlayerTriggerDetector.h"
#include "src/game/levels/CyclicPermutation.h"
#include "src/game/levels/LevelsService.h"
#include "src/game/remote/RemoteService.h"
#include "src/platform/publisher/LocalPublisher.h"
#include "src/ui/UiScreens.h"
#include "src/player/effects/EffectAutoDestroy.h"
#include "src/player/effects/EffectSettings.h"
#include "src/player/effects/EffectsContainer.h"
#include "src/player/effects/TrailGUID.h"
#include "src/player/effects/TrailReceiver.h"
#include "src/player/effects/TrailTrigger.h"

// CLI11 keeps references to these fields and writes them while parsing, so this object must stay
// in place until parsing is done. An option that is not given leaves its field at the default.
void GameOptions::AddTo(CLI::App& cli) {
    cli.add_option("--remote-config", remoteConfigDir, "Folder of the remote configuration texts");
    // The check refuses zero and negative numbers, so -1 can only mean that the option was left
    // out.
    cli.add_option("--level", level, "Start with this saved level number (written to the save)")
        ->check(CLI::PositiveNumber);
    cli.add_option("--lang", lang, "Language code to use in place of the system's (ja, de, zh-Hant...)");
    // Other words are refused at parsing, so an empty string here still means that no mode was
    // chosen on the command line.
    cli.add_option("--ads", ads,
                   "Adverts of the offline SDK: always (watched to the end), never (none available), "
                   "skip (closed early)")
        ->check(CLI::IsMember({"always", "never", "skip"}));
}

void RegisterAllComponents() {
    // A reference to the one shared registry; a copy would lose the registrations at the end of
    // the function.
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<Bootstrap>();
    r.Register<TargetFramerate>();
    r.Register<GameManagement::SceneService>();
    r.Register<InputService>();
    r.Register<GameManagement::GameService>();
    r.Register<PlayerInput::PlayerClickReceiver>();
    r.Register<GameCameras>();
    r.Register<ColorSchemesController>();
    r.Register<GameCameraController>();
    r.Register<CameraShaker>();
    r.Register<CameraLook>();
    r.Register<FollowTargetAxis>();
    r.Register<EyeController>();
    r.Register<PlayerController>();
    r.Register<BodyPartController>();
    r.Register<PlayerCollisionDetector>();
    r.Register<PlayerTriggerDetector>();
    r.Register<ForkController>();
    r.Register<WinPlaneController>();
    r.Register<GameManagement::DeathObject>();
    r.Register<GameManagement::StarObject>();
    r.Register<GameManagement::HookObject>();
    r.Register<TargetObject>();
    r.Register<PowerSausage>();
    r.Register<DelayedCall>();
    // These groups register themselves through functions of their own, without being passed r. A
    // new type that belongs to such a group is best added in its function rather than to this
    // list.
    RegisterSwitchMechanics();
    GameLayers::Register();
    engine::RegisterCameraComponents();
    engine::RegisterAudioComponents();
    engine::RegisterNavComponents();
    engine::RegisterPhysicsComponents();
    engine::RegisterRenderComponents();
    engine::RegisterAnimComponents();
    engine::RegisterUiComponents();
    r.Register<GameManagement::RemoteService>();
    r.Register<GameManagement::LevelsService>();
    r.Register<LocalPublisher>();
    r.Register<GameManagement::AdsService>();
    r.Register<AnalyticsEvents>();
    r.Register<Tavro::Engine::ShopService>();
    r.Register<Tavro::Engine::FortunaGameService>();
    r.Register<Tavro::Engine::GiftBoxService>();
    r.Register<Tavro::Engine::FortunaController>();
    r.Register<Tavro::Engine::FortuneItem>();
    r.Register<CyclicPermutation>();
    RegisterUiScreenComponents();
    r.Register<GameManagement::AudioService>();
    r.Register<GameManagement::FeedbackService>();
    r.Register<GameManagement::LocalisationService>();
    r.Register<Tavro::Localisation::LocalizationObject>();
    r.Register<Tavro::Localisation::LocalisationId>();
    r.Register<Tavro::Localisation::LocalisationTextMesh>();
    r.Register<Tavro::Localisation::LocalisationTextMeshValue>();
    r.Register<Tavro::Localisation::LocalisationTextMeshFont>();
    r.Register<TextLabel>();
    r.Register<EffectSettings>();
    r.Register<EffectsContainer>();
    r.Register<EffectAutoDestroy>();
    r.Register<TrailGUID>();
    r.Register<TrailReceiver>();
    r.Register<TrailTrigger>();
}

int RunGame(const engine::AppOptions& options, const GameOptions& game) {
    // Comes first so that the types are known before the application can load a scene that names
    // them.
    RegisterAllComponents();
    // Stores a copy for the services that read the options through GameOptionsStore. It has to be
    // in place before Run, or they would see the defaults.
    GameOptionsStore::Set(game);
    SystemLanguage::SetOverride(game.lang);
    Haptics::EnableController(!options.headless);  // headless runs never touch a controller
    // Declared outside the block so that the result outlives the application.
    int code = 0;
    {
        // The application lives in its own block, so it is destroyed before audio and haptics are
        // shut down below, and its teardown can still reach them.
        engine::Application app(options);
        app.SetPlatform(engine::MakePlatform(options));
        // Attached to the world before Run, so that physics is there when the first components are
        // created.
        engine::Physics::Attach(app.world());
        // A headless run uses the null output and so does not need a sound device.
        engine::Audio::Open(options.headless ? engine::AudioOutput::Null : engine::AudioOutput::Device);
        // Must precede the level write below, so that the number goes into a fresh record and not
        // into one left from earlier in the process.
        Tavro::Storage::Storage::Reset();  // the record of this run's data folder
        // The default of -1 fails this test and leaves the saved progress as it is.
        if (game.level >= 1) {
            // Written before boot, so the run plays that level as if it had been saved.
            Tavro::Storage::Storage::Data().Level = game.level;
            Tavro::Storage::Storage::Save();
        }
        // The hook, the summary and the record context must all be set before Run, which returns
        // only when the run is over.
        app.AddStartupHook(&RuntimeInit::Init);
        // Reads the level when it is called, not when it is set, so progress made during the run
        // shows in the result line.
        app.SetSummary([] { return "level=" + std::to_string(Tavro::Storage::Storage::Data().Level); });
        // Captures both option objects by reference, which holds because they belong to the caller
        // and outlive the application. The level is also read at call time, after any --level
        // value has been stored. Only the context map is passed on; the header's seed and window
        // size are not taken from here.
        app.SetRecordContext([&options, &game] {
            return MakeReplayHeader(options, game, Tavro::Storage::Storage::Data().Level).context;
        });
        code = app.Run();
    }
    engine::Audio::Close();
    Haptics::Shutdown();
    return code;
}
