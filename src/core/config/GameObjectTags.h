// GameObjectTags: the tag names the game compares against (each equal to its own name).
#pragma once

struct GameObjectTags {
    // The game's own tags.
    static constexpr const char* BodyPart = "BodyPart";  // every body part of a sausage
    static constexpr const char* Balloon = "Balloon";
    static constexpr const char* BilliardHole = "BilliardHole";
    static constexpr const char* Death = "Death";  // hazards
    static constexpr const char* Fork = "Fork";    // the fork (the level's goal)
    // The engine's built-in tags.
    static constexpr const char* Untagged = "Untagged";
    static constexpr const char* Respawn = "Respawn";
    static constexpr const char* Finish = "Finish";
    static constexpr const char* EditorOnly = "EditorOnly";
    static constexpr const char* MainCamera = "MainCamera";
    static constexpr const char* Player = "Player";
    static constexpr const char* GameController = "GameController";
    // Objects hidden in green-screen mode.
    static constexpr const char* Environment = "Environment";
};
