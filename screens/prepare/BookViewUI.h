// The encyclopedia, a tab of the preparation and battle information menus: every treasure of the
// game in a list, drawn in its colours once obtained and as a silhouette before, and the details
// of the one selected. The list is read once, when the host is built; the collection each time
// the tab is shown.
#pragma once
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/data/EquipmentData.h"
#include "foundation/ui/UIBase.h"
#include "foundation/ui/UIItemPool.h"
#include "screens/prepare/BookRules.h"

class BookItemUI;

class BookViewUI : public UIViewBase {
 public:
  static constexpr int kPooledRows = 50;
  static constexpr engine::Color kRowColor{1, 1, 1, 1};
  static constexpr engine::Color kSelectedRowColor{0.3f, 1, 0.3f, 1};

  engine::Ref<engine::Text> bookTitle;
  engine::Ref<engine::ScrollRect> all;
  engine::Ref<engine::GameObject> content;
  engine::Ref<engine::Text> title;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> bookName;
  engine::Ref<engine::Text> type;
  engine::Ref<engine::Text> effe;
  engine::Ref<engine::Text> getTitle;
  engine::Ref<engine::Text> get;
  engine::Ref<engine::Text> tipsTitle;
  engine::Ref<engine::Text> tips;
  std::vector<engine::Ref<BookItemUI>> bookItems;
  UIItemPool pools;
  const EquipmentData* nowSelect = nullptr;

  void AutoGetComponents() override;
  // Lists the treasures in rows and sets the labels.
  void Init() override;
  void Events() override {}
  // Re-reads the collection, selects the first treasure and scrolls to the top.
  void OnDisplay(const UIArgs& obj) override;
  // The detail panel from the selected treasure.
  void Refresh() override;
  void SetSelect(const EquipmentData* data);

  static std::string IconPath(const EquipmentData& item);
  // White for an obtained treasure, black (a silhouette) for one not yet obtained.
  static engine::Color IconTint(bool obtained);
  static TreasureCollection Collection();

 private:
  std::string KindLine(const EquipmentData& item) const;
};
