// The scene's render lists: drawing order by hand for each kind of change, and a long random run
// of changes checked against the plain scan the renderer used to make every frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/RenderLists.h"
#include "engine/SpriteMask.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/MeshGraphic.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Looked up on each call, because a reference kept across Engine::Reset could outlive its scene.
RenderLists& Lists() { return Engine::Get().scene().renderLists(); }

// The names of the sprites' objects in drawing order, space-separated.
std::string SpriteOrder() {
  std::string names;
  for (SpriteRenderer* s : Lists().Sprites()) names += (names.empty() ? "" : " ") + s->gameObject()->name();
  return names;
}

// Each UI item as "kind:object", with "/clip-object" when a mask clips it.
std::string UiOrder(Canvas& canvas) {
  const std::vector<UiDrawItem>& items = Lists().UiItems(canvas);
  std::string out;
  for (const UiDrawItem& item : items) {
    // Indexed by the item's kind, so the names must stay in the order of that enum's values.
    static const char* kinds[] = {"image", "text", "mesh", "mask"};
    // An item with a mask is named after the mask's object, and its graphic is not read.
    GameObject* owner = item.mask ? item.mask->gameObject() : item.graphic->gameObject();
    out += (out.empty() ? "" : " ") + std::string(kinds[static_cast<int>(item.kind)]) + ":" + owner->name();
    // clip is an index into this same list, negative when nothing clips the item. The entry it
    // points at must be a mask item, since its mask is read here.
    if (item.clip >= 0) out += "/" + items[static_cast<size_t>(item.clip)].mask->gameObject()->name();
  }
  return out;
}

// Resets the engine on both sides of each test, so no object or list entry carries over. The
// helpers return raw pointers owned by the scene, valid until the object is freed.
class RenderListsTest : public ::testing::Test {
 protected:
  void SetUp() override { Engine::Reset(); }
  void TearDown() override { Engine::Reset(); }
  static SpriteRenderer* AddSprite(const std::string& name, int order, GameObject* parent = nullptr) {
    GameObject* object = CreateGameObject(name, parent ? &parent->transform() : nullptr);
    auto* sprite = object->AddComponent<SpriteRenderer>();
    // Set after the component has joined the scene, so the list has to notice a plain assignment
    // to sortingOrder with no further call.
    sprite->sortingOrder = order;
    return sprite;
  }
  static GameObject* Rect(const std::string& name, GameObject* parent) {
    GameObject* object = CreateGameObject(name, &parent->transform());
    object->transform().isRect = true;
    return object;
  }
};

// Low orders draw first and equal ones by creation: d has -1, b and e have 0, a and c have 2,
// which gives "d b e a c". Being a child of group does not move c.
TEST_F(RenderListsTest, SpritesFollowEveryChangeBySortingOrderThenCreation) {
  GameObject* group = CreateGameObject("group");
  SpriteRenderer* a = AddSprite("a", 2);
  SpriteRenderer* b = AddSprite("b", 0);
  SpriteRenderer* c = AddSprite("c", 2, group);
  SpriteRenderer* d = AddSprite("d", -1);
  SpriteRenderer* e = AddSprite("e", 0);
  // The steps are cumulative: each one changes the scene the previous ones left, so adding, moving
  // or dropping a step alters the expected orders after it.
  struct Step {
    const char* what;
    std::function<void()> change;
    const char* order;
  };
  const Step steps[] = {
      {"as created", [] {}, "d b e a c"},
      {"a sorting order lowered", [&] { a->sortingOrder = -5; }, "a d b e c"},
      {"a renderer disabled", [&] { b->SetEnabled(false); }, "a d e c"},
      // Back in by its creation, not at the end.
      {"the renderer enabled again", [&] { b->SetEnabled(true); }, "a d b e c"},
      {"a parent deactivated", [&] { group->SetActive(false); }, "a d b e"},
      {"the parent activated", [&] { group->SetActive(true); }, "a d b e c"},
      // Gone at once, before its memory is freed at the end of the frame.
      {"a renderer's object destroyed", [&] { Engine::Get().scene().Destroy(e->gameObject()); }, "a d b c"},
      {"a renderer destroyed", [&] { Engine::Get().scene().Destroy(d); }, "a b c"},
      {"the frame frees them", [] { Engine::Get().RunFrame(); }, "a b c"},
      {"equal orders", [&] { a->sortingOrder = c->sortingOrder = b->sortingOrder = 7; }, "a b c"},
      {"one raised above", [&] { a->sortingOrder = 8; }, "b c a"},
      {"one added", [&] { AddSprite("f", 7); }, "b c f a"},
  };
  // The order is read after every step, so each change meets a list that has already been built
  // and used once.
  for (const Step& step : steps) {
    step.change();
    EXPECT_EQ(SpriteOrder(), step.order) << step.what;
  }
}

TEST_F(RenderListsTest, CamerasAndCanvasesFollowEnablingAndTheirOrders) {
  auto* first = CreateGameObject("first")->AddComponent<Camera>();
  auto* second = CreateGameObject("second")->AddComponent<Camera>();
  // The main camera is the first enabled one by creation, so disabling or destroying first hands
  // the role to second at once, without a frame in between.
  EXPECT_EQ(MainCamera(), first);
  first->SetEnabled(false);
  EXPECT_EQ(MainCamera(), second);
  first->SetEnabled(true);
  EXPECT_EQ(Lists().Cameras(), (std::vector<Camera*>{first, second}));  // creation order, not enabling order
  Engine::Get().scene().Destroy(first->gameObject());
  EXPECT_EQ(MainCamera(), second);

  auto* low = CreateGameObject("low")->AddComponent<Canvas>();
  auto* high = CreateGameObject("high")->AddComponent<Canvas>();
  EXPECT_EQ(Lists().Canvases(), (std::vector<Canvas*>{low, high}));
  low->sortingOrder = 3;
  // low now has 3 and high still has its initial order, so high goes first; while the two were
  // equal, creation decided.
  EXPECT_EQ(Lists().Canvases(), (std::vector<Canvas*>{high, low}));
  high->gameObject()->SetActive(false);
  EXPECT_EQ(Lists().Canvases(), (std::vector<Canvas*>{low}));
}

// Items come from a depth-first walk in sibling order, and graphics on one object keep the order
// they were added in, hence text before image on b.
TEST_F(RenderListsTest, CanvasItemsFollowSiblingOrderParentsAndMasks) {
  GameObject* canvasObject = CreateGameObject("Canvas");
  Canvas& canvas = *canvasObject->AddComponent<Canvas>();
  GameObject* a = Rect("a", canvasObject);
  a->AddComponent<Image>();
  GameObject* b = Rect("b", canvasObject);
  b->AddComponent<Text>();
  b->AddComponent<Image>();
  GameObject* m = Rect("m", canvasObject);
  m->AddComponent<Image>();
  // While enabled, the mask turns m's image into a mask item, leaves m's text out and clips
  // everything below m. Disabling it brings back "image:m text:m" and inner loses its clip.
  Mask* mask = m->AddComponent<Mask>();
  m->AddComponent<Text>();  // a masking object draws its image only
  GameObject* inner = Rect("inner", m);
  inner->AddComponent<MeshGraphic>();
  struct Step {
    const char* what;
    std::function<void()> change;
    const char* order;
  };
  // Cumulative like the sprite steps. After b moves first the children are b, a, m; index 2 then
  // puts a behind m. Reparented, a follows inner under m and is clipped too. Destroying m
  // therefore also removes a, and b has no enabled graphic left, so only late remains.
  const Step steps[] = {
      {"as built", [] {}, "image:a text:b image:b mask:m mesh:inner/m"},
      {"a sibling moved first", [&] { b->transform().SetAsFirstSibling(); },
       "text:b image:b image:a mask:m mesh:inner/m"},
      {"a sibling index set", [&] { a->transform().SetSiblingIndex(2); }, "text:b image:b mask:m mesh:inner/m image:a"},
      {"reparented under the mask", [&] { a->transform().SetParent(&m->transform(), false); },
       "text:b image:b mask:m mesh:inner/m image:a/m"},
      {"a graphic disabled", [&] { b->GetComponent<Text>()->SetEnabled(false); },
       "image:b mask:m mesh:inner/m image:a/m"},
      {"the mask disabled", [&] { mask->SetEnabled(false); }, "image:b image:m text:m mesh:inner image:a"},
      {"the mask enabled", [&] { mask->SetEnabled(true); }, "image:b mask:m mesh:inner/m image:a/m"},
      {"an object deactivated", [&] { inner->SetActive(false); }, "image:b mask:m image:a/m"},
      {"a graphic destroyed", [&] { Engine::Get().scene().Destroy(b->GetComponent<Image>()); }, "mask:m image:a/m"},
      {"a graphic added", [&] { Rect("late", canvasObject)->AddComponent<Text>(); }, "mask:m image:a/m text:late"},
      {"an object destroyed", [&] { Engine::Get().scene().Destroy(m); }, "text:late"},
      {"the frame frees it", [] { Engine::Get().RunFrame(); }, "text:late"},
  };
  for (const Step& step : steps) {
    step.change();
    EXPECT_EQ(UiOrder(canvas), step.order) << step.what;
  }
}

// An image sharing its object with meshes takes its standIn from the first mesh alone. While that
// one is disabled there is none, although second is enabled; once it is destroyed, second becomes
// the first.
TEST_F(RenderListsTest, DestroyingADisabledFirstMeshHandsTheImageToTheNextOne) {
  GameObject* canvasObject = CreateGameObject("Canvas");
  Canvas& canvas = *canvasObject->AddComponent<Canvas>();
  GameObject* bar = Rect("bar", canvasObject);
  bar->AddComponent<Image>();
  auto* first = bar->AddComponent<MeshGraphic>();
  auto* second = bar->AddComponent<MeshGraphic>();
  first->SetEnabled(false);
  ASSERT_EQ(Lists().UiItems(canvas).front().standIn, nullptr);  // the first mesh decides, and it is off
  Engine::Get().scene().Destroy(first);
  // No frame has run since the destroy, so the lists must already ignore first while its memory is
  // still held.
  EXPECT_EQ(Lists().UiItems(canvas).front().standIn, second);
}

// The plain scan the renderer made every frame before the lists existed.
std::vector<SpriteRenderer*> ScannedSprites() {
  std::vector<SpriteRenderer*> sprites;
  for (SpriteRenderer* s : Engine::Get().scene().FindObjectsOfType<SpriteRenderer>())
    if (s->IsActiveAndEnabled()) sprites.push_back(s);
  // The sort must be stable: sprites with equal orders stay as the scan found them, which has to
  // be creation order for the comparison to hold.
  std::stable_sort(sprites.begin(), sprites.end(),
                   [](SpriteRenderer* a, SpriteRenderer* b) { return a->sortingOrder < b->sortingOrder; });
  return sprites;
}

// Keeps the scan's own order, so a caller checking canvases still has to sort by sortingOrder.
template <class T>
std::vector<T*> ScannedEnabled() {
  std::vector<T*> found;
  for (T* t : Engine::Get().scene().FindObjectsOfType<T>())
    if (t->IsActiveAndEnabled()) found.push_back(t);
  return found;
}

// Headless runs never ask for the list, so it tidies itself as renderers leave.
TEST_F(RenderListsTest, ManyComingAndGoingBetweenDrawsKeepTheListRight) {
  std::vector<SpriteRenderer*> sprites;
  // Orders cycle through 0, 1 and 2, so a hundred sprites share each one and creation has to
  // settle many ties.
  for (int i = 0; i < 300; ++i) sprites.push_back(AddSprite("s" + std::to_string(i), i % 3));
  for (int round = 0; round < 5; ++round)
    for (int i = round; i < 300; i += 2) {
      sprites[static_cast<size_t>(i)]->SetEnabled(false);
      // i starts at round, so i - round is never negative. In round 0 it is i itself, and sprite 6
      // goes off and straight back on; in round 1, i = 3 disables sprite 3 and enables sprite 2.
      if (i % 3 == 0) sprites[static_cast<size_t>(i - round)]->SetEnabled(true);
    }
  // The first request for the list in this test comes only after all the rounds, so entries left
  // over from disabled sprites must not show up, nor a re-enabled sprite twice.
  EXPECT_EQ(Lists().Sprites(), ScannedSprites());
}

TEST_F(RenderListsTest, ARandomRunOfChangesDrawsWhatThePlainScanWould) {
  // The fixed seed makes a run repeatable with one standard library; another may map the same
  // generator to different picks, since the distribution's algorithm is not standardized.
  std::mt19937 random(20261229);
  // Gives 0 to count - 1. count must be at least 1, which is why an empty component list is tested
  // before picking from it.
  auto pick = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
  // A Ref reads as null once its object is destroyed, so dead entries can stay in the vector.
  std::vector<Ref<GameObject>> objects;
  auto add = [&](GameObject* parent) {
    GameObject* object =
        CreateGameObject("o" + std::to_string(objects.size()), parent ? &parent->transform() : nullptr);
    object->transform().isRect = true;
    switch (pick(8)) {
      case 0: object->AddComponent<SpriteRenderer>()->sortingOrder = pick(4); break;
      case 1: object->AddComponent<SpriteMask>(); break;
      case 2: object->AddComponent<Camera>(); break;
      case 3: object->AddComponent<Canvas>()->sortingOrder = pick(3); break;
      case 4: object->AddComponent<Image>(); break;
      case 5: object->AddComponent<Text>(); break;
      case 6: object->AddComponent<Mask>(); break;
      default: object->AddComponent<MeshGraphic>(); break;
    }
    // On average one object in three gets an extra Image, so masks and meshes sometimes share
    // their object with one.
    if (pick(3) == 0) object->AddComponent<Image>();
    objects.emplace_back(object);
  };
  // Tries eight times to hit a live object, then gives null, which the callers take as no parent
  // or as a reason to add a new root. objects must not be empty.
  auto anyObject = [&]() -> GameObject* {
    for (int tries = 0; tries < 8; ++tries)
      if (GameObject* o = objects[static_cast<size_t>(pick(static_cast<int>(objects.size())))].Get()) return o;
    return nullptr;
  };
  for (int i = 0; i < 3; ++i) CreateGameObject("Canvas" + std::to_string(i))->AddComponent<Canvas>();
  // The canvases go in first, and nothing is destroyed yet, so each of the 40 objects below gets a
  // parent and ends up somewhere under a canvas.
  for (auto& root : Engine::Get().scene().roots()) objects.emplace_back(root.get());
  for (int i = 0; i < 40; ++i) add(anyObject());

  for (int step = 0; step < 3000; ++step) {
    GameObject* object = anyObject();
    if (!object) {
      add(nullptr);
      continue;
    }
    const auto& components = object->components();
    Component* component =
        components.empty() ? nullptr : components[static_cast<size_t>(pick(static_cast<int>(components.size())))].get();
    // A pick of 10 changes nothing, so the lists must also give the same answer when asked again.
    switch (pick(11)) {
      case 0:
        if (component) component->SetEnabled(!component->enabled());
        break;
      case 1: object->SetActive(!object->activeSelf()); break;
      case 2:
        // Objects are destroyed in about one step in 44 and components in one in 33, while two
        // cases in eleven add something, so the scene does not run empty.
        if (pick(4) == 0) Engine::Get().scene().Destroy(object);
        break;
      case 3:
        if (component && pick(3) == 0) Engine::Get().scene().Destroy(component);
        break;
      case 4: {
        GameObject* parent = pick(5) == 0 ? nullptr : anyObject();
        // A parent that already sits below object would close a loop in the hierarchy, so that
        // move is skipped.
        if (!parent || !parent->transform().IsChildOf(&object->transform()))
          object->transform().SetParent(parent ? &parent->transform() : nullptr, pick(2) == 0);
        break;
      }
      case 5: object->transform().SetSiblingIndex(pick(4)); break;
      case 6:
        if (auto* s = object->GetComponent<SpriteRenderer>()) s->sortingOrder = pick(4);
        if (auto* c = object->GetComponent<Canvas>()) c->sortingOrder = pick(3);
        break;
      case 7: add(object); break;
      case 8: add(nullptr); break;
      case 9: Engine::Get().RunFrame(); break;  // frees what was destroyed
      default: break;
    }
    // Puts the step number into any failure message, which leads back to the change that caused
    // it.
    SCOPED_TRACE("step " + std::to_string(step));
    ASSERT_EQ(Lists().Sprites(), ScannedSprites());
    std::vector<SpriteMask*> masks = Lists().SpriteMasks();
    std::vector<SpriteMask*> scannedMasks = ScannedEnabled<SpriteMask>();
    // Only membership is compared for sprite masks: both sides are sorted by address, so their
    // order in the list is left open.
    std::sort(masks.begin(), masks.end());
    std::sort(scannedMasks.begin(), scannedMasks.end());
    ASSERT_EQ(masks, scannedMasks);
    ASSERT_EQ(Lists().Cameras(), ScannedEnabled<Camera>());
    std::vector<Canvas*> canvases = ScannedEnabled<Canvas>();
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    ASSERT_EQ(Lists().Canvases(), canvases);
    for (Canvas* canvas : canvases) {
      std::vector<UiDrawItem> walked;
      AppendUiItems(*canvas->gameObject(), -1, walked);
      ASSERT_EQ(Lists().UiItems(*canvas), walked) << canvas->gameObject()->name();
    }
  }
}

}  // namespace
