// The audio, feedback and localisation services as the services scene makes them, booted
// headless from the real scene files: they register, the audio container is kept while the
// splash and the first level load, and the settings' sound records are usable.
#include <gtest/gtest.h>

#include <filesystem>

#include "../TestSupport.h"
#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "src/core/Bootstrap.h"
#include "src/core/EngineConstants.h"
#include "src/app/GameApp.h"
#include "src/core/Services.h"
#include "src/core/config/Configs.h"
#include "src/game/audio/AudioService.h"
#include "src/platform/device/SystemLanguage.h"

namespace {

TEST(ServicesScene, AudioFeedbackAndLocalisationComeUpAndTheAudioContainerIsKept) {
    RegisterAllComponents();
    testing_support::TempDataDir data;
    testing_support::LogCapture log;
    SystemLanguage::SetOverride("es");
    engine::AppOptions options;
    options.headless = true;
    options.assetsDir = FORKFALL_ASSETS_DIR;
    options.dataDir = data.path();
    auto app = std::make_unique<engine::Application>(options);
    app->AddStartupHook(&RuntimeInit::Init);
    ASSERT_TRUE(app->Boot());
    ASSERT_NE(Services::Audio(), nullptr);
    ASSERT_NE(Services::Feedback(), nullptr);
    ASSERT_NE(Services::Localisation(), nullptr);
    EXPECT_EQ(Services::Localisation()->GetLocalizedValue("restart", "RESTART"), "REINICIAR");

    engine::GameObject* container = GameManagement::AudioService::Instance->AudioObject();
    ASSERT_NE(container, nullptr);
    while (engine::Time::State().time < 6) app->Step();
    ASSERT_EQ(Services::Scene()->BuildIndex(), EngineConstants::START_LEVEL_INDEX);
    EXPECT_EQ(GameManagement::AudioService::Instance->AudioObject(), container) << "kept across loads";
    EXPECT_EQ(container->scene(), &app->world().KeptScene());

    Services::Audio()->PlayFX(Configs::Game.Get().Audio_Coins);  // wired or silent, never failing
    Services::Audio()->PlayMusic(Configs::Game.Get().Audio_Background, true);
    app->Step();
    EXPECT_FALSE(log.Has("Error: ")) << "no errors from the three services";
    app.reset();
}

}  // namespace
