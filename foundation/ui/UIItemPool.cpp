// The row pool.
#include "foundation/ui/UIItemPool.h"

#include <cstdio>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/TemplateLoader.h"
#include "engine/ui/RectLayout.h"
#include "foundation/kit/ILRBehaviour.h"
#include "foundation/ui/UIManager.h"
#include "foundation/ui/UITools.h"

using engine::GameObject;

// Builds rows from one template and reuses them by position. Init stores the path and parent that
// AddItem needs and can make rows ahead; SetData gives element i to row i, makes the rows it lacks
// and hides the surplus. Rows are held by references that read null once a row is destroyed, so
// each use tests them.
bool UIItemPool::LoadTemplate() {
  // Reading the document once checks it exists; instantiation reuses the parsed copy.
  engine::Engine& engine = engine::Engine::Get();
  engine::AssetSource* assets = engine.assets();
  itemPrb = assets && assets->Read(itemPath).has_value();
  return itemPrb;
}

void UIItemPool::Init(const std::string& tItemPath, GameObject* parent, int count) {
  itemPath = tItemPath;
  parentObj = parent;
  LoadTemplate();
  for (int i = 0; i < count; ++i) AddItem(i);
}

UIBaseItem* UIItemPool::AddItem(int index) {
  // A template that could not be read is tried again at each call, so one that becomes readable
  // later still works.
  if (!itemPrb && !itemPath.empty()) {
    engine::Log::Error(itemPath);
    LoadTemplate();
  }
  GameObject* parent = parentObj.Get();
  if (!itemPrb || !parent) return nullptr;
  auto made = engine::Engine::Get().templates().TryInstantiate(itemPath, &parent->transform());
  if (!made.root) {
    engine::Log::Error(itemPath + ": " + made.error);
    return nullptr;
  }
  GameObject* row = made.root;
  engine::Transform& transform = row->transform();
  transform.SetLocalPosition({0, 0, 0});
  transform.isRect = true;
  engine::SetOffsetMin(transform.rect, {0, 0});
  engine::SetOffsetMax(transform.rect, {0, 0});
  transform.SetLocalScale({1, 1, 1});
  // Four digits are a minimum: 7 becomes "0007" and 12345 stays whole. The buffer holds even the
  // longest int.
  char digits[16];
  std::snprintf(digits, sizeof digits, "%04d", index);
  row->SetName(row->name() + digits);
  // The row class is found by a name cut from the template path, so the two must be renamed
  // together.
  std::string qualified = UIManager::GameNameSpace + UITools::CutUIType(itemPath);
  auto* item = dynamic_cast<UIBaseItem*>(ILRBehaviourManager::Instance().AddComponent(row, qualified));
  // A component that is not a UIBaseItem fails here too; the row is destroyed so that no empty one
  // stays under the parent.
  if (!item) {
    engine::Log::Error(itemPath + ": no row class " + qualified);
    engine::Destroy(row);
    return nullptr;
  }
  item->Init();
  itemList.emplace_back(item);
  return item;
}

void UIItemPool::Refresh() {
  // The list is a copy, so a row that adds rows while refreshing does not disturb the loop. Hidden
  // rows are refreshed as well.
  for (UIBaseItem* item : GetItemList()) item->Refresh();
}

std::vector<UIBaseItem*> UIItemPool::SetData(const UIArgs& list, std::function<void(UIBaseItem*)> itemFinish) {
  // Dead rows go first because position decides which row shows which element: of A, a dead row
  // and C, C now takes element 1.
  std::erase_if(itemList, [](const engine::Ref<UIBaseItem>& item) { return !item; });
  size_t n = list.size();
  if (parentObj) {
    for (size_t i = 0; i < n; ++i) {
      UIBaseItem* item = i < itemList.size() ? itemList[i].Get() : AddItem(static_cast<int>(i));
      if (!item) continue;
      GameObject* row = item->gameObject();
      // The row is shown even for a null element; only its content stays.
      if (!row->activeSelf()) row->SetActive(true);
      if (!list[i].IsNull() && row->activeSelf()) {
        item->SetData(list[i]);
        if (itemFinish) itemFinish(item);
      }
    }
  }
  // With two elements and five rows, rows 2 to 4 are hidden and wait for a longer list.
  for (size_t i = n; i < itemList.size(); ++i)
    if (UIBaseItem* item = itemList[i].Get(); item && item->gameObject()->activeSelf())
      item->gameObject()->SetActive(false);
  return GetItemList();
}

std::vector<UIBaseItem*> UIItemPool::GetItemList() const {
  std::vector<UIBaseItem*> items;
  for (auto& ref : itemList)
    if (UIBaseItem* item = ref.Get()) items.push_back(item);
  return items;
}

// The path and parent stay set, so the pool can be filled again.
void UIItemPool::Clear() {
  for (auto& ref : itemList)
    if (UIBaseItem* item = ref.Get()) engine::Destroy(item->gameObject());
  itemList.clear();
}
