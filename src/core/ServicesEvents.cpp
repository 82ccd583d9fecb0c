/*
 * Gives the static events their single storage; the header's raise helpers and outside subscribers
 * share these same objects.
 */
#include "src/core/ServicesEvents.h"

engine::Event<> ServicesEvents::OnStartGame;
engine::Event<bool> ServicesEvents::OnVictory;
engine::Event<> ServicesEvents::OnDefeat;
engine::Event<> ServicesEvents::OnInit;
engine::Event<> ServicesEvents::OnDeInit;
engine::Event<> ServicesEvents::OnSceneLoaded;
engine::Event<PlayerController*, engine::Transform*> ServicesEvents::PlayerInitialized;
