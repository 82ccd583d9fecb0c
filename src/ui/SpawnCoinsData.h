// SpawnCoinsData: the settings of one coin flight into the coin counter. Values of −1
// (or ≤ 0) for the speed and radii pick the counter's own defaults.
#pragma once

struct SpawnCoinsData {
    float Scale = 1;          // scales the burst and spread; divides the speed and the bump
    float MoneySpeed = -1;    // flight speed; ≤ 0: the counter's default
    int MoneyScale = 1;       // coins per icon (0: one icon adding 0; −1: one per coin adding −1)
    float SpawnRadius = -1;   // burst radius in canvas units; ≤ 0: the counter's default
    float MoveRadius = -1;    // spread of the middle points; ≤ 0: the counter's default
    float MovePercent01 = 0;  // share of the flight spent on the burst
    bool FinishHaptic = false;

    SpawnCoinsData() = default;
    SpawnCoinsData(float scale, int moneyScale, float spawnRadius, float moveRadius, float movePercent01,
                   float moneySpeed, bool finishHaptic)
        : Scale(scale),
          MoneySpeed(moneySpeed),
          MoneyScale(moneyScale),
          SpawnRadius(spawnRadius),
          MoveRadius(moveRadius),
          MovePercent01(movePercent01),
          FinishHaptic(finishHaptic) {}
};
