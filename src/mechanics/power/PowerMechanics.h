// Registers power mode and size pads: PowerSausage, PowerBall, SizeObject.
#pragma once

void RegisterPowerMechanics();
