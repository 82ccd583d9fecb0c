// ServicesEvents: the hub of level-wide moments. Each notification is an ordered list of
// handlers; a raise calls the list as it stood when it began and skips handlers whose
// object has been destroyed since.
#pragma once

#include "engine/core/Event.h"

namespace engine {
class Transform;
}
class PlayerController;

class ServicesEvents {
public:
    static engine::Event<> OnStartGame;
    static engine::Event<bool> OnVictory;  // isStage: the level is a stage of an episode
    static engine::Event<> OnDefeat;
    static engine::Event<> OnInit;
    static engine::Event<> OnDeInit;
    static engine::Event<> OnSceneLoaded;
    /// The player and the transform of its third body part (the body centre).
    static engine::Event<PlayerController*, engine::Transform*> PlayerInitialized;

    static void StartGame() { OnStartGame.Raise(); }
    static void Victory(bool isStage) { OnVictory.Raise(isStage); }
    static void Defeat() { OnDefeat.Raise(); }
    static void Init() { OnInit.Raise(); }
    static void DeInit() { OnDeInit.Raise(); }
    static void SceneLoaded() { OnSceneLoaded.Raise(); }
    static void InitializePlayer(PlayerController* player, engine::Transform* bodyPart) {
        PlayerInitialized.Raise(player, bodyPart);
    }
};
