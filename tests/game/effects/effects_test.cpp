// Effects played through the one container: each asset's burst appears where it is
// emitted and fades out after its lifetime, one live copy serves every emission of an
// asset, the container outlives scene loads, and broken or switched-off assets stay quiet.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/data/SceneFile.h"
#include "engine/render/ParticleSystem.h"
#include "src/app/GameApp.h"
#include "src/core/config/Configs.h"
#include "src/player/effects/EffectAsset.h"
#include "src/player/effects/EffectSettings.h"
#include "src/player/effects/EffectsContainer.h"
#include "src/player/effects/VFX.h"
#include "tests/game/TestSupport.h"

namespace {

using engine::Vec3;

// Members are built in declaration order, so the temporary data folder exists before the world and
// is removed after it. The constructor body runs once both are ready, and registers the component
// types before the scene is made.
struct EffectsWorld {
    EffectsWorld() {
        RegisterAllComponents();
        world.CreateScene("Level");
    }
    // Time moves in fixed steps of a sixtieth of a second, so a wait is counted in frames: 60 make
    // one second, 180 make three.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(1.0 / 60.0);
    }
    testing_support::TempDataDir data;
    engine::World world;
};

// A null component gives an empty list, so the result of a failed lookup can be passed straight
// in. Systems on child objects are included, since an effect may be built from several.
std::vector<engine::ParticleSystem*> SystemsOf(const engine::Component* c) {
    return c ? c->gameObject().GetComponentsInChildren<engine::ParticleSystem>(true)
             : std::vector<engine::ParticleSystem*>{};
}

// Sums over the whole copy, not just its main system, and gives 0 for null.
int ParticlesOf(const engine::Component* c) {
    int n = 0;
    for (auto* ps : SystemsOf(c)) n += ps->particleCount();
    return n;
}

/// Every particle of the container's copies.
std::vector<Vec3> AllParticlePositions() {
    // Without a container the list is simply empty, so an empty result does not show that a
    // container exists; tests that care check for it separately.
    std::vector<Vec3> out;
    if (EffectsContainer* c = EffectsContainer::Instance.Get())
        for (auto* ps : SystemsOf(c))
            for (auto& p : ps->particles()) out.push_back(p.position);
    return out;
}

// All six effects run one after another in the same world. Since the positions are gathered from
// every copy in the container, each effect must have died out before the next is emitted, or its
// leftovers would be counted in the wrong burst. The zero check at the end of each round guards
// that.
TEST(Effects, EachGameEffectBurstsWhereEmittedAndFadesAfterItsLifetime) {
    EffectsWorld w;
    testing_support::LogCapture log;
    const GameSettings& settings = Configs::Game.Get();
    const std::string paths[] = {settings.SausageTouch, settings.SausageForkTouch, settings.StarPickUp,
                                 settings.KeyPickup,    "effects/Explosion.json",  "effects/Confetti.json"};
    const Vec3 at(4, -3, 0);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        ASSERT_FALSE(path.empty()) << "every effect the game plays is set in GameSettings";
        std::shared_ptr<EffectAsset> asset = EffectAsset::Load(path);
        ASSERT_TRUE(asset);
        VFX::Emit(path, at);
        EffectsContainer* container = EffectsContainer::Instance.Get();
        ASSERT_NE(container, nullptr);
        EXPECT_EQ(container->gameObject().name, "Effects Container");
        EffectSettings* copy = container->LiveCopy(asset.get());
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->gameObject().name, EffectAsset::NameOf(path));
        EXPECT_EQ(copy->transform().parent(), &container->transform());
        EXPECT_EQ(ParticlesOf(copy), 0) << "the burst fires on the next frame";

        w.Frames(1);
        std::vector<Vec3> burst = AllParticlePositions();
        ASSERT_GE(burst.size(), 5u) << "a burst reads as more than a speck";
        // Depth is judged apart from the distance in the plane. With the emission point at (4, -3,
        // 0), a particle at (4.5, -3, -1) is flattened to z 0 and lies 0.5 away, which passes, and
        // its own z of -1 is below 0, which passes too. Without flattening, the depth offset would
        // eat into the 1.5 allowed.
        for (const Vec3& p : burst) {
            EXPECT_LT(glm::length(Vec3(p.x, p.y, 0) - at), 1.5f) << "near the emission point";
            EXPECT_LT(p.z, at.z) << "in front of whatever was hit";
        }
        w.Frames(180);  // three seconds: longer than any burst lives
        EXPECT_EQ(AllParticlePositions().size(), 0u) << "gone after its lifetime";
        EXPECT_EQ(container->LiveCopy(asset.get()), copy) << "the copy itself stays for the next emission";
    }
    EXPECT_EQ(log.Count("Error"), 0) << (log.lines.empty() ? "" : log.lines.back());
}

// The live copy is shared, so a second emission must neither move nor replace the first one's
// burst, even when both are still waiting for the same frame.
TEST(Effects, TwoEmitsInOneFrameShareOneLiveCopyAndBothBurst) {
    EffectsWorld w;
    const std::string path = Configs::Game.Get().SausageTouch;
    std::shared_ptr<EffectAsset> asset = EffectAsset::Load(path);
    ASSERT_TRUE(asset);
    // The points lie a little over ten units apart, so the circles of radius 1 used below cannot
    // overlap and no particle can be counted for both.
    const Vec3 a(-5, 0, 0), b(5, 2, 0);
    VFX::Emit(path, a);
    VFX::Emit(path, b);
    EffectsContainer* container = EffectsContainer::Instance.Get();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->LiveCopyCount(), 1u);
    EXPECT_EQ(container->transform().childCount(), 1u);
    EffectSettings* copy = container->LiveCopy(asset.get());
    w.Frames(1);
    engine::ParticleSystem* puff = copy->Effect();
    ASSERT_EQ(puff->particleCount(), 2 * copy->emissionCount);
    int nearA = 0, nearB = 0;
    for (const auto& p : puff->particles()) {
        // Each comparison adds 0 or 1. The total was checked to be twice the emission count, so
        // when both tallies equal that count no particle is left stray between the points.
        nearA += glm::length(Vec3(p.position.x, p.position.y, 0) - a) < 1;
        nearB += glm::length(Vec3(p.position.x, p.position.y, 0) - b) < 1;
    }
    EXPECT_EQ(nearA, copy->emissionCount);
    EXPECT_EQ(nearB, copy->emissionCount);

    // Later emissions reuse it too; another asset gets a copy of its own.
    VFX::Emit(path, a);
    // A different asset raises the number of copies from one to two, while the first asset still
    // maps to the same copy.
    VFX::Emit(Configs::Game.Get().StarPickUp, b);
    EXPECT_EQ(container->LiveCopy(asset.get()), copy);
    EXPECT_EQ(container->LiveCopyCount(), 2u);
    EXPECT_EQ(engine::FindObjectsOfType<EffectsContainer>().size(), 1u);
}

TEST(Effects, ContainerAndItsCopiesOutliveASceneLoad) {
    testing_support::TempDataDir data;
    RegisterAllComponents();
    engine::World world;
    // The same level is listed twice, so build indices 0 and 1 are separate scenes with equal
    // content and one can replace the other.
    world.SetBuildList({"scenes/14_Level_001.json", "scenes/14_Level_001.json"});
    world.SetSceneLoader([](engine::World& wd, engine::Scene& s) { engine::SceneFile::Load(wd, s); });
    world.SetActiveScene(world.LoadScene(0));
    const std::string path = Configs::Game.Get().StarPickUp;
    VFX::Emit(path, Vec3(0));
    // These are engine references, not plain pointers, because the checks after the load must be
    // able to ask whether the objects still exist; a plain pointer could not tell.
    engine::Ref<EffectsContainer> container = EffectsContainer::Instance;
    // Copies are looked up by the asset's address. Loading the path again must therefore return
    // the same shared asset, here and in the later lookup, or the copy would not be found.
    engine::Ref<EffectSettings> copy(container->LiveCopy(EffectAsset::Load(path).get()));
    ASSERT_TRUE(copy);

    // Both requests are asynchronous, so frames have to run before their outcome can be checked.
    // The null check on scene 0 comes first: if the old level were still there, the container's
    // survival would prove nothing.
    world.UnloadSceneAsync(0);
    world.LoadSceneAsync(1);
    for (int i = 0; i < 3; ++i) world.Frame(1.0 / 60.0);
    ASSERT_EQ(world.GetSceneByBuildIndex(0), nullptr) << "the first level is gone";
    ASSERT_TRUE(container) << "the container was kept";
    ASSERT_TRUE(copy);
    EXPECT_EQ(container->gameObject().scene(), &world.KeptScene());

    // Surviving is not enough: a new emission must find the same container and the same copy, and
    // that copy must still produce particles.
    VFX::Emit(path, Vec3(1, 1, 0));
    EXPECT_EQ(EffectsContainer::Instance.Get(), container.Get());
    EXPECT_EQ(container->LiveCopy(EffectAsset::Load(path).get()), copy.Get());
    world.Frame(1.0 / 60.0);
    EXPECT_GT(ParticlesOf(copy.Get()), 0);
}

TEST(Effects, SwitchedOffAssetsAreSilentAndChildrenBurstWithTheirParent) {
    EffectsWorld w;
    const GameSettings& settings = Configs::Game.Get();
    // Built by hand instead of loaded, so the test can flip its switch and give it a child without
    // touching a shared asset.
    EffectAsset parent;
    parent.Prefab = engine::Template{"effects/templates/KeyPickup.json"};
    parent.Children = {engine::AssetRef<EffectAsset>(settings.SausageTouch)};
    // Nothing has been emitted in this world yet, so the container is requested through Get
    // instead of being read from Instance.
    EffectsContainer* container = EffectsContainer::Get();
    ASSERT_NE(container, nullptr);

    parent.Active = false;
    container->Emit(&parent, Vec3(2, 2, 0));
    w.Frames(2);
    EXPECT_EQ(container->LiveCopyCount(), 0u) << "nothing made for a switched-off asset";
    EXPECT_TRUE(AllParticlePositions().empty()) << "and its children stay quiet";

    parent.Active = true;
    // The same asset object is emitted again with only its switch changed, so the silence before
    // can be put down to the switch and not to a bad template or child.
    container->Emit(&parent, Vec3(2, 2, 0), Vec3(0, 0, 90));
    w.Frames(1);
    EffectSettings* own = container->LiveCopy(&parent);
    EffectSettings* child = container->LiveCopy(EffectAsset::Load(settings.SausageTouch).get());
    ASSERT_NE(own, nullptr);
    ASSERT_NE(child, nullptr);
    EXPECT_GT(ParticlesOf(own), 0);
    // The child is emitted through its own copy, and its particle number follows that copy's
    // setting, not the parent's. An exact match also shows that it burst only once.
    EXPECT_EQ(child->Effect()->particleCount(), child->emissionCount) << "the child burst at the same time";
    for (const Vec3& p : AllParticlePositions())
        EXPECT_LT(glm::length(Vec3(p.x, p.y, 0) - Vec3(2, 2, 0)), 1.5f);
}

TEST(Effects, StartDelayPostponesTheBurst) {
    EffectsWorld w;
    const std::string path = Configs::Game.Get().SausageTouch;
    // This first emission only brings the live copy into being, since the delay is set on its
    // particle system. The 60 frames that follow let the first puff die, so later counts start
    // from zero.
    VFX::Emit(path, Vec3(0));
    EffectSettings* copy = EffectsContainer::Instance->LiveCopy(EffectAsset::Load(path).get());
    w.Frames(60);
    ASSERT_EQ(ParticlesOf(copy), 0);
    copy->Effect()->SetStartDelay(0.5f);
    VFX::Emit(path, Vec3(0));
    // The delay of 0.5 s equals 30 frames. After the frame that takes up the emission, 28 frames
    // make about 0.467 s, still too early; three more make 31, about 0.517 s, and the burst must
    // be there.
    w.Frames(1 + 28);  // one frame, then not quite the delay
    EXPECT_EQ(copy->Effect()->particleCount(), 0);
    w.Frames(3);
    EXPECT_EQ(copy->Effect()->particleCount(), copy->emissionCount);
}

TEST(Effects, BrokenAssetsAreReportedByNameAndPlayNothing) {
    testing_support::TempDataDir data;
    testing_support::LogCapture log;
    RegisterAllComponents();
    // A private assets folder holding the mistakes.
    std::filesystem::create_directories(data.file("effects/templates"));
    // A template with a particle system but no EffectSettings component, which an effect's copy
    // needs.
    data.Write(
        "effects/templates/NoSettings.json",
        R"({"name": "NoSettings", "components": [{"type": "ParticleSystem", "_playOnAwake": false}]})");
    data.Write("effects/NoSettings.json", R"({"Prefab": "effects/templates/NoSettings.json"})");
    data.Write("effects/templates/Puff.json", R"({"name": "Puff", "components": [
        {"type": "ParticleSystem"}, {"type": "EffectSettings", "emissionCount": 3}]})");
    // This asset names itself as its own child, so following children without a stop would never
    // end. Its template is sound, so one burst copy is still expected.
    data.Write("effects/Loop.json",
               R"({"Prefab": "effects/templates/Puff.json", "Children": ["effects/Loop.json"]})");
    // The closing brace is missing, so the text is not valid JSON.
    data.Write("effects/Garbled.json", R"({"Prefab": 12)");
    // From here on asset paths resolve inside the temporary folder, so this has to come before the
    // first emission and after the files are written.
    engine::Assets::SetRoot(data.path());
    engine::World world;
    world.CreateScene("Level");

    // Emitted twice because this mistake is reported on each emission, giving two errors, unlike
    // the unreadable file below, which is reported only once.
    VFX::Emit("effects/NoSettings.json", Vec3(0));
    VFX::Emit("effects/NoSettings.json", Vec3(0));
    EXPECT_EQ(log.Count("Error: Check \"NoSettings\""), 2);
    VFX::Emit("effects/Loop.json", Vec3(0));
    EXPECT_TRUE(log.Has("Error: Check \"Loop\"")) << "a child loop is cut off";
    // Held by the shared cache and this line only: an asset that lists itself does not come
    // to own itself (which the leak checker saw as a leak at exit).
    EXPECT_EQ(EffectAsset::Load("effects/Loop.json").use_count(), 2);
    VFX::Emit("effects/Garbled.json", Vec3(0));
    VFX::Emit("effects/Garbled.json", Vec3(0));
    EXPECT_EQ(log.Count("effects/Garbled.json could not be read"), 1) << "reported once, then missing";
    // A path with no file and an empty path must both pass without harm; the copy count at the end
    // confirms that neither made anything.
    VFX::Emit("effects/Missing.json", Vec3(0));
    VFX::Emit("", Vec3(0));

    world.Frame(1.0 / 60.0);
    EffectsContainer* container = EffectsContainer::Instance.Get();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->LiveCopyCount(), 1u) << "only the loop's one good copy";
    // The copy bears the name of its asset, "Loop", and not that of its template, "Puff".
    EXPECT_EQ(engine::FindObjectOfType<engine::ParticleSystem>()->gameObject().name, "Loop");
}

}  // namespace
