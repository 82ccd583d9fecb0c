// Registration of the mini-games (ping-pong, pop-it, grill) and the small level components
// (trigger events, impact sounds, the sausages' magnet, self-destruction, the wheel's sausage).
#pragma once

void RegisterMinigameMechanics();
