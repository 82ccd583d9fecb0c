// The route tree of a race: which ways through its forks are candidate paths (in branch-major
// order, nested forks included), what inactive points and branches do, what a route without
// a complete way hands out, and that the path a bot gets is a fair, seeded draw.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "src/bots/BotPathCalculator.h"
#include "src/bots/RaceRandom.h"

namespace {

/// A route written as text: points separated by spaces; a fork is Name{branch|branch}, a
/// branch is Name: points. "A F{S1: a1 a2 | S2: b1} Z".
class Route {
public:
    explicit Route(const std::string& text) {
        scene = world.CreateScene("route");
        world.SetActiveScene(scene);
        engine::GameObject* root = world.CreateObject("Route", scene);
        std::size_t at = 0;
        Points(text, at, root->transform());
        calculator = root->AddComponent<BotPathCalculator>();
        calculator->UpdatePoints();
    }

    engine::Transform* Find(const std::string& name) { return &engine::GameObject::Find(name)->transform(); }

    static std::string Names(const BotPathCalculator::Path& path) {
        std::string out;
        for (const auto& t : path) out += (out.empty() ? "" : " ") + (t ? t->gameObject().name : "?");
        return out;
    }
    std::vector<std::string> All() const {
        std::vector<std::string> out;
        for (const auto& p : calculator->GetAllPathes()) out.push_back(Names(p));
        return out;
    }

    engine::World world;
    engine::Scene* scene = nullptr;
    BotPathCalculator* calculator = nullptr;

private:
    static void Skip(const std::string& s, std::size_t& at) {
        while (at < s.size() && s[at] == ' ') ++at;
    }
    std::string Word(const std::string& s, std::size_t& at) {
        Skip(s, at);
        std::size_t from = at;
        while (at < s.size() && std::string(" {}|:").find(s[at]) == std::string::npos) ++at;
        return s.substr(from, at - from);
    }
    engine::GameObject* Child(const std::string& name, engine::Transform& parent) {
        engine::GameObject* g = world.CreateObject(name, scene);
        g->transform().SetParent(&parent, false);
        return g;
    }
    // Points up to '|', '}' or the end.
    void Points(const std::string& s, std::size_t& at, engine::Transform& parent) {
        for (;;) {
            Skip(s, at);
            if (at >= s.size() || s[at] == '|' || s[at] == '}') return;
            engine::GameObject* point = Child(Word(s, at), parent);
            if (at < s.size() && s[at] == '{') {
                ++at;
                for (;;) {
                    engine::GameObject* branch = Child(Word(s, at), point->transform());
                    ++at;  // ':'
                    Points(s, at, branch->transform());
                    if (s[at++] == '}') break;  // else '|'
                }
            }
        }
    }
};

}  // namespace

TEST(BotPath, CandidatePathsAreEveryWayThroughTheForksBranchMajor) {
    struct Case {
        const char* route;
        std::vector<std::string> paths;
    } cases[] = {
        {"A B C", {"A B C"}},
        {"A F{S1: a1 a2 | S2: b1} Z", {"A a1 a2 Z", "A b1 Z"}},
        {"A F{S1: a1 | S2: b1} G{U1: u1 | U2: u2 | U3: u3} Z",
         {"A a1 u1 Z", "A b1 u1 Z", "A a1 u2 Z", "A b1 u2 Z", "A a1 u3 Z", "A b1 u3 Z"}},
        {"A F{S1: a1} B", {"A a1 B"}},
        // A fork inside a branch multiplies that branch's ways, in travel order around it.
        {"A F{S1: a1 G{U1: u1 | U2: u2 u3} a2 | S2: b1} Z", {"A a1 u1 a2 Z", "A a1 u2 u3 a2 Z", "A b1 Z"}},
        // The route ends inside a fork: no complete way.
        {"A F{S1: a1}", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        Route route(c.route);
        EXPECT_EQ(route.All(), c.paths) << c.route;
    }
}

TEST(BotPath, InactivePointsAndBranchesAreLeftOut) {
    Route route("A B F{S1: a1 | S2: b1 b2} Z");
    route.Find("B")->gameObject().SetActive(false);
    route.calculator->UpdatePoints();  // B is top-level: seen after an update
    route.Find("b2")->gameObject().SetActive(false);  // below the top level: seen at once
    EXPECT_EQ(route.All(), (std::vector<std::string>{"A a1 Z", "A b1 Z"}));

    route.Find("S1")->gameObject().SetActive(false);
    EXPECT_EQ(route.All(), (std::vector<std::string>{"A b1 Z"})) << "an inactive branch is no branch";

    // With no branch left the fork ends every way: the bot gets nothing to follow, and no crash.
    route.Find("S2")->gameObject().SetActive(false);
    EXPECT_TRUE(route.All().empty());
    BotPathData data = route.calculator->GetData();
    EXPECT_TRUE(data.PathPoints.empty());
}

TEST(BotPath, EachBotDrawsAPathUniformlyAndTheSeedRepeatsTheDraws) {
    Route route("A F{S1: a1 | S2: b1 | S3: c1} Z");
    auto draws = [&](std::uint64_t seed) {
        engine::Random::InitState(seed);
        RaceRandom::Restart();  // as building a race level's route does
        std::vector<std::string> out;
        for (int i = 0; i < 900; ++i) out.push_back(Route::Names(route.calculator->CalcPath()));
        return out;
    };
    const std::vector<std::string> first = draws(7);
    std::map<std::string, int> counts;
    for (const std::string& d : first) ++counts[d];
    ASSERT_EQ(counts.size(), 3u);
    for (const auto& [path, n] : counts) EXPECT_NEAR(n, 300, 60) << path;
    EXPECT_EQ(draws(7), first) << "a seeded race hands out the same paths";
    EXPECT_NE(draws(8), first);
}

TEST(BotPath, TheRecordCarriesTheRoutesThresholds) {
    Route route("A B");
    BotPathData unset = route.calculator->GetData();
    EXPECT_EQ(unset.MinNextPointDistance, 3);
    EXPECT_EQ(unset.MaxNextPointDisance, 20);
    EXPECT_EQ(Route::Names(unset.PathPoints), "A B");

    route.calculator->SetData(BotPathData(1.5f, 9, {}));
    BotPathData set = route.calculator->GetData();
    EXPECT_EQ(set.MinNextPointDistance, 1.5f);
    EXPECT_EQ(set.MaxNextPointDisance, 9);
    set.PathPoints.clear();
    EXPECT_EQ(Route::Names(route.calculator->GetData().PathPoints), "A B") << "each record is the bot's own";
}
