/*
 * Builds object trees from JSON templates and compares them with what the files ask for. The
 * fixture reads templates from a folder and hangs each result under a canvas, while the plain
 * tests at the end keep their files in memory. In both, the template loader of the current engine
 * gives back a result with either a root or an error text. A test therefore asserts the root,
 * printing the error, before it looks into the tree. The failure tests look for parts of that
 * error and check that no object stayed in the scene.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "UiTestSupport.h"
#include "engine/Animator.h"
#include "engine/BoxCollider2D.h"
#include "engine/ComponentRegistry.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/SpriteMask.h"
#include "engine/SpriteRenderer.h"
#include "engine/TemplateLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include "tests/fixtures/SourceRoot.h"

using namespace uitest;

namespace {

// The registry creates the recorders, so a test has no handle to pass them a list; they share this
// one instead. It outlives a single test, which is why SetUp empties it.
std::vector<std::string>& AwakeLog() {
  static std::vector<std::string> log;
  return log;
}

// Records the order objects wake in, and whether the object was active then.
class AwakeRecorder : public Component {
 public:
  // Only the name is stored, so objects of the same name give equal entries.
  void Awake() override { AwakeLog().push_back(gameObject()->name()); }
};

class TemplateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The reset has to come first: the asset source and the canvas below are given to whichever
    // engine is current.
    FreshEngine();
    auto fixtures = SourceRoot() / "tests" / "fixtures" / "templates";
    Engine::Get().SetAssets(std::make_unique<FolderAssetSource>(fixtures));
    // Makes the name usable as a "type" in the template files. An unregistered name fails the
    // whole template, as the BadType case shows.
    ComponentRegistry::Instance().Register<AwakeRecorder>("AwakeRecorder");
    AwakeLog().clear();
    // The canvas starts without children, so a child count of 0 later means that a failed build
    // left nothing.
    canvas = MakeCanvas();
  }
  // Returns the error instead of logging it, so tests can read both parts of the result.
  TemplateLoader::Result Build(const std::string& path) {
    return Engine::Get().templates().TryInstantiate(path, &canvas->transform());
  }
  // Set anew for each test and never deleted here; the object belongs to the engine's scene.
  Canvas* canvas = nullptr;
};

}  // namespace

TEST_F(TemplateTest, IncludesTakeOverridesAndKeepTheRest) {
  auto result = Build("Prefab/UI/SettingUI");
  ASSERT_TRUE(result.root) << result.error;
  GameObject* root = result.root;
  EXPECT_EQ(root->parent(), canvas->gameObject());
  EXPECT_EQ(root->transform().localScale(), (Vec3{1, 1, 1}));

  GameObject* sound = root->transform().Find("SoundView")->gameObject();
  // The override switches this copy off, while PlainView, built from the same included file, stays
  // active further down.
  EXPECT_FALSE(sound->activeSelf());
  EXPECT_EQ(sound->transform().rect.sizeDelta, (Vec2{-40, -40}));
  EXPECT_EQ(sound->transform().rect.anchorMax, (Vec2{1, 1})) << "rect keys not overridden stay";
  // The comparison is with 128 / 255, about 0.502, so a rounded 0.5 would not match.
  EXPECT_EQ(sound->GetComponent<Image>()->color, (Color{1, 0, 0, 128 / 255.0f}));
  EXPECT_TRUE(sound->GetComponent<ToggleGroup>());
  EXPECT_TRUE(sound->GetComponent<AwakeRecorder>()) << "a new component type is added";
  // Asserted rather than expected, because the next line reads element 2 and needs three children
  // to exist.
  ASSERT_EQ(sound->children().size(), 3u);
  EXPECT_EQ(sound->children()[2]->name(), "extra_btn") << "children are appended";

  // References inside the included file resolve within each copy.
  auto* toggle = sound->transform().Find("music_tog")->gameObject()->GetComponent<Toggle>();
  // The toggle names its group inside the included file. It must find the group of the copy it
  // sits in, or toggles of two panels would switch each other off.
  EXPECT_EQ(toggle->group(), sound->GetComponent<ToggleGroup>());
  EXPECT_EQ(toggle->graphic.Get(), toggle->transform().Find("mark")->gameObject()->GetComponent<Image>());
  EXPECT_TRUE(toggle->isOn());

  // The second include shows the file's own values and proves that the overrides on SoundView did
  // not leak into it.
  GameObject* plain = root->transform().Find("PlainView")->gameObject();
  EXPECT_TRUE(plain->activeSelf());
  EXPECT_EQ(plain->GetComponent<Image>()->color, (Color{32 / 255.0f, 32 / 255.0f, 32 / 255.0f, 192 / 255.0f}));
  EXPECT_EQ(plain->transform().Find("title_txt")->gameObject()->GetComponent<Text>()->text, "设置");
  EXPECT_NE(plain->transform().Find("music_tog")->gameObject()->GetComponent<Toggle>()->group(),
            sound->GetComponent<ToggleGroup>());
}

TEST_F(TemplateTest, KindsComeOnlyFromExplicitTypes) {
  // Same template as in the test above, spelled in lower case and with its extension: both
  // spellings lead to one asset.
  auto result = Build("prefab/ui/settingui.json");
  ASSERT_TRUE(result.root) << result.error;
  // An object that is merely called "Button" gets no Button component, whereas extra_btn below has
  // one.
  EXPECT_FALSE(result.root->transform().Find("Button")->gameObject()->GetComponent<Button>());
  EXPECT_TRUE(result.root->transform().Find("SoundView/extra_btn")->gameObject()->GetComponent<Button>());
}

TEST_F(TemplateTest, ObjectsAreBuiltInDocumentOrderThenWokenInIt) {
  auto result = Build("Prefab/UI/Order");
  ASSERT_TRUE(result.root) << result.error;
  // Depth first, a parent before its children: A1 comes straight after its parent A and before A's
  // sibling B.
  EXPECT_EQ(AwakeLog(), (std::vector<std::string>{"Root", "A", "A1", "B", "B"}));
  GameObject* b = result.root->transform().Find("B")->gameObject();
  EXPECT_FALSE(b->activeSelf());
  EXPECT_EQ(b->transform().localPosition(), (Vec3{5, 6, 0}));
  EXPECT_EQ(b->transform().localScale(), (Vec3{2, 2, 1}));
}

TEST_F(TemplateTest, ErrorsNameTheFileAndTheNodeAndLeaveNothingBehind) {
  struct Case {
    const char* path;
    // Parts that must all occur in the error. Matching parts leaves the rest of the wording free
    // to change.
    std::vector<std::string> mentions;
  } cases[] = {
      {"Prefab/UI/BadType", {"prefab/ui/badtype", "BadType/Panel/ok_btn", "unknown component type \"Buton\""}},
      {"Prefab/UI/BadNode", {"prefab/ui/badnode", "BadNode/List/row", "\"components\" must be a list"}},
      {"Prefab/UI/BadProperty", {"prefab/ui/badproperty", "BadProperty/label", "Text", "\"fontsize\""}},
      {"Prefab/UI/BadReference", {"prefab/ui/badreference", "node \"BadReference\"", "Viewport/Content"}},
      {"Prefab/UI/Loop", {"prefab/ui/loop", "inside itself"}},
      {"Prefab/UI/BadInclude",
       {"prefab/ui/badinclude", "BadInclude/{include \"Prefab/UI/NoSuchView\"}", "\"prefab/ui/nosuchview\" not found"}},
      {"Prefab/UI/Broken", {"prefab/ui/broken", "not valid JSON"}},
      {"Prefab/UI/Missing", {"prefab/ui/missing", "not found"}},
  };
  for (const Case& c : cases) {
    // All cases build under the same canvas, one after another. The checks do not stop the loop,
    // so a bad case does not hide those after it.
    auto result = Build(c.path);
    EXPECT_FALSE(result.root) << c.path;
    for (const std::string& mention : c.mentions)
      EXPECT_NE(result.error.find(mention), std::string::npos) << c.path << ": " << result.error;
    // Checked inside the loop, so that a leftover is blamed on the template that caused it.
    EXPECT_EQ(canvas->transform().childCount(), 0) << c.path;
  }
  // Only SetUp clears the log, so one look here covers all eight cases.
  EXPECT_TRUE(AwakeLog().empty()) << "nothing of a failed template wakes";
  // This call returns a bare pointer and has no place for an error, so the text goes to the log.
  // The capture must exist before the call to catch it.
  LogCapture capture;
  EXPECT_EQ(InstantiateTemplate("Prefab/UI/BadType", &canvas->transform()), nullptr);
  EXPECT_TRUE(capture.Contains("BadType/Panel/ok_btn"));
}

TEST_F(TemplateTest, DocumentsInMemoryNameTheirLabelInErrors) {
  auto document = ParseJson(R"({"name": "Row", "children": [{"components": []}]})");
  // Stops the test if the JSON itself is wrong, since the document is dereferenced next.
  ASSERT_TRUE(document);
  // No path exists for a document built in memory, so the label "rows/test" takes its place in the
  // message.
  auto result = Engine::Get().templates().InstantiateDocument(*document, "rows/test", &canvas->transform());
  EXPECT_FALSE(result.root);
  // The child has no name to report; "?" stands in for it, after its parent's name.
  EXPECT_NE(result.error.find("template \"rows/test\" node \"Row/?\""), std::string::npos) << result.error;
  EXPECT_NE(result.error.find("needs a \"name\""), std::string::npos) << result.error;
}

TEST_F(TemplateTest, EveryEngineComponentReadsItsProperties) {
  auto result = Build("Prefab/UI/Widgets");
  ASSERT_TRUE(result.root) << result.error;
  // Takes a path of names from the template's root, split at slashes; names may contain spaces, as
  // in "Fill Area".
  auto find = [&](const char* path) { return result.root->transform().Find(path)->gameObject(); };

  auto* slider = find("volume_sld")->GetComponent<Slider>();
  EXPECT_EQ(slider->maxValue(), 10);
  // A slider starts with a range of 0 to 1. Had the value been clamped before the file's maximum
  // was applied, it would be 1 here, not 10.
  EXPECT_EQ(slider->value(), 10) << "clamped";
  // The file can only name the object; after the build the reference must point at the real one in
  // this tree.
  EXPECT_EQ(slider->fillRect.Get(), find("volume_sld/Fill Area/Fill"));
  EXPECT_EQ(find("volume_sld/Fill Area/Fill")->GetComponent<Image>()->color, (Color{0, 1, 0, 1}));

  auto* scroll = find("list_scr")->GetComponent<ScrollRect>();
  EXPECT_EQ(scroll->content.Get(), find("list_scr/Viewport/Content"));
  EXPECT_EQ(scroll->viewport.Get(), find("list_scr/Viewport"));
  EXPECT_FALSE(scroll->horizontal);
  EXPECT_FALSE(find("list_scr/Viewport")->GetComponent<Mask>()->showMaskGraphic);
  auto* column = find("list_scr/Viewport/Content")->GetComponent<VerticalLayoutGroup>();
  EXPECT_EQ(column->spacing, 4);
  EXPECT_EQ(column->padding.bottom, 4);
  EXPECT_EQ(column->childAlignment, TextAnchor::UpperCenter);
  EXPECT_EQ(find("list_scr/Viewport/Content")->GetComponent<ContentSizeFitter>()->verticalFit,
            ContentSizeFitter::FitMode::PreferredSize);

  auto* field = find("des_InputField")->GetComponent<InputField>();
  EXPECT_EQ(field->text(), "反馈");
  // Setting the field's text has to reach the component that shows it and hide the placeholder,
  // without a frame being run.
  EXPECT_EQ(find("des_InputField/Text")->GetComponent<Text>()->text, "反馈");
  EXPECT_FALSE(find("des_InputField/Placeholder")->GetComponent<Text>()->enabled());
  EXPECT_TRUE(field->multiLine());
  EXPECT_EQ(field->characterLimit, 200);

  GameObject* sort = find("paixu_Dropdown");
  auto* dropdown = sort->GetComponent<Dropdown>();
  // Options count from 0, so 1 is the second one, and the label must show that option's text.
  EXPECT_EQ(dropdown->value(), 1);
  EXPECT_EQ(find("paixu_Dropdown/Label")->GetComponent<Text>()->text, "攻击");
  EXPECT_EQ(find("paixu_Dropdown/Label")->GetComponent<Text>()->fontSize, 18);
  auto* skin = sort->GetComponent<Image>();
  EXPECT_EQ(skin->type, Image::Type::Sliced);
  // The next two lines dereference the sprite, so a picture that failed to load must stop the test
  // here.
  ASSERT_TRUE(skin->sprite);
  EXPECT_EQ(skin->sprite->Size(), (Vec2{24, 12}));
  EXPECT_EQ(skin->sprite->border, (Border{4, 4, 4, 4}));

  auto* grid = find("grid")->GetComponent<GridLayoutGroup>();
  EXPECT_EQ(grid->constraint, GridLayoutGroup::Constraint::FixedColumnCount);
  EXPECT_EQ(grid->constraintCount, 4);
  EXPECT_EQ(grid->cellSize, (Vec2{64, 64}));

  auto* animator = find("box")->GetComponent<Animator>();
  EXPECT_TRUE(animator->unscaledTime);
  EXPECT_EQ(animator->currentState(), "pop") << "the default state plays on waking";
  // No frame has run yet, so this scale is already the start pose of "pop", applied on waking.
  EXPECT_EQ(find("box")->transform().localScale(), (Vec3{0, 0, 1}));
  EXPECT_TRUE(find("box")->GetComponent<EventTrigger>());

  GameObject* unit = find("unit");
  // The layer is compared through its name, so the test does not depend on how layers are
  // numbered.
  EXPECT_EQ(unit->layer(), NameToLayer("Game"));
  EXPECT_EQ(unit->transform().localPosition(), (Vec3{48, 96, 0}));
  auto* renderer = unit->GetComponent<SpriteRenderer>();
  EXPECT_EQ(renderer->sortingOrder, 3);
  EXPECT_TRUE(renderer->flipX);
  EXPECT_EQ(renderer->GetMaterialFloat("_Lightness"), 2);
  EXPECT_EQ(renderer->maskInteraction, MaskInteraction::VisibleInsideMask);
  EXPECT_TRUE(unit->GetComponent<SpriteMask>()->sprite);
  EXPECT_EQ(unit->GetComponent<BoxCollider2D>()->offset, (Vec2{0, 24}));
}

// Malformed parts that once stopped the program instead of failing the template.
TEST(TemplateErrors, MalformedIncludesAndClipsFailWithTheirFileAndNode) {
  FreshEngine();
  // Each file is as small as its fault allows, and its key is also the path that is built or
  // included.
  auto assets = std::make_unique<MemoryAssets>();
  // The one sound file: "untyped" includes it, so the error there can only come from the including
  // node.
  assets->files["view"] = R"({"name": "View", "components": [{"type": "Image"}]})";
  // Valid JSON, but an array where a node object is needed. It is used twice: built directly, and
  // included by "notanode".
  assets->files["list"] = R"([1, 2])";
  // An added component without a type cannot be matched with the included Image or created as a
  // new one, so the node fails.
  assets->files["untyped"] =
      R"({"name": "Panel", "children": [{"include": "view", "components": [{"color": "#ffffff"}]}]})";
  assets->files["notanode"] = R"({"name": "Panel", "children": [{"include": "list", "name": "Rows"}]})";
  // The clip has a length but no name.
  assets->files["nameless"] = R"({"name": "Box", "components": [{"type": "Animator", "clips": [{"length": 1}]}]})";
  assets->files["textkey"] =
      R"({"name": "Box", "components": [{"type": "Animator", "clips": [{"name": "pop", "alpha": [[0, "1"]]}]}]})";
  assets->files["textlength"] =
      R"({"name": "Box", "components": [{"type": "Animator", "clips": [{"name": "pop", "length": "1"}]}]})";
  // The map is filled before this line because the move hands it to the engine and leaves the
  // local pointer null.
  Engine::Get().SetAssets(std::move(assets));
  struct Case {
    const char* path;
    // The message names a node by its own name where it has one (Panel/Rows), otherwise by what it
    // includes (Panel/{include "view"}).
    std::vector<std::string> mentions;
  } cases[] = {
      {"list", {"template \"list\" node \"(root)\"", "a node must be an object"}},
      {"textlength", {"template \"textlength\"", "node \"Box\"", "\"length\" must be a number"}},
      {"untyped", {"template \"untyped\"", "Panel/{include \"view\"}", "needs a \"type\""}},
      {"notanode", {"template \"notanode\"", "Panel/Rows", "\"list\" is not a node"}},
      {"nameless", {"template \"nameless\"", "node \"Box\"", "Animator", "needs a \"name\""}},
      {"textkey", {"template \"textkey\"", "node \"Box\"", "keys must be lists"}},
  };
  for (const Case& c : cases) {
    auto result = Engine::Get().templates().TryInstantiate(c.path);
    EXPECT_FALSE(result.root) << c.path;
    for (const std::string& mention : c.mentions)
      EXPECT_NE(result.error.find(mention), std::string::npos) << c.path << ": " << result.error;
  }
  // These builds pass no parent, so a leftover object would show up as a root of the scene. No
  // canvas is made here that would count as one.
  EXPECT_TRUE(Engine::Get().scene().roots().empty());
}

TEST(TemplateIncludes, AnOverriddenPositionOrSizeWinsOverOffsetsOfTheIncludedFile) {
  FreshEngine();
  auto assets = std::make_unique<MemoryAssets>();
  // The included panel fills its parent but for a margin of 10, given as offsets.
  assets->files["frame"] =
      R"({"name": "Frame", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [10, 10], "offsetMax": [-10, -10]}})";
  // Offsets and size with position are two ways to write the same stored rect. If the frame's
  // offsets were applied after the overrides, "Sized" would fall back to a size of (-20, -20).
  assets->files["screen"] = R"({"name": "Screen", "children": [
      {"include": "frame", "name": "Sized", "rect": {"sizeDelta": [-40, -60]}},
      {"include": "frame", "name": "Moved", "rect": {"anchoredPosition": [5, 0]}},
      {"include": "frame", "name": "Offset", "rect": {"offsetMax": [-30, -30]}},
      {"include": "frame", "name": "Plain"}]})";
  Engine::Get().SetAssets(std::move(assets));
  auto result = Engine::Get().templates().TryInstantiate("screen");
  ASSERT_TRUE(result.root) << result.error;
  // Reads the stored values without a layout pass; no parent size is involved.
  auto rect = [&](const char* name) { return result.root->transform().Find(name)->rect; };
  EXPECT_EQ(rect("Sized").sizeDelta, (Vec2{-40, -60}));
  EXPECT_EQ(rect("Sized").anchoredPosition, (Vec2{0, 0}));
  EXPECT_EQ(rect("Moved").anchoredPosition, (Vec2{5, 0}));
  // Only the position was overridden, so the size still comes from the offsets: -10 - 10 = -20 on
  // each axis.
  EXPECT_EQ(rect("Moved").sizeDelta, (Vec2{-20, -20}));
  // Overriding one offset keeps the other: the lower corner stays at 10 while the upper one moves
  // to -30.
  EXPECT_EQ(OffsetMin(rect("Offset")), (Vec2{10, 10}));
  EXPECT_EQ(OffsetMax(rect("Offset")), (Vec2{-30, -30}));
  EXPECT_EQ(OffsetMin(rect("Plain")), (Vec2{10, 10}));
  EXPECT_EQ(OffsetMax(rect("Plain")), (Vec2{-10, -10}));
}

namespace {

// A PNG signature and IHDR chunk header: enough for the size.
std::string PngHeader(std::uint32_t width, std::uint32_t height) {
  std::string bytes("\x89PNG\r\n\x1a\n", 8);
  // The lengths are given explicitly because a plain C string would end at the first zero byte.
  // 0x0d is the 13 bytes of chunk data: two sizes of 4 and 5 more below.
  bytes += std::string("\0\0\0\x0dIHDR", 8);
  // Highest byte first, as PNG stores numbers: 24 becomes 00 00 00 18 in hex.
  for (std::uint32_t v : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>((v >> shift) & 0xFF));
  // Bit depth 8 and colour type 6 (RGBA), then zeros for compression, filter and interlace.
  bytes += std::string("\x08\x06\0\0\0", 5);
  return bytes;
}

// Counts the reads of each asset key.
class CountingAssets : public MemoryAssets {
 public:
  std::optional<std::string> Read(const std::string& path) override {
    // Counts before the lookup, so reads of missing files count too, and every spelling of a path
    // shares one entry.
    ++reads[AssetKey(path)];
    return MemoryAssets::Read(path);
  }
  std::map<std::string, int> reads;
};

}  // namespace

TEST(TemplateSprites, EachPictureIsReadOnceWhileCachedAndEveryImageGetsItsOwnCopy) {
  FreshEngine();
  auto owned = std::make_unique<CountingAssets>();
  // The engine takes ownership below; this pointer stays behind to read the counts and swap files
  // while the engine holds the source.
  CountingAssets* assets = owned.get();
  assets->files["skin/panel"] = PngHeader(24, 12);
  // Border and pivot come from a second file, named like the picture with "_sprite" added.
  assets->files["skin/panel_sprite"] = R"({"border": [4, 2, 4, 2], "pivot": [0.5, 0]})";
  auto image = [](const char* name, const char* sprite) {
    return std::string(R"({"name": ")") + name + R"(", "rect": {}, "components": [{"type": "Image", "sprite": ")" +
           sprite + R"("}]})";
  };
  assets->files["row"] =
      R"({"name": "Row", "rect": {}, "children": [)" + image("a", "Skin/Panel") + "," + image("b", "Skin/Panel") + "]}";
  assets->files["broken"] = image("c", "Skin/Missing");
  Engine::Get().SetAssets(std::move(owned));
  TemplateLoader& templates = Engine::Get().templates();
  // Loaded without a template, as the model that the images' sprites are compared with.
  const std::shared_ptr<Sprite> direct = LoadSprite("Skin/Panel");
  ASSERT_TRUE(direct);
  // The direct load has read the picture as well; starting from zero leaves only the reads made by
  // templates.
  assets->reads.clear();

  std::vector<Image*> images;
  for (int copy = 0; copy < 3; ++copy) {
    GameObject* row = templates.Instantiate("row");
    ASSERT_TRUE(row);
    for (const char* name : {"a", "b"})
      images.push_back(row->transform().Find(name)->gameObject()->GetComponent<Image>());
  }
  // Three rows of two images each; without a cache this would be 6.
  EXPECT_EQ(assets->reads["skin/panel"], 1) << "six images, one read";
  EXPECT_EQ(assets->reads["skin/panel_sprite"], 1);
  for (Image* shown : images) {
    ASSERT_TRUE(shown->sprite);
    EXPECT_EQ(shown->sprite->name, direct->name);
    EXPECT_EQ(shown->sprite->texture, direct->texture);
    EXPECT_EQ(shown->sprite->region, direct->region);
    EXPECT_EQ(shown->sprite->border, direct->border);
    EXPECT_EQ(shown->sprite->pivot, direct->pivot);
  }
  EXPECT_NE(images[0]->sprite, images[1]->sprite) << "a copy each";
  images[0]->sprite->border = {};
  EXPECT_EQ(images[1]->sprite->border, (Border{4, 2, 4, 2})) << "changing one image's sprite leaves the others";
  // A row built after the change still has the file's border, so the first image was not holding
  // the cached sprite itself.
  EXPECT_EQ(templates.Instantiate("row")->transform().Find("a")->gameObject()->GetComponent<Image>()->sprite->border,
            (Border{4, 2, 4, 2}));

  // A missing picture is not remembered: each build fails and logs again.
  for (int attempt = 0; attempt < 2; ++attempt) {
    // A new capture for each attempt, so the count of 1 holds for every build and not for both
    // together.
    LogCapture capture;
    EXPECT_FALSE(templates.TryInstantiate("broken").root);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
  }

  // After the assets changed, forgetting the cache reads the new picture.
  assets->files["skin/panel"] = PngHeader(48, 24);
  // The cached sprite would otherwise still be used, with its old size of 24 × 12.
  templates.ClearCache();
  EXPECT_EQ(templates.Instantiate("row")->transform().Find("a")->gameObject()->GetComponent<Image>()->sprite->Size(),
            (Vec2{48, 24}));
  // One read before the cache was cleared and one after; the extra row built in between added
  // none.
  EXPECT_EQ(assets->reads["skin/panel"], 2);
}
