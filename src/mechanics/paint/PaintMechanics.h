#pragma once

/// The painting mechanic (the player's sausage paints the surfaces it touches).
void RegisterPaintMechanics();
