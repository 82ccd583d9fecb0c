// UI layouts come from scene files like everything else: every UI component loads its
// fields from JSON, scene-bound events (a button's onClick, an event trigger's entries,
// a toggle's value) call their methods when a pointer drives them through Input, copies
// keep their fields, and mistakes name the field.
#include <unistd.h>
#include <filesystem>

#include "UiTestScene.h"

#include "engine/data/Assets.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/SceneFile.h"
#include "engine/render/Image.h"

using namespace uitest;

namespace {

// The target of the scene's calls.
class Tally final : public Component {
public:
    static constexpr const char* TypeName = "Tally";
    // The strings are the names a scene file writes under "method". Renaming one here means
    // changing the JSON below as well.
    static void methods(Methods<Tally>& m) {
        m("Add", &Tally::Add);
        m("SetFlag", &Tally::SetFlag);
        m("Pressed", &Tally::Pressed);
        m("Choose", &Tally::Choose);
    }
    void Add() { ++count; }
    void SetFlag(bool v) { flag = v; }
    // Stores a copy of the event data, so the test can still read it after the frame that
    // delivered it.
    void Pressed(const PointerEventData& e) { presses.push_back(e); }
    void Choose(int i) { chosen = i; }

    // Both the Play button's onClick and the release over Aim add to this count, so the checks on
    // it depend on the order of the presses in the test.
    int count = 0;
    // Starts true so that the false passed on by the toggle shows as a change. In the same way
    // chosen starts at -1, which is no option's index, so picking option 0 can be told from no
    // call.
    bool flag = true;
    int chosen = -1;
    std::vector<PointerEventData> presses;
};

// Objects are referred to by "id" in event targets and by path from the root in fields such as
// "graphic" and "content". Some references point ahead: Play's onClick names "sound", which is
// declared after it, so references have to work whatever the order of the objects. Positions and
// sizes are in canvas units, which are half a pixel on the test screen. The checks below repeat
// many of these numbers, so change both together.
const char* kScene = R"({"objects": [
  {"name": "EventSystem", "components": [{"type": "EventSystem", "pixelDragThreshold": 12}]},
  {"name": "Logic", "id": "logic", "components": [{"type": "Tally"}]},
  {"name": "Canvas", "id": "canvas", "components": [
     {"type": "RectTransform"},
     {"type": "Canvas", "renderMode": "ScreenSpaceOverlay", "sortingOrder": 3},
     {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1080, 1920],
      "matchWidthOrHeight": 1},
     {"type": "CanvasGroup", "alpha": 0.9, "interactable": true, "blocksRaycasts": true}],
   "children": [
     {"name": "Aim", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0.5], "pivot": [0.5, 0],
         "anchoredPosition": [0, 0], "sizeDelta": [0, 0]},
        {"type": "Image", "color": "#FFFFFF00", "raycastTarget": true},
        {"type": "EventTrigger", "triggers": [
           {"eventID": "PointerDown", "callback": [{"target": "logic", "component": "Tally", "method": "Pressed"}]},
           {"eventID": "PointerUp", "callback": [{"target": "logic", "component": "Tally", "method": "Add"}]}]}]},
     {"name": "Play", "components": [
        {"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
         "anchoredPosition": [0, -200], "sizeDelta": [600, 200]},
        {"type": "Image", "color": "#4CC46B", "imageType": "Sliced", "cornerRadius": 60, "bottomBand": 6},
        {"type": "Button", "interactable": true, "transition": "ColorTint", "pressedSink": 8,
         "colors": {"pressedColor": "#C0C0C0", "disabledColor": [1, 1, 1, 0.4], "fadeDuration": 0.1},
         "onClick": [{"target": "logic", "component": "Tally", "method": "Add"},
                     {"target": "sound", "component": "Toggle", "method": "SetIsOn", "arg": false}]}],
      "children": [
        {"name": "Label", "components": [
           {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
           {"type": "Text", "text": "PLAY", "fontStyle": "Bold", "fontSize": 72, "color": "#FFFFFF",
            "alignment": "MiddleCenter", "bestFit": true, "minSize": 30, "maxSize": 80, "wrap": false,
            "supportRichText": true, "lineSpacing": 1.1, "raycastTarget": false}]}]},
     {"name": "Sound", "id": "sound", "components": [
        {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "anchoredPosition": [120, -500],
         "sizeDelta": [132, 132]},
        {"type": "Image", "sprite": "icon.png", "preserveAspect": true},
        {"type": "Toggle", "isOn": true, "graphic": "Canvas/Sound/Check",
         "onValueChanged": [{"target": "logic", "component": "Tally", "method": "SetFlag"}]}],
      "children": [{"name": "Check", "components": [{"type": "RectTransform"}, {"type": "Image", "imageType": "Filled",
                     "fillMethod": "Radial360", "fillAmount": 0.75, "fillOrigin": 0, "fillClockwise": false}]}]},
     {"name": "Language", "components": [
        {"type": "RectTransform", "sizeDelta": [500, 132]},
        {"type": "Image", "imageType": "Sliced"},
        {"type": "Dropdown", "options": [{"text": "English"}, {"text": "Deutsch"}], "value": 1,
         "captionText": "Canvas/Language/Caption", "itemHeight": 120, "fontSize": 40,
         "onValueChanged": [{"target": "logic", "component": "Tally", "method": "Choose"}]}],
      "children": [{"name": "Caption", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
     {"name": "Shop", "components": [
        {"type": "RectTransform", "anchoredPosition": [0, -600], "sizeDelta": [900, 500]},
        {"type": "RectMask2D"},
        {"type": "ScrollRect", "content": "Canvas/Shop/Content", "viewport": null, "horizontal": false,
         "vertical": true, "movementType": "Elastic", "elasticity": 0.1, "inertia": true, "decelerationRate": 0.135}],
      "children": [
        {"name": "Content", "components": [
           {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1]},
           {"type": "VerticalLayoutGroup", "padding": {"left": 10, "right": 10, "top": 10, "bottom": 10},
            "spacing": 8, "childAlignment": "UpperCenter", "childControlWidth": true, "childControlHeight": true,
            "childForceExpandWidth": true, "childForceExpandHeight": false},
           {"type": "ContentSizeFitter", "horizontalFit": "Unconstrained", "verticalFit": "PreferredSize"}],
         "children": [
           {"name": "Row", "components": [{"type": "RectTransform"},
              {"type": "LayoutElement", "preferredHeight": 200, "flexibleWidth": 1, "ignoreLayout": false},
              {"type": "HorizontalLayoutGroup", "spacing": 4}]},
           {"name": "Grid", "components": [{"type": "RectTransform"},
              {"type": "LayoutElement", "preferredHeight": 300},
              {"type": "GridLayoutGroup", "cellSize": [132, 132], "spacing": [8, 8], "startCorner": "UpperLeft",
               "startAxis": "Horizontal", "constraint": "FixedColumnCount", "constraintCount": 4}]}]}]},
     {"name": "Preview", "components": [{"type": "RectTransform"}, {"type": "Mask", "showMaskGraphic": false},
        {"type": "RawImage", "texture": "icon.png", "uvRect": [0, 0, 1, 1], "cornerRadius": 20}]},
     {"name": "Trail", "components": [{"type": "RectTransform"},
        {"type": "UILineRenderer", "points": [[0, 0], [100, 50]], "lineThickness": 10, "color": "#FF9F2E"}]},
     {"name": "Plain", "components": [{"type": "RectTransform"}, {"type": "Selectable", "interactable": false}]}
   ]}
]})";

}  // namespace

// Gives each test a temporary asset folder holding one icon, and a Load that builds a scene from
// JSON text in the fixture's world.
class SceneUi : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Must come before a scene is loaded, because the JSON names the component by its type
        // string.
        ComponentRegistry::Instance().Register<Tally>();
        // Saved before the assertion further down can leave SetUp early, so TearDown has the right
        // root to put back even then.
        _oldRoot = Assets::Root();
        // The process id keeps test runs going on at the same time out of each other's folder.
        // Tests within one process use the folder in turn, as TearDown removes it.
        _dir = std::filesystem::temp_directory_path() / ("forkfall_ui_scene_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(_dir);
        // The engine's pixel image, not the ui::Image component. It gets four bytes a pixel, all
        // 255, so the icon is opaque white. The 64x32 size is checked later through the sprite's
        // width.
        engine::Image icon;
        icon.width = 64;
        icon.height = 32;
        icon.pixels.assign(64 * 32 * 4, 255);
        ASSERT_TRUE(icon.WritePng((_dir / "icon.png").string()));
        Assets::SetRoot(_dir.string());
    }
    // The base fixture goes first, while the asset folder is still there. The root is then pointed
    // back before the folder is deleted, so it does not name a missing one.
    void TearDown() override {
        UiTest::TearDown();
        Assets::SetRoot(_oldRoot);
        std::filesystem::remove_all(_dir);
    }
    // Throws whatever the parser or loader throws, which the test of faulty scenes relies on.
    Scene* Load(const std::string& text) {
        // As the world loads scene files: Awake and OnEnable once every field is read.
        Scene* scene = world->CreateScene("ui scene");
        world->BeginBatch();
        try {
            // No file of this name is written. The path is a label for error messages, and a test
            // looks for "ui_test.json" in them. Parsing happens inside the try block, so malformed
            // text also ends the batch.
            SceneFile::LoadJson(*world, *scene, Json::parse(text), "scenes/ui_test.json");
        } catch (...) {
            // BeginBatch needs its EndBatch on the failing path too. The bare throw passes on the
            // same exception with its message intact.
            world->EndBatch();
            throw;
        }
        world->EndBatch();
        return scene;
    }
    std::filesystem::path _dir;
    std::string _oldRoot;
};

// One long run on a single scene: the steps share the tally, the toggle and the dropdown, so each
// check builds on the presses before it.
TEST_F(SceneUi, EveryComponentLoadsAndEventsCallTheirMethods) {
    Load(kScene);
    Tally* tally = FindObjectOfType<Tally>();
    ASSERT_NE(tally, nullptr);
    ASSERT_NE(EventSystem::current(), nullptr);
    EXPECT_EQ(EventSystem::current()->pixelDragThreshold(), 12);
    GameObject* canvas = GameObject::Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->GetComponent<Canvas>()->sortingOrder(), 3);
    // matchWidthOrHeight is 1, so height decides: 960 / 1920 = 0.5. Width would give the same on
    // this screen, 540 / 1080.
    EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->scaleFactor(), 0.5f);
    // Laid out from the moment it loads: code in Start may read positions.
    EXPECT_NEAR(canvas->transform().Find("Play")->position().y, 960 - 100, 0.01f);
    Frame();

    // The button at the top centre: 600x200 units, 200 below the top edge.
    Transform* play = canvas->transform().Find("Play");
    Rect playRect = play->gameObject().GetComponent<RectTransform>()->WorldRect();
    // 200 units below the top are 100 pixels, so the top edge is at 860. With 600x200 units making
    // 300x100 pixels, the centre pressed below is (270, 810).
    EXPECT_NEAR(playRect.yMax(), 960 - 100, 0.01f);
    EXPECT_NEAR(playRect.width, 300, 0.01f);
    EXPECT_EQ(play->gameObject().GetComponent<Button>()->pressedSink(), 8);
    EXPECT_EQ(play->gameObject().GetComponent<Button>()->onClick().GetPersistentEventCount(), 2u);
    auto* label = play->Find("Label")->gameObject().GetComponent<Text>();
    EXPECT_EQ(label->text(), "PLAY");
    EXPECT_EQ(label->alignment(), TextAnchor::MiddleCenter);
    // Best fit is on with a maxSize of 80, which caps the size even though fontSize is 72 and the
    // box might hold more.
    EXPECT_LE(label->ResolvedFontSize(), 80);

    // The button's onClick adds one and switches the sound toggle off (raising its event).
    Frame({Down(playRect.center(), 1)});
    // Press and release go into separate frames with the same pointer id, and together make one
    // click.
    Frame({Up(playRect.center(), 1)});
    EXPECT_EQ(tally->count, 1);
    auto* sound = GameObject::Find("Sound")->GetComponent<Toggle>();
    // The second onClick call carries "arg": false, which reaches SetIsOn. That change raises the
    // toggle's own event, which calls SetFlag(false), so one click runs through two scene-bound
    // events.
    EXPECT_FALSE(sound->isOn());
    EXPECT_FALSE(tally->flag) << "the toggle's onValueChanged passed its value on";
    EXPECT_FALSE(sound->transform().Find("Check")->gameObject().GetComponent<ui::Image>()->enabled())
        << "the toggle's graphic hides when off";

    // The event trigger over the lower half gets the press with its data.
    Frame({Down({100, 200}, 2)});
    Frame({Up({100, 200}, 2)});
    ASSERT_EQ(tally->presses.size(), 1u);
    EXPECT_EQ(tally->presses[0].position, Vec2(100, 200));
    EXPECT_EQ(tally->presses[0].pointerId, 2);
    // One from the button's click and one from this release.
    EXPECT_EQ(tally->count, 2) << "PointerUp called Add";

    // The dropdown shows its chosen option, and picking another reaches the scene's call.
    auto* language = GameObject::Find("Language")->GetComponent<Dropdown>();
    // Options count from 0, so the scene's value of 1 is "Deutsch", and the caption shows it
    // without a pick.
    EXPECT_EQ(language->transform().Find("Caption")->gameObject().GetComponent<Text>()->text(), "Deutsch");
    language->Show();
    // Lets a frame pass after Show, so the list has been through an update before its first row's
    // rectangle is used as the place to press.
    Frame();
    ASSERT_NE(language->list(), nullptr);
    // Child 0 of the list is the row for option 0, "English". The dropdown starts at 1, so picking
    // it is a real change of value.
    auto* first = language->list()->transform().GetChild(0)->gameObject().GetComponent<RectTransform>();
    Vec2 at = first->WorldRect().center();
    Frame({Down(at, 3)});
    Frame({Up(at, 3)});
    EXPECT_EQ(language->value(), 0);
    EXPECT_EQ(tally->chosen, 0);
    EXPECT_FALSE(language->IsExpanded()) << "picking closes the list";

    // The scroll content grew to its two rows.
    auto* content = canvas->transform().Find("Shop/Content")->gameObject().GetComponent<RectTransform>();
    // Top padding, the row's preferred height, the spacing, the grid's preferred height and bottom
    // padding: 528 units. The fitter takes this height from the vertical group.
    EXPECT_NEAR(content->rect().height, 10 + 200 + 8 + 300 + 10, 0.01f);
    auto* sprite = GameObject::Find("Sound")->GetComponent<ui::Image>();
    ASSERT_NE(sprite->sprite().Get(), nullptr);
    EXPECT_EQ(sprite->sprite().Get()->width, 64);
    EXPECT_EQ(GameObject::Find("Trail")->GetComponent<UILineRenderer>()->points().size(), 2u);
    EXPECT_FALSE(GameObject::Find("Plain")->GetComponent<Selectable>()->interactable());

    // A copy keeps every field (the copy goes through the same declarations), and its
    // references point into the copy.
    GameObject* shop = GameObject::Find("Shop");
    // The source scene gives the scroll's content as the path "Canvas/Shop/Content", which names
    // the original. The copy must instead hold its own child, hence the comparison of addresses
    // below.
    GameObject* copy = Instantiate(*shop, &canvas->transform());
    ASSERT_NE(copy, nullptr);
    Frame();
    auto* copiedScroll = copy->GetComponent<ScrollRect>();
    ASSERT_NE(copiedScroll->content(), nullptr);
    EXPECT_EQ(&copiedScroll->content()->transform(), copy->transform().Find("Content"));
    auto* copiedGrid = copy->transform().Find("Content/Grid")->gameObject().GetComponent<GridLayoutGroup>();
    // Eight cells in four fixed columns need two rows. The grid has no children here, as
    // CellCounts works from the number passed in, so this checks that the constraint was copied.
    EXPECT_EQ(copiedGrid->CellCounts(8), glm::ivec2(4, 2));
    EXPECT_NEAR(copiedScroll->content()->rect().height, content->rect().height, 0.01f);
}

TEST_F(SceneUi, MistakesNameTheFileObjectAndField) {
    // The field should read "text". The message has to carry the file label, the object "Title"
    // and the wrong name, so that an author can find the slip.
    const char* bad = R"({"objects": [{"name": "Canvas", "components": [{"type": "RectTransform"},
        {"type": "Canvas"}], "children": [{"name": "Title", "components": [{"type": "RectTransform"},
        {"type": "Text", "txt": "oops"}]}]}]})";
    try {
        Load(bad);
        // FAIL returns from the test at once, so a load that wrongly succeeds also skips the enum
        // check below.
        FAIL() << "an unknown field must not load";
    } catch (const std::exception& e) {
        std::string what = e.what();
        EXPECT_NE(what.find("ui_test.json"), std::string::npos) << what;
        EXPECT_NE(what.find("Title"), std::string::npos) << what;
        EXPECT_NE(what.find("txt"), std::string::npos) << what;
    }
    // A known field with a value that is no image type. Here the test asks for an exception but
    // does not look at its message.
    const char* badEnum = R"({"objects": [{"name": "X", "components": [{"type": "RectTransform"},
        {"type": "Image", "imageType": "Rounded"}]}]})";
    EXPECT_THROW(Load(badEnum), std::exception);
}
