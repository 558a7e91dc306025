// The battle HUD's template: every widget at its path, and only the buttons, the menu panels, the
// lists and the banner take taps, so a tap anywhere else reaches the map.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "foundation/ui/UITools.h"
#include "screens/battle/GameHudItemUI.h"
#include "screens/battle/GameLayerUI.h"
#include "tests/screens/ScreenFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

using GameLayerUITemplateTest = ScreenFixture;

// Two checks on the battle HUD's template as the UI manager opens it. The first walks the object
// tree from the root, notes the path of each graphic that takes taps, and compares the result with
// a fixed list, so a decoration that would swallow taps meant for the map shows up by its path.
// The second checks that the panel's widget fields were filled and that the pools and starting
// states are as the HUD expects.
void CollectTapTargets(engine::Transform& at, const std::string& path, std::vector<std::string>& out) {
  for (engine::Graphic* graphic : at.gameObject()->GetComponents<engine::Graphic>())
    if (graphic->raycastTarget) out.push_back(path);
  // The list rows are the rows' own (their buttons take taps).
  const std::string& name = at.gameObject()->name();
  // The test comes after the graphics are gathered, so a list root that takes taps itself would
  // still be reported; only its children are passed over.
  if (name == "skillRoot_obj" || name == "itemRoot_obj") return;
  for (int i = 0; i < at.childCount(); ++i) {
    engine::Transform& child = *at.GetChild(i);
    // A parent is recorded before its children, and siblings follow in template order. The root's
    // path is empty, so its children start without a slash: "allRoot_obj", then
    // "allRoot_obj/root_obj".
    CollectTapTargets(child, path.empty() ? child.gameObject()->name() : path + "/" + child.gameObject()->name(), out);
  }
}

TEST_F(GameLayerUITemplateTest, OnlyButtonsPanelsListsAndTheBannerTakeTaps) {
  GameLayerUI* hud = Open<GameLayerUI>(GameLayerUI::kPath);
  ASSERT_NE(hud, nullptr);
  std::vector<std::string> targets;
  // Starting with an empty path means a tap target on the HUD's root would appear as an empty
  // string and fail the comparison. Such a target would cover the whole map.
  CollectTapTargets(hud->transform(), "", targets);
  const std::string bar = "allRoot_obj/root_obj/", menu = "allRoot_obj/actionMenu_obj/";
  // Builds the four paths that the skill and item menus have in common. For "skill" they are
  // allRoot_obj/skillMenu_obj and, below it, skillMenuClose_btn, skillSR_sr and
  // skillSR_sr/Viewport. The viewport is included because dragging the list needs a surface that
  // takes input.
  auto list = [](const std::string& name) {
    std::string at = "allRoot_obj/" + name + "Menu_obj";
    return std::vector<std::string>{at, at + "/" + name + "MenuClose_btn", at + "/" + name + "SR_sr",
                                    at + "/" + name + "SR_sr/Viewport"};
  };
  // The order matters, since the vectors are compared element by element in the order of the walk.
  // Moving a button among its siblings in the template means moving it here too, even though the
  // set of tap targets stays the same.
  std::vector<std::string> expected = {bar + "menu_btn",
                                       bar + "save_btn",
                                       bar + "load_btn",
                                       bar + "turnOver_btn",
                                       bar + "hideBtn_btn",
                                       "allRoot_obj/actionMenu_obj",
                                       menu + "actionMenuClose_btn",
                                       menu + "back/atk_btn",
                                       menu + "back/skill_btn",
                                       menu + "back/item_btn",
                                       menu + "back/stay_btn"};
  // The skill menu comes before the item menu, as in the template.
  for (const std::string& name : {"skill", "item"})
    for (const std::string& path : list(name)) expected.push_back(path);
  // The banner lies outside allRoot_obj, so hiding the menus through allRoot does not hide it. Its
  // place after allRoot_obj among the siblings puts it last in the walk.
  expected.push_back("showTurnBtn_btn");
  EXPECT_EQ(targets, expected);
}

TEST_F(GameLayerUITemplateTest, EveryWidgetIsFoundAndLabelled) {
  GameLayerUI* hud = Open<GameLayerUI>(GameLayerUI::kPath);
  ASSERT_NE(hud, nullptr);
  // The fields have different types, so they are listed as plain addresses and tested only for
  // null. A widget renamed or moved in the template leaves its field empty and fails here, before
  // code that uses the field runs into it.
  for (const void* widget : std::vector<const void*>{hud->unitInfo,
                                                     hud->tileInfo,
                                                     hud->weatherSprite,
                                                     hud->turnLabel,
                                                     hud->posLabel,
                                                     hud->allRoot,
                                                     hud->root,
                                                     hud->menu,
                                                     hud->menuTxt,
                                                     hud->save,
                                                     hud->saveTxt,
                                                     hud->load,
                                                     hud->loadTxt,
                                                     hud->turnOver,
                                                     hud->turnOverTxt,
                                                     hud->hideBtn,
                                                     hud->actionMenu,
                                                     hud->actionMenuClose,
                                                     hud->atk,
                                                     hud->atkTxt,
                                                     hud->skill,
                                                     hud->skillTxt,
                                                     hud->item,
                                                     hud->itemTxt,
                                                     hud->stay,
                                                     hud->stayTxt,
                                                     hud->skillMenu,
                                                     hud->skillMenuClose,
                                                     hud->skillSR,
                                                     hud->skillRoot,
                                                     hud->itemMenu,
                                                     hud->itemMenuClose,
                                                     hud->itemSR,
                                                     hud->itemRoot,
                                                     hud->gameHudPosUp,
                                                     hud->gameHudPosDown,
                                                     hud->weatherShow,
                                                     hud->dramaMagicEffect,
                                                     hud->showTurnBtn,
                                                     hud->showTurn,
                                                     hud->HUDHead,
                                                     hud->weatherFrame,
                                                     hud->dramaMagicFrame})
    EXPECT_NE(widget, nullptr);
  EXPECT_EQ(hud->turnOverTxt->text, UITools::GetText(146));
  EXPECT_EQ(hud->stayTxt->text, UITools::GetText(147));
  // The pools are filled when the HUD opens, before a unit or tile is chosen: ten rows each for
  // strategies and items and fifty for tiles. itemList counts every row made, whether shown or
  // not.
  EXPECT_EQ(hud->magicItemPool.itemList.size(), 10u);
  EXPECT_EQ(hud->itemItemPool.itemList.size(), 10u);
  EXPECT_EQ(hud->tileItemPool.itemList.size(), 50u);
  // The unit panel and the turn banner start hidden and wait for a request. The banner takes taps,
  // so leaving it active would block what lies under it.
  EXPECT_FALSE(hud->HUDHead->gameObject()->activeSelf());
  EXPECT_FALSE(hud->showTurnBtn->gameObject()->activeSelf());
  // The effect's double size comes with the opened HUD, so code that places or scales the effect
  // starts from 2 and not from 1.
  EXPECT_FLOAT_EQ(hud->dramaMagicEffect->transform().localScale().x, 2);
}

}  // namespace

#endif
