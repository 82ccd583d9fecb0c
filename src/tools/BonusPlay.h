// BonusPlay: how `playthrough --bonus` plays the bonus rooms, and its ledger of them.
// A player who takes every free prize: the wheel's free first spin, a closed chest while
// keys are held, a skin kept for later (the worn one stays), and then the free way out.
// The ledger reads the game's log over one level (from its start to the next level):
// which rooms opened and closed, and every coin, key and item the log says was paid, and
// checks them against what the level order and the save say.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "src/tools/FreeWay.h"

namespace LevelTools {

/// The press that takes the next free prize of a bonus room on screen now, if any.
std::optional<FreeWayPress> NextBonusPress();
/// A free prize is on screen but cannot be taken yet (the wheel's free spin waits for its
/// deal): the player waits rather than leaving.
bool BonusPrizeComing();

/// Coins, keys and owned items of a save record.
struct SaveTotals {
    int coins = 0, episodeCoins = 0, keys = 0, items = 0;
};
/// The totals of the record in memory.
SaveTotals TotalsInMemory();
/// The totals of storage.json as written; nullopt (and `error`) when it cannot be read.
std::optional<SaveTotals> TotalsOnDisk(std::string* error);

class BonusLedger {
public:
    BonusLedger();
    ~BonusLedger();
    BonusLedger(const BonusLedger&) = delete;
    BonusLedger& operator=(const BonusLedger&) = delete;

    /// Before level `level` is played: what its win should open, and the save as it is.
    void BeginLevel(int level);
    /// The level was just won (its coins and keys moved into the save).
    void Won();
    struct Met {
        std::string rooms;  // "wheel, unlock box"
        std::string paid;   // "+150 coins, +1 item"
    };
    /// The next level is playable: what was met and paid, and every fault found in `problems`.
    Met EndLevel(std::vector<std::string>& problems);

    /// The last `n` log lines of the level, for a report of what went wrong.
    std::vector<std::string> Tail(std::size_t n) const {
        return {_lines.end() - std::ptrdiff_t(std::min(n, _lines.size())), _lines.end()};
    }

private:
    int Count(const std::string& part) const;
    int Sum(const std::string& prefix, std::size_t from = 0) const;

    std::vector<std::string> _lines;
    engine::EventToken _token;
    int _level = 0;
    std::size_t _winLine = 0;  // the first log line after the win
    bool _wheel = false, _unlockBox = false, _unlockScreen = false;
    SaveTotals _before, _atWin;
};

}  // namespace LevelTools
