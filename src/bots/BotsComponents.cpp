/*
 * Makes the bot and navigation components known to the registry under their concrete types.
 * NavigationAgentBase is not registered itself: a walker enters through WalkingBot, which derives
 * from it.
 */
#include "src/bots/BotsComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "src/bots/BotNick.h"
#include "src/bots/BotPathCalculator.h"
#include "src/bots/BotSausage.h"
#include "src/bots/nav/ChaseSausage.h"
#include "src/bots/nav/NavigationService.h"
#include "src/bots/nav/WalkingBot.h"

void RegisterBotsComponents() {
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<BotPathCalculator>();
    r.Register<BotSausage>();
    r.Register<BotNick>();
    r.Register<NavigationService>();
    r.Register<WalkingBot>();
    r.Register<ChaseSausage>();
}
