/*
 * Hands the bonus games' component types to the engine's shared registry instance, so that scene
 * files can name them. Nothing is registered until the function is called, so the call has to come
 * before the first scene that uses one of these types. A new bonus component needs its own line
 * here.
 */
#include "src/bonus/BonusComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "src/bonus/Chest.h"
#include "src/bonus/ChestGame.h"
#include "src/bonus/ChestGameService.h"
#include "src/bonus/FortunaController.h"
#include "src/bonus/FortunaGameService.h"
#include "src/bonus/FortuneItem.h"
#include "src/bonus/GiftBoxService.h"
#include "src/bonus/GiftRenderBox.h"
#include "src/bonus/PresentBox.h"
#include "src/bonus/SurpriseBox.h"
#include "src/bonus/UnlockBoxService.h"

void RegisterBonusComponents() {
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<Tavro::Engine::FortunaGameService>();
    r.Register<Tavro::Engine::GiftBoxService>();
    r.Register<Tavro::Engine::FortunaController>();
    r.Register<Tavro::Engine::FortuneItem>();
    r.Register<Tavro::Engine::ChestGameService>();
    r.Register<Tavro::Engine::ChestGame>();
    r.Register<Tavro::Engine::Chest>();
    r.Register<Tavro::Engine::UnlockBoxService>();
    r.Register<Tavro::Engine::SurpriseBox>();
    r.Register<Tavro::Engine::GiftRenderBox>();
    r.Register<Tavro::Engine::PresentBox>();
}
