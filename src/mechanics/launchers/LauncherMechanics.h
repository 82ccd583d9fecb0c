// Registers the launchers: trampolines, toasters, fans, balloons and the small force parts.
#pragma once

void RegisterLauncherMechanics();
