// Enumerations of the level order: locations, level events and mechanics.
#pragma once

enum class LocationType : int { None = 0, Kitchen = 1, Bedroom = 2, Garage = 3, Kidsroom = 4 };

enum class LevelEventType : int { None = 0, Mechanic = 1, Gift = 2, Location = 3, Boss = 4, Challenge = 5 };

enum class MechanicType : int {
    None = 0,
    Rigidbody = 1,
    Knife = 2,
    Saw = 3,
    MovingSaw = 4,
    Bomb = 5,
    Basketbomb = 6,
    Bubblegum = 7,
    Button = 8,
    Fan = 9,
    Resize = 10,
    Water = 11,
    Portal = 12,
    MovingObjects = 13,
    Pudding = 14,
    Toaster = 15,
    SlamDunk = 16,
    Conveyor = 17,
    // The mechanics of the later levels, after the original list.
    Glass = 18,
    HomingBomb = 19,
    Rope = 20,
    Trampoline = 21,
    Balloon = 22,
    SlowMotion = 23,
    Cannon = 24,
    Crossbow = 25,
    Bots = 26,
};
