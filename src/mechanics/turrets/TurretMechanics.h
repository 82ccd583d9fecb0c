// Registration of the turrets and their projectiles.
#pragma once

void RegisterTurretMechanics();
