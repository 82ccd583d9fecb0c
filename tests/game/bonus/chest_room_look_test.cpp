// What the player sees in the chest room, drawn by the real renderer: the sausage stands on
// its cushion, an opened coin chest shows its sum over it on a white pill, and a closed
// chest still shows its wood.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "src/bonus/ChestGame.h"
#include "src/ui/bonus/ChestGameUI.h"
#include "tests/game/DrawnGame.h"
#include "tests/support/PixelChecks.h"

namespace {
using namespace testing_support;
using Tavro::Engine::Chest;
using Tavro::Engine::ChestGame;
using Tavro::Engine::ChestType;

class ChestRoomLook : public DrawnGame {};

engine::Vec2 OnScreen(const engine::Vec3& world) {
    const engine::Vec3 p = engine::Camera::main()->WorldToScreenPoint(world);
    return {p.x, p.y};
}

}  // namespace

TEST_F(ChestRoomLook, AnOpenedCoinChestShowsItsSumAndTheSausageStandsOnItsCushion) {
    Tavro::Storage::Storage::Data().Keys = 3;
    Services::ChestGame()->OpenChestGame([] {});
    ChestGameUI* screen = Services::Screen<ChestGameUI>();
    for (int i = 0; i < 60 * 8 && !screen->ActiveSelf(); ++i) app->Step();
    ASSERT_TRUE(screen->ActiveSelf());
    ChestGame* room = ChestGame::Instance.Get();
    Chest *coins = nullptr, *closed = nullptr;
    for (const auto& c : room->Chests)
        (c->Data().Type == ChestType::Coins && !coins ? coins : closed) = c.Get();
    ASSERT_TRUE(coins && closed);
    Steps(60);
    ASSERT_TRUE(room->TryOpen(coins));
    Steps(90);
    const engine::Image shot = Shot("chest_room.png");
    ASSERT_FALSE(shot.empty());

    // The sum's pill floats over the opened chest (white), the closed chest's front is wood.
    const engine::Vec2 label = OnScreen(coins->Position() + engine::Vec3(0, 3.5f, 0));
    EXPECT_LT(Distance(MeanColor(shot, int(label.x) + 56, int(label.y)), engine::Color::Hex(0xFFFFFF)), 0.06f) << "no sum over the opened chest";
    const engine::Vec2 wood = OnScreen(closed->Position() + engine::Vec3(0.5f, -0.2f, -1));
    EXPECT_LT(Distance(MeanColor(shot, int(wood.x), int(wood.y)), engine::Color::Hex(0xC98B5B)), 0.25f);

    // The sausage is the warmest thing on screen: some of its skin shows above the cushion.
    const engine::Vec2 seat = OnScreen(room->PlayerPreviewParent->position());
    int skin = 0;
    for (int x = int(seat.x) - 150; x <= int(seat.x) + 150; x += 4)
        for (int y = int(seat.y) - 60; y <= int(seat.y) + 60; y += 4)
            skin += Distance(shot.At(x, y), engine::Color::Hex(0xD9735B)) < 0.15f;
    EXPECT_GT(skin, 20) << "the sausage is not on its cushion";
}
