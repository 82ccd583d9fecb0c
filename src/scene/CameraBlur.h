// CameraBlur: on a screen camera, blurs what it draws behind the UI (the renderer's blur pass,
// see engine::PostBlur). With `_duringVictory` it blurs only from the level's victory to the next
// level's start, so the victory screen reads over a soft picture of the won level; without it,
// whenever the component is enabled.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldsFwd.h"
#include "engine/render/Camera.h"

enum class BlurKernelSize { Small = 0, Medium = 1, Big = 2 };
template <>
struct engine::EnumNames<BlurKernelSize> {
    static constexpr bool defined = true;
    static constexpr std::pair<BlurKernelSize, const char*> names[] = {
        {BlurKernelSize::Small, "Small"}, {BlurKernelSize::Medium, "Medium"}, {BlurKernelSize::Big, "Big"}};
};

class CameraBlur final : public engine::Component {
public:
    static constexpr const char* TypeName = "CameraBlur";
    void fields(engine::Fields& f);

    BlurKernelSize KernelSize = BlurKernelSize::Small;
    float Interpolation = 1;
    int Downsample = 1;
    int Iterations = 1;
    bool GammaCorrection = true;

    /// What the camera is asked to do now.
    engine::PostBlur Settings() const;
    bool Blurring() const;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;
    void OnVictory(bool isStage);
    void OnLevelEnds();

    bool _duringVictory = false;
    bool _won = false;
    engine::Ref<engine::Camera> _camera;
};
