// Rows of one template under a parent, made as a list needs them and hidden, never destroyed,
// when the list shrinks.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "foundation/ui/UIArg.h"
#include "foundation/ui/UIBase.h"

class UIItemPool {
 public:
  virtual ~UIItemPool() = default;

  virtual void Init(const std::string& tItemPath, engine::GameObject* parent, int count);
  // Row `index`, named after the template with the index in four digits ("Item0007"); null when
  // the template or the row class is missing.
  virtual UIBaseItem* AddItem(int index);
  virtual void Refresh();
  // Shows one row per element and hides the rest; a null element leaves its row as it was.
  virtual std::vector<UIBaseItem*> SetData(const UIArgs& list, std::function<void(UIBaseItem*)> itemFinish = nullptr);
  std::vector<UIBaseItem*> GetItemList() const;
  void Clear();

  std::string itemPath;
  engine::Ref<engine::GameObject> parentObj;
  // The row template is read (and checked) once; rows are instantiated from its path.
  bool itemPrb = false;

  // Every row made so far, shown or hidden, in creation order.
  std::vector<engine::Ref<UIBaseItem>> itemList;

 private:
  bool LoadTemplate();
};
