// ColorSchemesController: dresses a level for the current location. It paints the
// backdrop, recolours every renderer whose material comes from the neutral "Standart"
// folder with the matching material of the location's folder ("Light", "Blue", "Biege",
// "Purple"), shows the 2D or the 3D location objects, and adds the boss or challenge
// banner at the start of such levels.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/data/FieldsFwd.h"
#include "src/game/LevelTypes.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

class ColorSchemesController final : public engine::Component {
public:
    static constexpr const char* TypeName = "ColorSchemesController";
    static inline engine::Ref<ColorSchemesController> instance;

    void fields(engine::Fields& f);

    /// The game's location, or the remote start location (stored) when none is chosen.
    static LocationType GetLocation();
    /// Starts loading the location's 3D scene when 3D locations are on; null otherwise.
    static std::shared_ptr<engine::AsyncOperation> TryLoad3DSheme(int& loadedID);
    /// The material folder of a location's colour scheme.
    static std::string SchemeFolder(LocationType location);
    /// Recolours every renderer of the loaded scenes from `standart` to `scheme` materials.
    static void ApplyScheme(const std::string& schemeFolder);

    const std::vector<engine::Ref<engine::GameObject>>& Location3DObjects() const { return _location3DObjects; }

    std::vector<engine::Ref<engine::GameObject>> _location2DObjects, _location3DObjects;
    engine::Ref<engine::GameObject> Cameras3D;
    /// The camera whose backdrop gradient takes the location's colours.
    engine::Ref<engine::Camera> BackGround;
    bool IsLoadedByColorScheme = false;

private:
    void Awake() override;
    void Start() override;
    engine::Routine OverlayCheck();
    void PaintBackdrop(const std::string& schemeFolder);
};
