// The fruit pop-up: feeds one general fairy fruits from the inventory, each kind raising one base
// stat of the general's own hero copy for good.
#pragma once
#include <memory>

#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/data/InfoComponent.h"
#include "foundation/ui/UIBase.h"
#include "screens/prepare/HeroViewRules.h"

class UseGuoUI : public UIBase {
 public:
  engine::Ref<engine::Button> close;
  engine::Ref<engine::Text> title;
  engine::Ref<engine::Image> heroHead;
  engine::Ref<engine::Text> heroName;
  engine::Ref<engine::Button> wuli;
  engine::Ref<engine::Text> wnTxt, wuliTxt, wbTxt, wln;
  engine::Ref<engine::Button> zhili;
  engine::Ref<engine::Text> znTxt, zhiliTxt, zb, zln;
  engine::Ref<engine::Button> tongshuai;
  engine::Ref<engine::Text> tnTxt, tongshuaiTxt, tb, tsn;
  engine::Ref<engine::Button> minjie;
  engine::Ref<engine::Text> mnTxt, minjieTxt, mb, mjn;
  engine::Ref<engine::Button> yunqi;
  engine::Ref<engine::Text> ynTxt, yunqiTxt, yb, yqn;
  // The roster record being fed; the roster owns it.
  std::shared_ptr<InfoComponent> info;

  void AutoGetComponents() override;
  void Events() override;
  void OnInit() override;
  // [hero number]: a number no roster record has closes the pop-up at once.
  void OnDisplay(const UIArgs& obj) override;
  void Refresh() override;
  void OnRelease() override {}
  // Closes, then refreshes the active panels so the hero view shows the new stats.
  void Close() override;

  void WuliOnClick() { Feed(FruitStat::kForce); }
  void ZhiliOnClick() { Feed(FruitStat::kIntelligence); }
  void TongshuaiOnClick() { Feed(FruitStat::kCommand); }
  void MinjieOnClick() { Feed(FruitStat::kAgile); }
  void YunqiOnClick() { Feed(FruitStat::kLuck); }

 private:
  // One fruit's widgets, in the fruit table's order.
  struct FruitWidgets {
    engine::Button* button;
    engine::Text* count;
    engine::Text* name;
    engine::Text* caption;
    engine::Text* statLine;
  };
  FruitWidgets WidgetsOf(FruitStat stat) const;
  // Gives the general one fruit of the kind when one is held.
  void Feed(FruitStat stat);
};
