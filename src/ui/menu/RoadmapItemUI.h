// RoadmapItemUI: one stage node of the episode roadmap: a disc with the level number, or
// an icon (boss, challenge, a new mechanic with its "new" badge), and the tick that marks
// a stage as played.
#pragma once

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/SceneFile.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class RoadmapItemUI final : public engine::Component {
public:
    static constexpr const char* TypeName = "RoadmapItemUI";
    void fields(engine::Fields& f);

    /// A numbered node.
    void Init(int level, bool check);
    /// A node that shows `icon` (a copy of the template object) in place of the number.
    void Init(engine::GameObject* icon, bool check, bool isNew);
    /// The same with a copy of the template file `icon`; `fallback` when the file is missing
    /// or broken (Instantiate logs why).
    void Init(const engine::Template& icon, engine::GameObject* fallback, bool check, bool isNew);
    /// Ticks the node (the tick hides the badge and the number); `animated` plays the tick's pop.
    void SetCheck(bool check, bool animated);
    static void SetAlpha(engine::ui::Image* image, float alpha);

    bool Checked() const;
    /// The copy of the icon the node shows now (null for a numbered node).
    engine::GameObject* ShownIcon() const { return _shownIcon.Get(); }

private:
    void Awake() override;
    void ClearIcon();
    void ShowIcon(engine::GameObject* shown, bool check, bool isNew);

    engine::Ref<engine::ui::Text> _textMesh;
    engine::Ref<engine::ui::Image> _check;
    engine::Ref<engine::GameObject> _new;
    engine::Ref<engine::GameObject> _icon;  // holds the copied icon
    engine::Ref<engine::ui::Image> _back;
    engine::Ref<engine::Animation> _checkAnimation;
    engine::Ref<engine::GameObject> _shownIcon;
    engine::Color _defaultColor{1, 1, 1, 1};
    bool _awoken = false;
};
