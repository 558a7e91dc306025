// The floating HP bar of a map unit.
#include "screens/battle/UnitInfoItemUI.h"

#include "battle/Unit.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/TemplateLoader.h"
#include "engine/Tween.h"
#include "foundation/ui/UITools.h"
#include "screens/battle/HudItemRules.h"
#include "screens/system/SettingsRules.h"

namespace {

constexpr float kBarTweenSeconds = 0.5f;

// What the unit holds: forwards to the bar while it exists and removes it when dropped.
class UnitHpBarHandle : public UnitHpBar {
 public:
  explicit UnitHpBarHandle(UnitInfoItemUI* bar) : bar_(bar) {}
  ~UnitHpBarHandle() override {
    if (UnitInfoItemUI* bar = bar_.Get()) engine::Destroy(bar->gameObject());
  }
  void SetDamageHp(float share) override {
    if (bar_) bar_->SetDamageHp(share);
  }
  void SetHpValue(float share, bool animated) override {
    if (bar_) bar_->SetHpValue(share, animated);
  }
  void SetHpDir(int mode) override {
    if (bar_) bar_->SetHpDir(mode);
  }
  void SetPos() override {
    if (bar_) bar_->SetPos();
  }
  void SetShown(bool shown) override {
    if (bar_) bar_->SetShown(shown);
  }
  void SetDamageShown(bool shown) override {
    if (bar_) bar_->SetDamageShown(shown);
  }
  void SetDamageText(const std::string& text) override {
    if (bar_) bar_->SetDamageText(text);
  }
  void SetDamageColor(engine::Color colour) override {
    if (bar_) bar_->SetDamageColor(colour);
  }

 private:
  engine::Ref<UnitInfoItemUI> bar_;
};

const char* FillSpriteOf(int owner) {
  switch (owner) {
    case OwnerPlayer: return "Image/Mark/Mark2";
    case OwnerFriend: return "Image/Mark/Mark0";
    case OwnerEnemy: return "Image/Mark/Mark3";
    default: return nullptr;
  }
}

}  // namespace

std::shared_ptr<UnitHpBar> UnitInfoItemUI::CreateFor(Unit& followed, engine::Transform* container) {
  if (!container) return nullptr;
  auto made = engine::Engine::Get().templates().TryInstantiate(kTemplatePath, container);
  if (!made.root) {
    engine::Log::Error(std::string(kTemplatePath) + ": " + made.error);
    return nullptr;
  }
  auto* bar = made.root->AddComponent<UnitInfoItemUI>();
  bar->Init();
  bar->SetData(followed);
  bar->SetPos();
  return std::make_shared<UnitHpBarHandle>(bar);
}

void UnitInfoItemUI::AutoGetComponents() {
  info = AcquireGameObject("info_obj");
  damageHp = AcquireComponent<engine::Slider>("info_obj/damageHp_Slider");
  hp = AcquireComponent<engine::Slider>("info_obj/hp_Slider");
  hpFill = AcquireComponent<engine::Image>("info_obj/hp_Slider/Fill Area/hpFill_img");
  damage = AcquireComponent<engine::Text>("damage_txt");
}

void UnitInfoItemUI::OnInit() {
  SetDamageShown(false);
  if (hp) hp->SetValue(1);
  if (damageHp) damageHp->SetValue(1);
  // Read as the settings view reads it, so the bars and its caption agree.
  SetHpDir(ShowHpType(engine::Engine::Get().settings()));
}

void UnitInfoItemUI::SetData(const UIArg& data) {
  if (Unit* followed = data.GetRecord<Unit>()) SetData(*followed);
}

void UnitInfoItemUI::SetData(Unit& followed) {
  unit = &followed;
  if (const char* sprite = FillSpriteOf(followed.owner); sprite && hpFill) UITools::SetIcon(hpFill, sprite);
}

void UnitInfoItemUI::SetHpValue(float share) {
  if (!hp) return;
  engine::Ref<engine::Slider> bar(hp);
  engine::TweenFloat(
      hp, [bar] { return bar ? bar->value() : 0.f; },
      [bar](float v) {
        if (bar) bar->SetValue(v);
      },
      share, kBarTweenSeconds);
}

void UnitInfoItemUI::SetDamageHp(float share) {
  if (damageHp) damageHp->SetValue(share);
}

void UnitInfoItemUI::SetHpValue(float share, bool animated) {
  if (animated)
    SetHpValue(share);
  else if (hp)
    hp->SetValue(share);
}

void UnitInfoItemUI::SetHpDir(int hpType) {
  if (!info) return;
  info->SetActive(hpType != 2);
  if (hpType == 0) info->transform().SetLocalPosition({0, 0, 0});
  if (hpType == 1) info->transform().SetLocalPosition({0, HudItemRules::kRaisedBarHeight, 0});
}

void UnitInfoItemUI::SetPos() {
  Unit* followed = unit.Get();
  if (!followed) return;
  engine::Camera* camera = engine::MainCamera();
  engine::Vec2 at = UITools::WorldPointToUILocalPoint(camera, followed->transform().position());
  transform().SetLocalPosition({at.x, at.y, 0});
  if (camera && info) {
    float scale = HudItemRules::BarGroupScale(camera->orthographicSize);
    info->transform().SetLocalScale({scale, scale, 1});
  }
}

void UnitInfoItemUI::SetShown(bool shown) { gameObject()->SetActive(shown); }

void UnitInfoItemUI::SetDamageShown(bool shown) {
  if (damage) damage->gameObject()->SetActive(shown);
}

void UnitInfoItemUI::SetDamageText(const std::string& text) {
  if (damage) damage->text = text;
}

void UnitInfoItemUI::SetDamageColor(engine::Color colour) {
  if (damage) damage->color = colour;
}
