// Registration of the time and size mechanics (slow-motion bubbles, the size listener).
#pragma once

void RegisterTimeMechanics();
