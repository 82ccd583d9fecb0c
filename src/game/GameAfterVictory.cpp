// The after-victory chain's steps, in the order they are offered: the store-rating prompt,
// the chest room, the fortune wheel, the content offer and the unlock box; then the next
// level. Each step is one entry: its name, whether it can offer itself now, how it opens
// (through its service) and how it hands back. A step whose service does not exist is
// passed over. To add a bonus game, add its service and one entry here.
#include <algorithm>
#include <memory>

#include "src/core/Services.h"
#include "src/core/config/Configs.h"
#include "src/core/config/RemoteConfig.h"
#include "src/core/storage/Storage.h"
#include "src/game/GameService.h"
#include "src/game/levels/LevelEvent.h"
#include "src/platform/publisher/Publisher.h"
#include "src/ui/VictoryUI.h"
#include "src/ui/bonus/UnlockUI.h"

namespace GameManagement {

using Tavro::Storage::Storage;
using HandBack = AfterVictoryChain::HandBack;

namespace {
std::string Localised(const std::string& id, const std::string& fallback) {
    ILocalisationService* loc = Services::Localisation();
    return loc && !id.empty() ? loc->GetLocalizedValue(id, fallback) : fallback;
}

const UnlockLocationData* LocationEntry(LocationType location) {
    const auto& entries = Configs::Game.Get().UnlockLocations;
    auto it = std::find_if(entries.begin(), entries.end(), [&](const UnlockLocationData& e) { return e.Type == location; });
    return it == entries.end() ? nullptr : &*it;
}

const UnlockMechanicData* MechanicEntry(MechanicType mechanic) {
    const auto& entries = Configs::Game.Get().UnlockMechanics;
    auto it = std::find_if(entries.begin(), entries.end(), [&](const UnlockMechanicData& e) { return e.Type == mechanic; });
    return it == entries.end() ? nullptr : &*it;
}
}  // namespace

void GameService::CreateAfterVictoryChain() {
    engine::Ref<GameService> self(this);
    _afterVictory = std::make_unique<AfterVictoryChain>(
        *this,
        [self] {
            if (self) self->GoToNextLevel();
        },
        [self] {
            if (self) self->ShowVictoryContinueButton();
        });
    _afterVictory->SetSteps(AfterVictorySteps());
}

std::vector<AfterVictoryStep> GameService::AfterVictorySteps() {
    engine::Ref<GameService> self(this);
    auto level = [self] { return self ? self->_level : 0; };
    std::vector<AfterVictoryStep> steps;

    // The store-rating prompt, once, from the remote level on. The SDK draws it over the
    // victory screen and says only whether it showed; the screen then offers a plain continue.
    steps.push_back({"rating prompt",
                     [level] {
                         const StorageData& d = Storage::Data();
                         return !Configs::Game.Get().IsDebug && !d.RateUsIsShown && Publisher::Sdk() &&
                                level() >= Configs::Remote.Get().Data.RateUsAfterLevel;
                     },
                     [](HandBack back) {
                         StorageData& d = Storage::Data();
                         IPublisherSdk* sdk = Publisher::Sdk();
                         d.RateUsIsShown = sdk && sdk->ShowRateUs();
                         Storage::Save();
                         if (!d.RateUsIsShown) back();  // not shown: it will be due again later
                     },
                     StepHandBack::VictoryScreenButton});

    // The chest room while three keys are held (it spends them), once per won level. A
    // player who leaves it with three or more keys unspent has declined it: it comes back
    // only once a new key is held (more than were left), not after every level.
    auto chestAt = std::make_shared<int>(0);
    steps.push_back({"chest room",
                     [level, chestAt] {
                         const StorageData& d = Storage::Data();
                         return d.Keys >= 3 && d.Keys > d.ChestLeftWithKeys && *chestAt != level() &&
                                Services::ChestGame();
                     },
                     [level, chestAt](HandBack back) {
                         *chestAt = level();
                         Services::ChestGame()->OpenChestGame([back = std::move(back)] {
                             StorageData& d = Storage::Data();
                             d.ChestLeftWithKeys = d.Keys >= 3 ? d.Keys : 0;
                             Storage::Save();
                             if (back) back();
                         });
                     },
                     StepHandBack::WalkOn});

    // The fortune wheel, once per level number: recorded before it opens, so a wheel that
    // closes at once does not open again.
    steps.push_back({"fortune wheel",
                     [level] {
                         ILevelsService* levels = Services::Levels();
                         return levels && levels->CanShowFortuce(level()) && Services::FortunaGame();
                     },
                     [level](HandBack back) {
                         Storage::Data().FortuneShownAtLevel.push_back(level());
                         Storage::Save();
                         Services::FortunaGame()->OpenFortunaGame(std::move(back));
                     },
                     StepHandBack::WalkOn});

    // The content offer in the shop, once per level number (nothing locked: it hands back).
    steps.push_back({"content offer",
                     [level] {
                         ILevelsService* levels = Services::Levels();
                         return levels && levels->CanShowOffer(level()) && Services::Shop();
                     },
                     [self](HandBack back) {
                         if (!self || !self->ShowContentOffer(back)) back();
                     },
                     StepHandBack::WalkOn});

    // A gift level's unlock card: a skin for an advert (or free when only coin-priced ones
    // are left), once per won level; closing it walks on to the unlock box or the next level.
    auto cardAt = std::make_shared<int>(0);
    steps.push_back({"unlock screen",
                     [level, cardAt] {
                         ILevelsService* levels = Services::Levels();
                         const LevelEvent* e = levels ? levels->GetEventByLevel(level()) : nullptr;
                         return e && e->Type == LevelEventType::Gift && *cardAt != level() && Services::Shop() &&
                                Services::Screen<UnlockUI>();
                     },
                     [self, level, cardAt](HandBack back) {
                         *cardAt = level();
                         if (!self || !self->ShowUnlockScreen(back)) back();
                     },
                     StepHandBack::WalkOn});

    // The unlock box for the new location or mechanic of the next level; collecting it
    // goes to the next level.
    steps.push_back({"unlock box",
                     [self] { return self && self->NextLevelUnlock() && Services::UnlockBox(); },
                     [self](HandBack back) {
                         if (self) self->ShowUnlockBox(std::move(back));
                     },
                     StepHandBack::NextLevel});
    return steps;
}

const LevelEvent* GameService::NextLevelEvent() const {
    ILevelsService* levels = Services::Levels();
    return levels ? levels->GetEventByLevel(_level + 1) : nullptr;
}

bool GameService::NextLevelUnlock() const {
    const LevelEvent* next = NextLevelEvent();
    if (!next) return false;
    if (next->Type == LevelEventType::Location) return LocationEntry(next->Location()) != nullptr;
    if (next->Type == LevelEventType::Mechanic) return MechanicEntry(next->Mechanic()) != nullptr;
    return false;
}

void GameService::ShowUnlockBox(HandBack collected) {
    const LevelEvent* next = NextLevelEvent();
    Tavro::Engine::IUnlockBoxService* box = Services::UnlockBox();
    if (!next || !box) return collected();
    if (next->Type == LevelEventType::Location) {
        SetLocation(next->Location());  // stored before the box appears; the next level is played there
        if (const UnlockLocationData* e = LocationEntry(next->Location()))
            return box->ShowUnlockBox(e->Prefab, true, Localised(e->LocalizationID, e->Name), std::move(collected));
    } else if (const UnlockMechanicData* e = MechanicEntry(next->Mechanic())) {
        return box->ShowUnlockBox(CheckForDeathAndReturn(*e), false, Localised(e->LocalizationID, e->Name),
                                  std::move(collected));
    }
    collected();
}

void GameService::GoToNextLevel() {
    // A new location takes effect with the next level, unlock box or not.
    if (const LevelEvent* next = NextLevelEvent(); next && next->Type == LevelEventType::Location)
        SetLocation(next->Location());
    OnNextButton();
}

void GameService::ShowVictoryContinueButton() {
    VictoryUI* victory = Services::Screen<VictoryUI>();
    if (!victory) {
        // No screen to wait on: nobody could press anything, so go on.
        _afterVictory->Continue();
        return;
    }
    victory->ShowPlainContinue();
}

}  // namespace GameManagement
