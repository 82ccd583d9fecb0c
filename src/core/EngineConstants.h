// Build indices of the scenes. Level scene n (0-based, as the level order gives it) has
// build index n + START_LEVEL_INDEX.
#pragma once

struct EngineConstants {
    static constexpr int BOOTSTRAP_LEVEL_INDEX = 0;
    static constexpr int SPLASH_LEVEL_INDEX = 1;
    static constexpr int SERVICES_LEVEL_INDEX = 2;
    static constexpr int UI_LEVEL_INDEX = 3;
    static constexpr int MAIN_MENU_INDEX = 4;
    static constexpr int END_SCREEN_INDEX = 5;
    static constexpr int SHOP_INDEX = 6;
    static constexpr int CHEST_GAME_INDEX = 7;
    static constexpr int FORTUNA_GAME_INDEX = 8;
    static constexpr int SURPRIZE_BOX_INDEX = 9;
    static constexpr int LIGHT_LOCATION_INDEX = 10;
    static constexpr int PURPLE_LOCATION_INDEX = 11;
    static constexpr int BLUE_LOCATION_INDEX = 12;
    static constexpr int BIEGE_LOCATION_INDEX = 13;
    static constexpr int START_LEVEL_INDEX = 14;
};
