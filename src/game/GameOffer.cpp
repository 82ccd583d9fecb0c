#include "src/game/GameService.h"
namespace GameManagement { bool GameService::ShowContentOffer() { return false; } }
