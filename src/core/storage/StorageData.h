// StorageData: all of the player's progress and settings, saved whole as storage.json.
// Fields are in declaration order, which is also the order of the members in the file.
#pragma once

#include <string>
#include <vector>

#include "src/core/storage/SerializableDictionary.h"
#include "src/core/storage/ShopContentDataState.h"

struct StorageData {
    int Level = 1;  // saved level number, raised on every victory
    int Coins = 0;
    int EpisodeCoins = 0;  // earned in the level just finished, not yet banked
    int Keys = 0;
    bool MusicOn = true;
    bool SoundOn = true;
    bool HapticOn = true;
    bool HandOn = false;
    bool ShowFaces = true;
    int Location = 0;  // a LocationType value; 0: none chosen yet
    bool GreenScreenOn = false;
    bool HideGameUI = false;
    bool ShopHasOpened = false;
    bool ShopButtonTutorialCompleted = false;
    bool RateUsIsShown = false;
    bool FirstFortunaSpin = true;
    bool FirstChestRoomOpen = true;
    std::vector<bool> LevelCompletes;  // carried over from the previous save format
    std::vector<int> KeyCollectedAtLevel;
    std::vector<int> OfferShownAtLevel;
    std::vector<int> FortuneShownAtLevel;
    SerializableDictionary<std::string, std::string> Inventory;  // content type id -> worn content id
    std::vector<std::string> PromotionsShown;
    SerializableDictionary<std::string, ShopContentDataState> Shop;  // content id -> shop state
    bool ShopTutorialComplete = false;
    int LastContentNotificationCheckLevel = 0;
    std::vector<std::string> ContentNotificationsList;
    int LevelReached = 0;  // the furthest saved level number, kept while an earlier level is replayed
    // Keys held when the chest room was last left with three or more unspent (0: not so
    // left): the room is offered again only once more keys than that are held.
    int ChestLeftWithKeys = 0;

    template <class V>
    void visit(V& v) {
        v("Level", Level);
        v("Coins", Coins);
        v("EpisodeCoins", EpisodeCoins);
        v("Keys", Keys);
        v("MusicOn", MusicOn);
        v("SoundOn", SoundOn);
        v("HapticOn", HapticOn);
        v("HandOn", HandOn);
        v("ShowFaces", ShowFaces);
        v("Location", Location);
        v("GreenScreenOn", GreenScreenOn);
        v("HideGameUI", HideGameUI);
        v("ShopHasOpened", ShopHasOpened);
        v("ShopButtonTutorialCompleted", ShopButtonTutorialCompleted);
        v("RateUsIsShown", RateUsIsShown);
        v("FirstFortunaSpin", FirstFortunaSpin);
        v("FirstChestRoomOpen", FirstChestRoomOpen);
        v("LevelCompletes", LevelCompletes);
        v("KeyCollectedAtLevel", KeyCollectedAtLevel);
        v("OfferShownAtLevel", OfferShownAtLevel);
        v("FortuneShownAtLevel", FortuneShownAtLevel);
        v("Inventory", Inventory);
        v("PromotionsShown", PromotionsShown);
        v("Shop", Shop);
        v("ShopTutorialComplete", ShopTutorialComplete);
        v("LastContentNotificationCheckLevel", LastContentNotificationCheckLevel);
        v("ContentNotificationsList", ContentNotificationsList);
        v("LevelReached", LevelReached);
        v("ChestLeftWithKeys", ChestLeftWithKeys);
    }
};
