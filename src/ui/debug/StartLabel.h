// StartLabel: a hint shown once per scene: the first time a scene is opened the label
// stays until the first press; opening the same scene again right after shows nothing.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class StartLabel final : public engine::Component {
public:
    static constexpr const char* TypeName = "StartLabel";
    void fields(engine::Fields& f);
    engine::Ref<engine::ui::Text> text;

    /// The scene the last label was shown in (kept for the run, like a stored setting).
    static inline std::string SceneName;

private:
    void Start() override;
    void Update() override;
};
