// The after-victory chain on its own: a step list walked from the top, the one pending
// turn that every new turn replaces (a stale hand-back, a second call of one hand-back, a
// cancelled delay do nothing), and the victory screen's continue shown only while a step
// keeps the player there.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Engine.h"
#include "src/game/flow/AfterVictoryChain.h"

namespace {

using GameManagement::AfterVictoryChain;
using GameManagement::AfterVictoryStep;
using GameManagement::StepHandBack;
using Journal = std::vector<std::string>;

class Owner final : public engine::Component {};

class AfterVictoryChainTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.CreateScene("chain");
        owner = world.CreateObject("Owner")->AddComponent<Owner>();
        chain = std::make_unique<AfterVictoryChain>(
            *owner, [this] { journal.push_back("next"); }, [this] { journal.push_back("continue button"); });
    }
    /// A step that offers itself `times` times and keeps its hand-back for the test.
    AfterVictoryStep Step(const std::string& name, int times, StepHandBack kind = StepHandBack::WalkOn) {
        offers[name] = times;
        return {name, [this, name] { return offers[name] > 0; },
                [this, name](AfterVictoryChain::HandBack back) {
                    --offers[name];
                    journal.push_back(name);
                    backs[name] = std::move(back);
                },
                kind};
    }
    void Seconds(float s) {
        for (int i = 0; i < int(s * 60); ++i) world.Frame(1.0 / 60);
    }

    engine::World world;
    Owner* owner = nullptr;
    std::unique_ptr<AfterVictoryChain> chain;
    Journal journal;
    std::map<std::string, int> offers;
    std::map<std::string, AfterVictoryChain::HandBack> backs;
};

TEST_F(AfterVictoryChainTest, StepsOfferInOrderAndEachHandBackWalksOnOnce) {
    chain->SetSteps({Step("chest", 2), Step("wheel", 1), Step("box", 1, StepHandBack::NextLevel)});
    chain->Continue();
    EXPECT_EQ(chain->Waiting(), "chest");
    AfterVictoryChain::HandBack first = backs["chest"];
    first();  // the room closes with keys left: it offers itself again
    first();  // a second call of the same hand-back counts for nothing
    EXPECT_EQ(journal, (Journal{"chest", "chest"}));
    backs["chest"]();
    backs["wheel"]();
    EXPECT_EQ(journal, (Journal{"chest", "chest", "wheel", "box"}));
    backs["box"]();  // collected: the next level, even though nothing else was asked
    backs["box"]();
    EXPECT_EQ(journal, (Journal{"chest", "chest", "wheel", "box", "next"}));
    EXPECT_EQ(chain->Waiting(), "");
}

TEST_F(AfterVictoryChainTest, AStepThatHandsBackWhileOpeningIsPassedOverNotOpenedAgain) {
    // A prompt that never shows: it offers itself every time and hands back at once.
    chain->SetSteps({{"prompt", [] { return true; },
                      [this](AfterVictoryChain::HandBack back) {
                          journal.push_back("prompt");
                          back();
                      },
                      StepHandBack::VictoryScreenButton},
                     Step("wheel", 1)});
    chain->Continue();
    EXPECT_EQ(journal, (Journal{"prompt", "wheel"})) << "no continue button, no second prompt in one walk";
    backs["wheel"]();
    EXPECT_EQ(journal, (Journal{"prompt", "wheel", "prompt", "next"}));
}

TEST_F(AfterVictoryChainTest, ANewTurnOrACancelDropsWhatWasPending) {
    chain->SetSteps({Step("wheel", 1)});
    struct Case {
        const char* name;
        std::function<void()> leave;  // what the player does while the delay runs
        Journal expected;
    } cases[] = {
        {"nothing: the delay walks on", [] {}, {"wheel"}},
        {"restart", [this] { chain->Cancel(); }, {}},
        {"shop, then closed", [this] { backs["shop"] = chain->Detour("shop"); }, {}},
        {"continue pressed", [this] { chain->Continue(); }, {"wheel"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        offers["wheel"] = 1;
        backs.clear();
        chain->ContinueAfter(2);
        Seconds(1);
        c.leave();
        Seconds(3);
        EXPECT_EQ(journal, c.expected) << "the delay ran at most once, and not after it was replaced";
        if (backs.count("shop")) {
            backs["shop"]();
            EXPECT_EQ(journal, Journal{"wheel"}) << "the shop's close hands the turn back";
        }
        if (backs.count("wheel")) {
            chain->Cancel();  // the level is left while the wheel is open
            backs["wheel"]();
            EXPECT_EQ(journal.back(), "wheel") << "a hand-back from before the cancel does nothing";
        }
    }
}

TEST_F(AfterVictoryChainTest, AStepThatKeepsThePlayerOnTheVictoryScreenShowsItsContinue) {
    bool shown = true;  // whether the prompt showed
    chain->SetSteps({{"prompt", [&] { return offers["prompt"] > 0; },
                      [&](AfterVictoryChain::HandBack back) {
                          offers["prompt"] = 0;
                          journal.push_back("prompt");
                          if (!shown) back();
                      },
                      StepHandBack::VictoryScreenButton}});
    for (bool s : {true, false}) {
        SCOPED_TRACE(s ? "shown" : "not shown");
        shown = s;
        journal.clear();
        offers["prompt"] = 1;
        chain->Continue();
        EXPECT_EQ(journal, s ? (Journal{"prompt", "continue button"}) : (Journal{"prompt", "next"}));
        if (s) {
            chain->Continue();  // the continue pressed
            EXPECT_EQ(journal, (Journal{"prompt", "continue button", "next"}));
        }
    }
}

TEST(AfterVictoryChainLife, AHandBackThatOutlivesItsChainDoesNothing) {
    engine::World world;
    world.CreateScene("chain");
    Owner* owner = world.CreateObject("Owner")->AddComponent<Owner>();
    int ends = 0;
    AfterVictoryChain::HandBack back;
    {
        AfterVictoryChain chain(*owner, [&] { ++ends; }, [] {});
        back = chain.Detour("shop");
    }
    back();
    EXPECT_EQ(ends, 0);
}

}  // namespace
