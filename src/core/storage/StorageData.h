// StorageData: all of the player's progress and settings, saved whole as storage.json.
// Fields are in declaration order, which is also the order of the members in the file.
#pragma once

#include <string>
#include <vector>

struct StorageData {
    int Level = 1;
    int Coins = 0;
    int EpisodeCoins = 0;
    int Keys = 0;
    bool MusicOn = true;
    bool SoundOn = true;
    bool HapticOn = true;
    bool HandOn = false;
    bool ShowFaces = true;
    int Location = 0;
    bool GreenScreenOn = false;
    bool HideGameUI = false;
    bool ShopHasOpened = false;
    bool ShopButtonTutorialCompleted = false;
    bool RateUsIsShown = false;
    bool FirstFortunaSpin = true;
    bool FirstChestRoomOpen = true;
    std::vector<bool> LevelCompletes;
    std::vector<int> KeyCollectedAtLevel;
    std::vector<int> OfferShownAtLevel;
    std::vector<int> FortuneShownAtLevel;
    // Inventory, PromotionsShown, Shop, ShopTutorialComplete, LastContentNotificationCheckLevel
    // and ContentNotificationsList follow with the storage work.
};
