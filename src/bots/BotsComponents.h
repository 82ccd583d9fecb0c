// Registers the racing bots and the walkers (src/bots) with the component registry.
#pragma once

void RegisterBotsComponents();
