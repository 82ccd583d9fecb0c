// The wheel's spin: whichever segment is chosen, the wheel speeds up, slows and stops with
// that segment under the pointer, calls its completion once and leaves it blinking; a
// second spin request while turning is ignored.
#include <gtest/gtest.h>

#include "tests/game/bonus/BonusFixture.h"

using bonus_test::BonusWorld;
using bonus_test::FortuneItem;
using bonus_test::GiftBoxService;

TEST(FortunaSpin, TheWheelStopsWithTheChosenSegmentUnderThePointer) {
    BonusWorld w({content_test::Item("A", "a", "skins")});
    for (int target : {0, 3, 5, 7}) {
        FortuneItem* item = w.wheel->Items()[std::size_t(target)];
        int calls = 0;
        FortuneItem* got = nullptr;
        w.wheel->Spin(
            [&](FortuneItem* i) {
                ++calls;
                got = i;
            },
            item);
        ASSERT_TRUE(w.wheel->Spinning());
        float top = 0;
        w.wheel->Spin([&](FortuneItem*) { ++calls; }, w.wheel->Items()[1]);  // ignored while turning
        for (int i = 0; i < 60 * 30 && w.wheel->Spinning(); ++i) {
            w.Frames(1);
            top = std::max(top, w.wheel->Speed());
        }
        ASSERT_FALSE(w.wheel->Spinning()) << "target " << target;
        EXPECT_EQ(calls, 1) << "target " << target;
        EXPECT_EQ(got, item) << "target " << target;
        EXPECT_GE(w.wheel->Alignment(*item), 0.95f) << "target " << target;
        EXPECT_EQ(w.wheel->CurrentItem(), item) << "target " << target;
        EXPECT_FLOAT_EQ(w.wheel->Speed(), 0);
        EXPECT_FLOAT_EQ(top, 250);  // it reached full speed on the way
    }
}

TEST(FortunaSpin, SegmentsStayUprightWhileTheWheelTurns) {
    BonusWorld w({content_test::Item("A", "a", "skins")});
    w.wheel->SpinRandom([](FortuneItem*) {});
    w.Frames(90);
    EXPECT_GT(std::abs(w.wheel->transform().eulerAngles().z), 1.0f);  // the wheel has turned
    for (FortuneItem* item : w.wheel->Items()) {
        const engine::Quat q = item->transform().rotation();
        EXPECT_NEAR(std::abs(q.w), 1.0f, 1e-4f);
    }
}

TEST(FortunaSpin, ASlowDownCurveThatEndsAtZeroStillBringsTheTargetRound) {
    BonusWorld w({content_test::Item("A", "a", "skins")});
    w.wheel->SetEndSpeedCurve(engine::Curve::Linear(0, 1, 1, 0));
    EXPECT_GT(w.wheel->EndSpeedFactor(1), 0.0f);
    EXPECT_GT(w.wheel->EndSpeedFactor(5), 0.0f);
    EXPECT_FLOAT_EQ(w.wheel->EndSpeedFactor(0.5f), 0.5f) << "the scene's curve is followed while it runs";
    FortuneItem* item = w.wheel->Items()[4];
    int calls = 0;
    w.wheel->Spin([&](FortuneItem*) { ++calls; }, item);
    for (int i = 0; i < 60 * 60 && w.wheel->Spinning(); ++i) w.Frames(1);
    ASSERT_FALSE(w.wheel->Spinning()) << "the wheel stalled";
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(w.wheel->CurrentItem(), item);
}
