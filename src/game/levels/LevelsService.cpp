/*
 * Answers questions about the level order and about which levels may show extras. LoadData points
 * _data at the remote order or at a default kept here; GetLevelIndex calls it every time, the
 * event lookups only while no order is loaded. The CanShow checks do not use the order: they
 * compare configured level lists with the saved ones.
 */
#include "src/game/levels/LevelsService.h"

#include <algorithm>

#include "src/core/Debug.h"
#include "src/core/EngineConstants.h"
#include "src/core/Services.h"
#include "src/core/config/Configs.h"
#include "src/core/storage/JsonRecord.h"
#include "src/core/storage/Storage.h"
#include "src/game/SceneService.h"
#include "src/game/levels/LevelMapping.h"
#include "src/game/levels/ShippedEpisodes.h"
#include "src/game/levels/ShippedLevelEvents.h"

namespace GameManagement {

namespace {
bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}
}  // namespace

void LevelsService::Awake() {
    Instance = this;
    Services::Register<ILevelsService>(this);
}

LevelsData LevelsService::DefaultOrder() {
    return DefaultOrder(SceneService::ScenesCount());
}

LevelsData LevelsService::DefaultOrder(int sceneCount) {
    LevelsData data;
    // The scenes before START_LEVEL_INDEX are not levels and are left out of the count. A build
    // with fewer scenes than that gives 0, not a negative count.
    data.OrderOfLevels = ShippedEpisodes::Episodes(std::max(0, sceneCount - EngineConstants::START_LEVEL_INDEX));
    data.OrderOfEvents = ShippedLevelEvents::Events();
    return data;
}

void LevelsService::LoadData() {
    IRemoteService* remote = Services::Remote();
    if (remote && remote->GetLevelsData()) {
        _data = remote->GetLevelsData();
    } else {
        // Built once and then kept, because _data and the event pointers given to callers point
        // into it; rebuilding it would leave them dangling.
        if (!_fallback) _fallback = DefaultOrder();
        _data = &*_fallback;
    }
    Debug::Log("Loaded levels data: " + JsonRecord::WriteRecord(*_data).dump());
}

int LevelsService::GetLevelIndex(int index, int& cyclesCount, int& notUsingLevels) {
    // Loading again on each call lets a remote order that turns up later replace the default from
    // the next lookup on.
    LoadData();
    const int loopAfter = Configs::Game.Get().LoopLevelsAfter;
    LevelMapping m = LevelMapping::Map(*_data, index, loopAfter);
    // The flags limit each message to once per service object, since the same condition would
    // otherwise be logged at every lookup.
    if (m.EmptyOrder && !_emptyWarned) {
        _emptyWarned = true;
        Debug::LogError("The level order holds no levels: the build has no level scenes");
    }
    if (m.LoopsWholeOrder && !_loopWarned) {
        _loopWarned = true;
        Debug::LogWarning(
            Format("LoopLevelsAfter {0} is not below the {1} levels of the order: looping over the "
                   "whole order",
                   loopAfter, _data->LevelIndexes().size()));
    }
    cyclesCount = m.CyclesCount;
    notUsingLevels = m.NotUsingLevels;
    return m.SceneIndex;
}

// Only reads the saved list, so the answer stays true until the level is recorded there by other
// code. The two checks below work the same way.
bool LevelsService::CanShowFortuce(int level) {
    return Contains(Configs::Remote.Get().SpecialLevelsData.FortuneLevels, level) &&
           !Contains(Tavro::Storage::Storage::Data().FortuneShownAtLevel, level);
}

bool LevelsService::CanShowOffer(int level) {
    return Contains(Configs::Remote.Get().SpecialLevelsData.OfferLevels, level) &&
           !Contains(Tavro::Storage::Storage::Data().OfferShownAtLevel, level);
}

bool LevelsService::CanShowKey(int level) {
    return Contains(Configs::Remote.Get().SpecialLevelsData.KeysLevels, level) &&
           !Contains(Tavro::Storage::Storage::Data().KeyCollectedAtLevel, level);
}

const LevelEvent* LevelsService::GetEventByLevel(int level) {
    if (!_data) LoadData();
    // The first event listed for a level wins. The pointer leads into the loaded order and is
    // valid only as long as that order is.
    for (const LevelEvent& e : _data->OrderOfEvents)
        if (e.Level == level) return &e;
    return nullptr;
}

std::vector<const LevelEvent*> LevelsService::GetEventsByType(LevelEventType type) {
    if (!_data) LoadData();
    std::vector<const LevelEvent*> events;
    for (const LevelEvent& e : _data->OrderOfEvents)
        if (e.Type == type) events.push_back(&e);
    // Being stable, the sort keeps events of the same level in their listed order.
    std::stable_sort(events.begin(), events.end(),
                     [](const LevelEvent* a, const LevelEvent* b) { return a->Level < b->Level; });
    return events;
}

}  // namespace GameManagement
