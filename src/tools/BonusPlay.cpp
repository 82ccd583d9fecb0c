/*
 * Steers a level run through the bonus screens and checks that what they paid matches the save.
 * NextBonusPress picks the next screen point to press, and BonusPrizeComing tells when the wheel's
 * button is shown but can't be pressed. BonusLedger collects log lines from its construction on
 * and needs BeginLevel before a level, Won at the win and EndLevel after the bonus screens. It
 * compares the log with totals taken from memory at those moments and, at the end, with the
 * storage file.
 */
#include "src/tools/BonusPlay.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "src/bonus/Chest.h"
#include "src/bonus/ChestGame.h"
#include "src/bonus/GiftBoxService.h"
#include "src/content/ContentDataCostType.h"
#include "src/content/ContentSingleton.h"
#include "src/core/Debug.h"
#include "src/core/Services.h"
#include "src/core/config/Configs.h"
#include "src/core/storage/Storage.h"
#include "src/game/levels/LevelEvent.h"
#include "src/ui/bonus/ChestGameUI.h"
#include "src/ui/bonus/FortunaGameUI.h"
#include "src/ui/bonus/GiftBoxUI.h"

namespace LevelTools {

namespace {

using Tavro::Storage::Storage;

bool Shown(const engine::GameObject* g) { return g && g->activeInHierarchy(); }

// Gives no point for a button that is missing, hidden or not interactable, so callers can try a
// button without checking its state first.
std::optional<engine::Vec2> CentreOf(engine::ui::Button* b) {
    if (!b || !Shown(&b->gameObject()) || !b->IsInteractable()) return std::nullopt;
    auto* rect = b->gameObject().GetComponent<engine::ui::RectTransform>();
    if (!rect) return std::nullopt;
    const engine::ui::Rect r = rect->WorldRect();
    return engine::Vec2{r.x + r.width / 2, r.y + r.height / 2};
}

int OwnedIn(const StorageData& d) {
    int owned = 0;
    for (const ContentData& item : ContentSingleton::Data()) {
        ShopContentDataState state;
        // An item the catalogue already unlocks counts as owned without a save entry, and one
        // unlocked in both places still counts once.
        if (item.Unlocked || (d.Shop.TryGetValue(item.Id, state) && state.Unlocked)) ++owned;
    }
    return owned;
}

SaveTotals TotalsOf(const StorageData& d) { return {d.Coins, d.EpisodeCoins, d.Keys, OwnedIn(d)}; }

// Tells whether the event's mechanic or location is listed in the game settings. A null event or
// one of another type gives false.
bool HasUnlockEntry(const LevelEvent* e) {
    if (!e) return false;
    const GameSettings& s = Configs::Game.Get();
    if (e->Type == LevelEventType::Mechanic)
        return std::any_of(s.UnlockMechanics.begin(), s.UnlockMechanics.end(),
                           [&](const UnlockMechanicData& m) { return m.Type == e->Mechanic(); });
    if (e->Type == LevelEventType::Location)
        return std::any_of(s.UnlockLocations.begin(), s.UnlockLocations.end(),
                           [&](const UnlockLocationData& l) { return l.Type == e->Location(); });
    return false;
}

/// The amount of an "Analytics:...: place,amount,total" line.
int AmountOf(const std::string& line) {
    const std::size_t first = line.find(',');
    if (first == std::string::npos) return 0;
    try {
        // Parsing stops at the second comma, so "chest,50,350" gives 50. Text that isn't a number,
        // or is too large for an int, throws and counts as 0.
        return std::stoi(line.substr(first + 1));
    } catch (const std::exception&) {
        return 0;
    }
}

// Drops the log prefix so that the checks for how a line starts, in Sum and in the chest count,
// match at its first character.
std::string Without(const std::string& line) {
    return line.rfind("Log: ", 0) == 0 ? line.substr(5) : line;
}

}  // namespace

// The order of the checks is a priority: gift box, then wheel, then chests. No value means there
// is nothing to press here at the moment.
std::optional<FreeWayPress> NextBonusPress() {
    // A skin won: kept for later, so the sausage in the levels stays the one they were solved with.
    if (GiftBoxUI* gift = Services::Screen<GiftBoxUI>(); gift && gift->ActiveSelf() && Shown(gift->ItemBlock.Get()))
        if (auto at = CentreOf(gift->_claimButton.Get())) return FreeWayPress{*at, "GiftBoxUI: keep for later"};
    // While the gift screen is visible this stops the search, so the wheel and the chests aren't
    // pressed behind it.
    if (Shown(Services::Screen<GiftBoxUI>() ? &Services::Screen<GiftBoxUI>()->gameObject() : nullptr))
        return std::nullopt;  // the gift's own buttons, or the free way, come first
    // The wheel's free first spin.
    if (FortunaGameUI* wheel = Services::Screen<FortunaGameUI>(); wheel && wheel->ActiveSelf() &&
                                                                 Shown(wheel->FirstSpinBlock.Get()))
        if (auto at = CentreOf(wheel->SpinButton.Get())) return FreeWayPress{*at, "FortunaGameUI: free spin"};
    // A closed chest while a key is held, tapped where the room's camera shows it.
    ChestGameUI* chests = Services::Screen<ChestGameUI>();
    Tavro::Engine::ChestGame* room = Tavro::Engine::ChestGame::Instance.Get();
    engine::Camera* camera = engine::Camera::main();
    if (chests && chests->ActiveSelf() && room && camera && Storage::Data().Keys > 0)
        for (const auto& chest : room->Chests)
            if (chest && !chest->IsOpened()) {
                // The chest stands in the 3D room, so its position goes through the main camera to
                // become a screen point. The first unopened chest is taken, one per call.
                const engine::Vec3 p = camera->WorldToScreenPoint(chest->transform().position());
                return FreeWayPress{{p.x, p.y}, "ChestGameUI: open a chest"};
            }
    return std::nullopt;
}

// True while the first-spin block is still shown but its button no longer reacts, the state in
// which NextBonusPress finds no wheel press.
bool BonusPrizeComing() {
    FortunaGameUI* wheel = Services::Screen<FortunaGameUI>();
    return wheel && wheel->ActiveSelf() && Shown(wheel->FirstSpinBlock.Get()) && wheel->SpinButton &&
           !wheel->SpinButton->IsInteractable();
}

SaveTotals TotalsInMemory() { return TotalsOf(Storage::Data()); }

// Reads the saved file afresh instead of the record in memory. On failure the reason goes to
// `error`, which must therefore not be null.
std::optional<SaveTotals> TotalsOnDisk(std::string* error) {
    std::ifstream in(Storage::FullPath(Storage::DEFAULT_STORAGE_NAME), std::ios::binary);
    if (!in) {
        *error = "no storage.json";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::vector<std::string> problems;
    std::optional<StorageData> record = Storage::FromJson(text.str(), &problems);
    if (!record) {
        *error = "storage.json does not read";
        return std::nullopt;
    }
    return TotalsOf(*record);
}

BonusLedger::BonusLedger() {
    // The handler holds this object's address, so the ledger has to stay in place until its
    // destructor unsubscribes.
    _token = Debug::OnLog.Subscribe([this](const std::string& line) { _lines.push_back(Without(line)); });
}

BonusLedger::~BonusLedger() { Debug::OnLog.Unsubscribe(_token); }

// Works out which bonus screens to expect before play begins, because unlocking items during the
// level could change the answers.
void BonusLedger::BeginLevel(int level) {
    _lines.clear();
    _level = level;
    ILevelsService* levels = Services::Levels();
    _wheel = levels && levels->CanShowFortuce(level);
    // The unlock box belongs to the next level's event: while level 4 is played, the event of
    // level 5 decides.
    _unlockBox = levels && HasUnlockEntry(levels->GetEventByLevel(level + 1));
    const LevelEvent* own = levels ? levels->GetEventByLevel(level) : nullptr;
    std::string id;
    Tavro::Engine::IShopService* shop = Services::Shop();
    _unlockScreen = own && own->Type == LevelEventType::Gift && shop &&
                    (shop->GetLockedItem(ContentDataCostType::Ads, id) || shop->GetLockedItem(ContentDataCostType::Currency, id));
    _before = TotalsInMemory();
    // Until Won is called the win totals equal the starting ones and the win line is 0, so a level
    // that isn't won is measured from its start.
    _atWin = _before;
    _winLine = 0;
}

// Has to run before the chest room spends keys, since EndLevel derives both the expected chest
// room and the key movement from this moment.
void BonusLedger::Won() {
    _atWin = TotalsInMemory();
    _winLine = _lines.size();
}

// Counts lines that contain the text anywhere, while Sum matches it at the start of a line.
int BonusLedger::Count(const std::string& part) const {
    return int(std::count_if(_lines.begin(), _lines.end(),
                             [&](const std::string& l) { return l.find(part) != std::string::npos; }));
}

int BonusLedger::Sum(const std::string& prefix, std::size_t from) const {
    int sum = 0;
    for (std::size_t i = from; i < _lines.size(); ++i)
        if (_lines[i].rfind(prefix, 0) == 0) sum += AmountOf(_lines[i]);
    return sum;
}

// Adds one message to `problems` for each mismatch and carries on, so a single call can report
// several. It returns the names of the screens met and a short text of what was won.
BonusLedger::Met BonusLedger::EndLevel(std::vector<std::string>& problems) {
    auto fault = [&](const std::string& what) { problems.push_back("level " + std::to_string(_level) + ": " + what); };
    struct Room {
        const char* name;
        const char* opened;
        const char* closed;
        bool expected;
    };
    // Uses the keys held at the win, because those left at the end have already been reduced by
    // opened chests.
    const bool chestExpected = _atWin.keys >= 3;
    const Room rooms[] = {{"chest room", "Chest room: opened", "Chest room: closed", chestExpected},
                          {"wheel", "Fortune wheel: opened", "Fortune wheel: closed", _wheel},
                          {"unlock screen", "Unlock screen: offers", "Unlock screen: closed", _unlockScreen},
                          {"unlock box", "Unlock box: opened", "Unlock box: collected", _unlockBox}};
    std::string met;
    for (const Room& r : rooms) {
        const int opened = Count(r.opened), closed = Count(r.closed);
        if (opened > 0) met += std::string(met.empty() ? "" : ", ") + r.name;
        // Each screen must open exactly once if expected and not at all otherwise; the next check
        // pairs openings with closings.
        if (opened != (r.expected ? 1 : 0))
            fault(std::string(r.name) + " opened " + std::to_string(opened) + " times, the level order says " +
                  (r.expected ? "once" : "never"));
        if (closed != opened) fault(std::string(r.name) + " opened " + std::to_string(opened) + " and closed " +
                                    std::to_string(closed) + " times");
    }

    // Every payment the log reports, once, and nothing else: the save moves by exactly that.
    const SaveTotals after = TotalsInMemory();
    const int paid = Sum("Analytics:CoinsReceived: ");
    // Adding both purses makes banking neutral: from 100 and 0, earning 30 and banking it ends at
    // 130 and 0, a move of 30.
    const int coinsMoved = (after.coins + after.episodeCoins) - (_before.coins + _before.episodeCoins);
    if (coinsMoved != paid)
        fault("the save's coins moved by " + std::to_string(coinsMoved) + ", the log paid " + std::to_string(paid));
    if (after.episodeCoins != 0) fault(std::to_string(after.episodeCoins) + " coins left unbanked");
    // One log line starting with "Coins " or "Item " stands for one opened chest. Analytics lines
    // start differently and aren't counted.
    const int chestsOpened = int(std::count_if(_lines.begin(), _lines.end(), [](const std::string& l) {
        return l.rfind("Coins ", 0) == 0 || l.rfind("Item ", 0) == 0;
    }));
    const int keysMoved = after.keys - _atWin.keys;
    // Each opened chest costs one key, and keys logged before the win are already in the win
    // totals. With 3 keys at the win, three chests opened and none received, both sides are -3.
    const int keysPaid = Sum("Analytics:KeysReceived: ", _winLine) - chestsOpened;
    if (keysMoved != keysPaid)
        fault("the save's keys moved by " + std::to_string(keysMoved) + " after the win, the log says " +
              std::to_string(keysPaid));
    const int itemsMoved = after.items - _before.items;
    const int itemsGiven = Count("Analytics:ItemUnlocked: ");
    if (itemsMoved != itemsGiven)
        fault("the save gained " + std::to_string(itemsMoved) + " items, the log gave " + std::to_string(itemsGiven));
    std::string error;
    // Comparing the file with memory catches a change that was made in the game but not written to
    // disk.
    const std::optional<SaveTotals> disk = TotalsOnDisk(&error);
    if (!disk)
        fault(error);
    else if (disk->coins != after.coins || disk->keys != after.keys || disk->items != after.items ||
             disk->episodeCoins != after.episodeCoins)
        fault("storage.json differs from the game's record");
    if (chestsOpened > 0) met += " (" + std::to_string(chestsOpened) + " chests)";
    std::string money;
    if (paid > 0) money = "+" + std::to_string(paid) + " coins";
    if (itemsGiven > 0) money += std::string(money.empty() ? "" : ", ") + "+" + std::to_string(itemsGiven) + " items";
    return {met, money};
}

}  // namespace LevelTools
