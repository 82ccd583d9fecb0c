/*
 * Applies a location's look by name matching: the location gives a folder, and a material there
 * stands in for the neutral material with the same file stem. Awake settles which controller owns
 * the shared instance and which location objects show, and Start then paints and recolours, unless
 * this controller is marked as loaded by the colour scheme. The banner is handled by a routine
 * that begins in Start and reads the level services two frames later.
 */
#include "src/player/camera/ColorSchemesController.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Assets.h"
#include "engine/data/FieldCodecs.h"
#include "engine/data/SceneFile.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "src/core/Debug.h"
#include "src/core/Services.h"
#include "src/core/Waits.h"
#include "src/core/config/Configs.h"
#include "src/core/storage/Storage.h"
#include "src/game/LocationScenes.h"
#include "src/game/LocationSettings.h"
#include "src/game/levels/LevelEvent.h"

namespace {
constexpr const char* kStandart = "Standart";

// The stem is the key that pairs materials across folders: "materials/Light/Backdrop.json" gives
// "Backdrop".
std::string Stem(const std::string& path) {
    return std::filesystem::path(path).stem().string();
}

// Materials of a folder under assets/materials/, by file stem.
std::map<std::string, std::shared_ptr<engine::Material>> FolderMaterials(const std::string& folder) {
    std::map<std::string, std::shared_ptr<engine::Material>> out;
    // With an error code passed in, opening a folder that does not exist gives an empty range
    // instead of throwing, so the result is an empty map.
    std::error_code ec;
    std::filesystem::path dir = engine::Assets::FullPath("materials/" + folder);
    for (auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        if (entry.path().extension() != ".json") continue;
        std::string rel = "materials/" + folder + "/" + entry.path().filename().string();
        // Materials that fail to load get no entry, so a lookup that succeeds has a material to
        // read.
        if (auto m = engine::AssetLoader<engine::Material>::Load(rel)) out[Stem(rel)] = m;
    }
    return out;
}

bool IsBossOrChallenge(const LevelEvent* e) {
    return e && (e->Type == LevelEventType::Boss || e->Type == LevelEventType::Challenge);
}
}  // namespace

LocationType ColorSchemesController::GetLocation() { return LocationSettings::CurrentLocation(); }

std::shared_ptr<engine::AsyncOperation> ColorSchemesController::TryLoad3DSheme(int& loadedID) {
    return LocationScenes::TryLoad3DScheme(loadedID);
}

// The empty string means no scheme; PaintBackdrop and ApplyScheme both return at once on it,
// leaving the level's own colours.
std::string ColorSchemesController::SchemeFolder(LocationType location) {
    switch (location) {
        case LocationType::Kitchen: return "Light";
        case LocationType::Bedroom: return "Blue";
        case LocationType::Garage: return "Biege";
        case LocationType::Kidsroom: return "Purple";
        default: return "";
    }
}

void ColorSchemesController::Awake() {
    // The first controller to wake keeps the slot, even if disabled, because this comes before the
    // enabled check. A later one finds the slot taken and goes through the hand-over below.
    if (!instance) instance = this;
    if (!enabled()) return;
    for (auto& g : _location2DObjects)
        if (g) g->SetActive(!IsLoadedByColorScheme);
    for (auto& g : _location3DObjects)
        if (g) g->SetActive(IsLoadedByColorScheme);
    if (instance.Get() != this) {
        // Came with a 3D location scene after the level: its cameras replace the level's.
        ColorSchemesController* level = instance.Get();
        if (level->Cameras3D && Cameras3D) {
            level->Cameras3D->SetActive(false);
            // The new cameras move to the parent of the ones they replace, which takes them out
            // from under this object if they were its children. That has to happen before this
            // object is switched off below.
            Cameras3D->transform().SetParent(level->Cameras3D->transform().parent());
            Cameras3D->SetActive(true);
        }
        gameObject().SetActive(false);
    }
}

void ColorSchemesController::Start() {
    LocationType location = GetLocation();
    if (!IsLoadedByColorScheme) {
        std::string folder = SchemeFolder(location);
        PaintBackdrop(folder);
        ApplyScheme(folder);
    }
    StartRoutine(OverlayCheck());
}

void ColorSchemesController::PaintBackdrop(const std::string& schemeFolder) {
    if (!BackGround || schemeFolder.empty()) return;
    std::string path = "materials/" + schemeFolder + "/Backdrop.json";
    // The backdrop material is optional: without the file the camera keeps its clear flags and
    // colours.
    if (!engine::Assets::Exists(path)) return;
    auto backdrop = engine::AssetLoader<engine::Material>::Load(path);
    if (!backdrop) return;
    BackGround->SetClearFlags(engine::CameraClear::Gradient);
    BackGround->SetBackgroundColor(backdrop->color);
    // The top colour is the material's main colour; the bottom one falls back to the camera's
    // present value when the material has no "_BottomColor".
    BackGround->SetBackgroundColorBottom(backdrop->GetColor("_BottomColor", BackGround->backgroundColorBottom()));
}

void ColorSchemesController::ApplyScheme(const std::string& schemeFolder) {
    if (schemeFolder.empty()) return;
    auto standart = FolderMaterials(kStandart);
    auto scheme = FolderMaterials(schemeFolder);
    for (engine::Drawable* d : engine::FindObjectsOfType<engine::Drawable>(true)) {
        const std::string& path = d->materialPath();
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test: "materials/Standart/Floor.json" goes on, while "materials/Light/Floor.json" is
        // skipped.
        if (path.rfind(std::string("materials/") + kStandart + "/", 0) != 0) continue;
        auto it = scheme.find(Stem(path));
        if (it == scheme.end() || !standart.count(Stem(path))) continue;  // no counterpart: own colours stay
        for (auto& [name, colour] : it->second->colors.values) d->SetColor(name, colour);
        // The main colour is written last, so it wins over a "_Color" entry among the named
        // values.
        d->SetColor("_Color", it->second->color);
    }
}

engine::Routine ColorSchemesController::OverlayCheck() {
    co_await WaitForFrames(2);
    ILevelsService* levels = Services::Levels();
    ISceneService* scenes = Services::Scene();
    // A restart of the level shows no banner again.
    if (!levels || (scenes && scenes->IsRestart())) co_return;
    const LevelEvent* e = levels->GetEventByLevel(Tavro::Storage::Storage::Data().Level);
    if (!IsBossOrChallenge(e)) co_return;
    const GameSettings& s = Configs::Game.Get();
    bool boss = e->Type == LevelEventType::Boss;
    bool in3D = LocationSettings::Locations3D();
    // Two choices, boss or challenge and 3D or 2D, pick one of four prefab paths; a challenge in a
    // 2D location takes ChallengeEffect2DPrefab.
    const std::string& path = boss ? (in3D ? s.BossEffect3DPrefab : s.BossEffect2DPrefab)
                                   : (in3D ? s.ChallengeEffect3DPrefab : s.ChallengeEffect2DPrefab);
    engine::Camera* cam = engine::Camera::main();
    if (path.empty() || !cam || !engine::Assets::Exists(path)) co_return;
    // Made as a child of the main camera, the banner moves with the view.
    engine::Instantiate(engine::Template{path}, &cam->transform());
}

void ColorSchemesController::fields(engine::Fields& f) {
    f("_location2DObjects", _location2DObjects)("_location3DObjects", _location3DObjects);
    f("Cameras3D", Cameras3D)("BackGround", BackGround)("IsLoadedByColorScheme", IsLoadedByColorScheme);
}
