// Frame cost of the GL backend: 200 lit meshes (about 60k triangles: rounded boxes,
// spheres, capsules, cylinders) under one orthographic camera at 540 x 960, drawn off
// screen, with and without multisampling. Each iteration is one whole frame (collect,
// draw, resolve) waited for with Finish(); "median_ms" is the median frame.
//   render_bench                 all cores
//   taskset -c 0,1 render_bench  two cores
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/SdlPlatform.h"

using namespace engine;

namespace {
void BuildScene() {
    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->SetTag("MainCamera");
    camObj->transform().SetPosition({0, 0, -20});
    auto* cam = camObj->AddComponent<Camera>();
    cam->SetOrthographicSize(10);
    cam->SetClearFlags(CameraClear::Gradient);
    GameObject* sun = GameObject::Create("Light");
    sun->transform().SetEulerAngles({40, 30, 0});
    sun->AddComponent<Light>();

    const MeshShape shapes[4] = {{MeshKind::Box, {1.2f, 1.2f, 1.2f}, 0.25f, 16},
                                 {MeshKind::Sphere, {1.3f, 1.3f, 1.3f}, 0, 20},
                                 {MeshKind::Capsule, {0.8f, 1.6f, 0.8f}, 0, 16},
                                 {MeshKind::Cylinder, {1.1f, 1.2f, 1.1f}, 0, 24}};
    const std::uint32_t colors[4] = {0xF4C58D, 0xD9735B, 0x6FC3A5, 0xC8D0D8};
    for (int i = 0; i < 200; ++i) {
        GameObject* g = GameObject::Create("Mesh");
        g->transform().SetPosition(
            {float(i % 10) * 1.1f - 5, float(i / 10) * 1.0f - 9.5f, float(i % 7) * 0.3f});
        g->transform().SetEulerAngles({float(i * 17 % 360), float(i * 29 % 360), 0});
        auto* r = g->AddComponent<MeshRenderer>();
        r->SetShape(shapes[i % 4]);
        auto m = std::make_shared<Material>(Color::Hex(colors[i % 4]));
        m->glossiness = 0.5f;
        r->SetSharedMaterial(m);
    }
}

void BM_Frame200LitMeshes(benchmark::State& state) {
    WindowOptions o;
    o.offscreen = true;
    o.samples = int(state.range(0));
    SdlPlatform platform(o);
    if (!platform.ok()) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    World world;
    world.CreateScene("bench");
    BuildScene();
    platform.PumpEvents();
    for (int i = 0; i < 5; ++i) world.Frame(1.0 / 60);  // uploads and shader compiles
    platform.renderer().Finish();

    std::vector<double> ms;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        world.Frame(1.0 / 60);
        platform.renderer().Finish();
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms.empty() ? 0 : ms[ms.size() / 2];
    state.counters["triangles"] = double(platform.renderer().stats().triangles);
    state.counters["draws"] = double(platform.renderer().stats().draws);
}
BENCHMARK(BM_Frame200LitMeshes)->ArgName("msaa")->Arg(4)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(3.0);
}  // namespace

BENCHMARK_MAIN();
