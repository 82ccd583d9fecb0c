/*
 * Hands the component registry one Register call for each type listed here: services, localisation
 * components and a few plain components. It runs straight through and keeps no state of its own,
 * because the result lives in the registry.
 */
#include "src/game/GameComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "src/game/GameService.h"
#include "src/game/SceneService.h"
#include "src/game/ads/AdsService.h"
#include "src/game/analytics/AnalyticsEvents.h"
#include "src/game/audio/AudioService.h"
#include "src/game/feedback/FeedbackService.h"
#include "src/game/levels/CyclicPermutation.h"
#include "src/game/levels/LevelsService.h"
#include "src/game/localisation/LocalisationComponents.h"
#include "src/game/localisation/LocalisationService.h"
#include "src/game/localisation/LocalizationObject.h"
#include "src/game/localisation/TextLabel.h"
#include "src/game/remote/RemoteService.h"

// No object is passed, just the type as template argument, so a new type needs both its include
// above and its own line here. The registry is taken by reference: the registrations must land in
// the shared instance, not in a local copy.
void RegisterGameComponents() {
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<GameManagement::SceneService>();
    r.Register<GameManagement::GameService>();
    r.Register<GameManagement::RemoteService>();
    r.Register<GameManagement::LevelsService>();
    r.Register<GameManagement::AdsService>();
    r.Register<AnalyticsEvents>();
    r.Register<CyclicPermutation>();
    r.Register<GameManagement::AudioService>();
    r.Register<GameManagement::FeedbackService>();
    r.Register<GameManagement::LocalisationService>();
    r.Register<Tavro::Localisation::LocalizationObject>();
    r.Register<Tavro::Localisation::LocalisationId>();
    r.Register<Tavro::Localisation::LocalisationTextMesh>();
    r.Register<Tavro::Localisation::LocalisationTextMeshValue>();
    r.Register<Tavro::Localisation::LocalisationTextMeshFont>();
    r.Register<TextLabel>();
}
