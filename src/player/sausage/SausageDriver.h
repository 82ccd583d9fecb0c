// SausageDriver: a component that steers the sausage on its object in place of the
// player's touches (a race's computer-controlled sausages). A sausage with a driver attached
// is a bot: it is never the player, never followed by the camera, never collects.
#pragma once

#include "engine/core/Component.h"

class SausageDriver : public engine::Component {};
