// Registration of the time and size mechanics (slow-motion bubbles).
#pragma once

void RegisterTimeMechanics();
