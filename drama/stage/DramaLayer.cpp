// The story stage: scene queues, council taps, figures and heads, and the story save's part.
#include "drama/stage/DramaLayer.h"

#include <string>
#include <utility>

#include "drama/DramaPanels.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/TemplateLoader.h"
#include "foundation/data/DataCache.h"
#include "foundation/data/InfoComponent.h"
#include "foundation/shell/ResManager.h"
#include "foundation/ui/UIManager.h"

namespace {

constexpr int kFigureSortingOrder = 10;
constexpr size_t kActorCapacity = 10;

bool Running(const DramaMessageControl* dmc) {
  return dmc && (dmc->dmcState == kDMCStateExcute || dmc->dmcState == kDMCStatePasue);
}

StoryHud* OpenStoryHud() {
  UIBase* panel = UIManager::Instance().OpenUI(kDramaLayerUIPath);
  auto* hud = dynamic_cast<StoryHud*>(panel);
  if (!hud) engine::Log::Error(std::string(kDramaLayerUIPath) + " is no story HUD; the story menu cannot be shown");
  return hud;
}

// The menu state: every panel closed, then the story HUD with its buttons.
void ShowStoryMenu() {
  UIManager::Instance().CloseAllUI();
  if (StoryHud* hud = OpenStoryHud()) hud->DisplayUI();
}

// A saved facing outside the four reads as the facing of a new figure.
RDramaObjectDirectionTag SavedFacing(int value) {
  if (value >= RDramaObjectDirectionTagEast && value <= RDramaObjectDirectionTagNorth)
    return static_cast<RDramaObjectDirectionTag>(value);
  engine::Log::Error("a story save gives a figure the facing " + std::to_string(value) + "; it faces North");
  return RDramaObjectDirectionTagNorth;
}

std::string PersistentFolder() { return engine::Engine::Get().folders().persistent.string(); }

}  // namespace

void DramaLayer::Awake() {
  engine::Transform& self = transform();
  if (engine::Transform* child = self.Find("background"))
    background = child->gameObject()->GetComponent<engine::SpriteRenderer>();
  objectRoot = self.Find("object");
  headRoot = self.Find("head");
  objects.reserve(kActorCapacity);
  heads.reserve(kActorCapacity);
  touchHandle = TouchHandle();
  engine::Ref<DramaLayer> stage(this);
  touchHandle.up = [stage] {
    if (DramaLayer* layer = stage.Get()) layer->ToucheEnd();
  };
}

void DramaLayer::Update() {
  auto life = LifeToken();
  touchHandle.Cycle();
  if (!life->alive) return;  // a council talk may leave the stage at its first step
  DramaMessageControl* story = dmcStory.Get();
  if (!isUpdate || !story || story->dmcState != kDMCStateEnd) return;
  engine::Destroy(story->gameObject());
  dmcStory = nullptr;
  if (!scenesWaiting.empty())
    StartScene(scenesWaiting);
  else if (!specialScenesWaiting.empty())
    StartSpecialScene();
  else
    LoadNextScene();  // the stage is gone after this
}

bool DramaLayer::InitBaseData(int rDramaId) {
  nowRdramaData = DataCache::GetInstance().LoadRDramaData(rDramaId);
  if (!nowRdramaData) {
    engine::Log::Error("nowRdramaData " + std::to_string(rDramaId) + " is null");
    return false;
  }
  objects.clear();
  heads.clear();
  InitDramasTriggeredWith(nowRdramaData->council);
  scenesWaiting.clear();
  for (const StoryData& scene : nowRdramaData->story) scenesWaiting.push_back(scene.dramas);
  specialScenesWaiting.clear();
  for (const StoryData& scene : nowRdramaData->specialStory) specialScenesWaiting.push_back(scene.dramas);
  curCouncilDrama = nullptr;
  return true;
}

void DramaLayer::InitDramasTriggeredWith(const std::vector<CouncilData>& council) {
  councilDramas.clear();
  isHasCouncil = !council.empty();
  for (const CouncilData& talk : council) councilDramas.emplace(talk.heroID, talk.dramas);
}

void DramaLayer::Init() {
  int index = DataCache::GetInstance().currentRDrama;
  isUpdate = false;
  if (!InitBaseData(index)) {
    ShowMenuInstead("nowRdramaData " + std::to_string(index) + " is null");
    return;
  }
  if (scenesWaiting.empty()) {
    ShowMenuInstead("the story script RDrama" + std::to_string(index) + " has no story scenes");
    return;
  }
  auto life = LifeToken();
  StartScene(scenesWaiting);
  if (life->alive) isUpdate = true;
}

void DramaLayer::InitWithCouncilSave(const std::string& fileName) {
  DataCache& data = DataCache::GetInstance();
  InitBaseData(data.currentRDrama);
  isUpdate = false;

  std::optional<std::string> text = ResManager::Instance()->LoadFile(PersistentFolder(), fileName);
  std::optional<engine::Json> save = text ? engine::ParseJson(*text) : std::nullopt;
  static const engine::Json kNothing;
  const engine::Json& stage = save ? engine::Member(*save, "DramaLayerData") : kNothing;
  if (!stage.is_object()) {
    ShowMenuInstead("the story save " + fileName + " has no usable \"DramaLayerData\"");
    return;
  }
  const engine::Json& figures = engine::Member(stage, "DramaObjects");
  if (figures.is_array())
    for (const engine::Json& entry : figures) {
      // Read as an object, anything else would name hero 0 and pull him to (0, 0).
      if (!entry.is_object()) {
        engine::Log::Error("the story save " + fileName + " has a figure entry that is no object; it is passed over");
        continue;
      }
      DramaObject* figure = DramaObjectWithUnitID(engine::ReadInt(entry, "UnitID"));
      if (!figure) continue;
      engine::Vec2 coord{static_cast<float>(engine::ReadInt(entry, "CoordX")),
                         static_cast<float>(engine::ReadInt(entry, "CoordY"))};
      figure->DisplayAnimationWithCoord(coord, SavedFacing(engine::ReadInt(entry, "Direction")), RDramaActionTagNone);
    }
  SetBackGround(engine::ReadText(stage, "BackgroundFileName"));
  // Without it the limit loaded with the rest of the save stands; 0 would bar every hero.
  if (engine::Member(stage, "MaxBattlePlayerNum").is_number())
    data.maxBattlePlayerNum = engine::ReadInt(stage, "MaxBattlePlayerNum");
  scenesWaiting.clear();
  ShowStoryMenu();
}

DramaMessageControl* DramaLayer::CreatRDMC(const std::vector<DramasData>& data, const std::string& name) {
  engine::GameObject* object = engine::CreateGameObject(name, &transform());
  engine::Transform& placed = object->transform();
  placed.SetLocalPosition({0, 0, 0});
  placed.SetLocalRotation(0);
  placed.SetLocalScale({1, 1, 1});
  auto* dmc = object->AddComponent<DramaMessageControl>();
  dmc->SetData(data, this, kDramaTypeR);
  dmc->Excute();
  return dmc;
}

void DramaLayer::StartScene(std::vector<std::vector<DramasData>>& queue) {
  std::vector<DramasData> scene = std::move(queue.front());
  queue.erase(queue.begin());
  dmcStory = CreatRDMC(scene, "rdrama");
}

void DramaLayer::StartSpecialScene() {
  // The sortie screen's preview may have put the battle's texts in the drama table meanwhile.
  DataCache& data = DataCache::GetInstance();
  data.LoadDramaLanguage(data.currentRDrama, true);
  StartScene(specialScenesWaiting);
}

void DramaLayer::LoadNextScene() {
  isUpdate = false;
  DramaMessageControl::ClearScene();
  // This stage is destroyed from here on: only the data hub and the panels are used.
  DataCache& data = DataCache::GetInstance();
  int next = data.nextSDrama;
  if (next == data.endSDID) next = 0;
  if (next == data.endRDID) next = 1;
  data.currentSDrama = next;
  data.nextSDrama = next + 1;
  UIManager::Instance().OpenUI(kLoadingUIPath, {UIArg(false), UIArg(std::string())});
}

void DramaLayer::ContinueStroy() {
  if (auto* hud = dynamic_cast<StoryHud*>(UIManager::Instance().GetUI(kDramaLayerUIPath))) hud->HideUI();
  if (specialScenesWaiting.empty()) {
    LoadNextScene();
    return;
  }
  ClearScene();
  if (DramaMessageControl* story = dmcStory.Get()) engine::Destroy(story->gameObject());
  dmcStory = nullptr;
  auto life = LifeToken();
  StartSpecialScene();
  if (life->alive) isUpdate = true;
}

void DramaLayer::DisplayUI() {
  // The whole chain stops: a branch that reached the menu must not hand play back to its parent.
  if (DramaMessageControl* story = dmcStory.Get()) story->StopDrama();
  // The menu is where a story index's scenes end; what was queued after this one never plays.
  scenesWaiting.clear();
  ShowStoryMenu();
  engine::Json stage = DramaLayerDictionary();
  DataCache::GetInstance().SaveAutoSaveDatasWith(&stage);
  isUpdate = false;
}

void DramaLayer::ClearScene() {
  engine::Engine::Get().tweens().KillAll(true);
  std::vector<engine::Ref<DramaObject>> leaving = std::move(objects);
  objects.clear();
  for (const engine::Ref<DramaObject>& figure : leaving)
    if (DramaObject* made = figure.Get()) {
      made->EndAction();  // a turn under way holds its step
      engine::Destroy(made->gameObject());
    }
  ClearMap();
}

void DramaLayer::ClearMap() {
  // A head still fading holds its step: destroyed mid-fade, the tween would never complete.
  std::vector<engine::Ref<DramaHead>> leaving = std::move(heads);
  heads.clear();
  for (const engine::Ref<DramaHead>& head : leaving)
    if (DramaHead* made = head.Get()) {
      made->CompleteAnimations();
      engine::Destroy(made->gameObject());
    }
}

void DramaLayer::SetBackGround(const std::string& fileName) {
  if (engine::SpriteRenderer* renderer = background.Get())
    renderer->sprite = engine::LoadSprite("Image/RDrama/PMapBig/" + fileName);
  backgroundFileName = fileName;
}

engine::GameObject* DramaLayer::MakeChild(const std::string& templatePath, engine::Transform* parent) {
  auto made = engine::Engine::Get().templates().TryInstantiate(templatePath, parent ? parent : &transform());
  if (!made.root) {
    engine::Log::Error("the story stage cannot make " + templatePath + ": " + made.error);
    return nullptr;
  }
  engine::Transform& placed = made.root->transform();
  placed.SetLocalPosition({0, 0, 0});
  placed.SetLocalRotation(0);
  placed.SetLocalScale({1, 1, 1});
  return made.root;
}

DramaObject* DramaLayer::DramaObjectWithUnitID(int num) {
  for (const engine::Ref<DramaObject>& figure : objects)
    if (DramaObject* made = figure.Get(); made && made->heroData && made->heroData->num == num) return made;
  std::shared_ptr<InfoComponent> info = DataCache::GetInstance().UnitInfoWithNum(num);
  if (!info) {
    engine::Log::Error("the story stage has no hero " + std::to_string(num) + " to make a figure of");
    return nullptr;
  }
  engine::GameObject* object = MakeChild(kDramaObjectTemplate, objectRoot);
  if (!object) return nullptr;
  auto* figure = object->AddComponent<DramaObject>();
  // The roster entry's own record, so later changes to the hero reach the figure.
  figure->SetData(std::shared_ptr<HeroInfoData>(info, &info->hero));
  if (engine::SpriteRenderer* sprite = figure->spriteRender.Get()) sprite->sortingOrder = kFigureSortingOrder;
  objects.emplace_back(figure);
  return figure;
}

DramaHead* DramaLayer::HeadObjectWithUnitID(int num) {
  for (const engine::Ref<DramaHead>& head : heads)
    if (DramaHead* made = head.Get(); made && made->unitID == num) return made;
  std::shared_ptr<InfoComponent> info = DataCache::GetInstance().UnitInfoWithNum(num);
  if (!info) {
    engine::Log::Error("the story stage has no hero " + std::to_string(num) + " to make a head of");
    return nullptr;
  }
  engine::GameObject* object = MakeChild(kDramaHeadTemplate, headRoot);
  if (!object) return nullptr;
  auto* head = object->AddComponent<DramaHead>();
  head->InitWithHero(info->hero);
  heads.emplace_back(head);
  return head;
}

engine::Json DramaLayer::DramaLayerDictionary() const {
  engine::Json stage = engine::Json::object();
  stage["BackgroundFileName"] = backgroundFileName;
  engine::Json figures = engine::Json::array();
  for (const engine::Ref<DramaObject>& figure : objects)
    if (DramaObject* made = figure.Get(); made && made->gameObject()->activeSelf())
      figures.push_back(made->DramaObjectDictionary());
  stage["DramaObjects"] = std::move(figures);
  stage["MaxBattlePlayerNum"] = DataCache::GetInstance().maxBattlePlayerNum;
  return stage;
}

bool DramaLayer::DramaRunning() const {
  // A paused drama has a branch open (a choice, a condition): its box still calls back into it.
  const DramaMessageControl* story = dmcStory.Get();
  if (Running(story) || (story && Running(story->subDMCs.Get()))) return true;
  return Running(curCouncilDrama.Get());
}

void DramaLayer::ToucheEnd() {
  if (touchHandle.isDrag) return;
  engine::Camera* camera = engine::MainCamera();
  if (!camera) return;
  engine::Vec2 point = touchHandle.GetPosition();
  ray = camera->ScreenPointToRay(point);
  hit = camera->Raycast(point, "Game");
  if (!hit || DramaRunning()) return;
  engine::Vec2 at{hit->point.x, hit->point.y};
  for (const engine::Ref<DramaObject>& ref : objects) {
    DramaObject* figure = ref.Get();
    engine::SpriteRenderer* sprite = figure ? figure->spriteRender.Get() : nullptr;
    // A hidden figure or one never shown has nothing to tap, whatever its picture's bounds say.
    if (!sprite || !figure->gameObject()->activeSelf() || !sprite->gameObject()->activeSelf()) continue;
    if (!figure->heroData || !sprite->Bounds().Contains(at)) continue;
    auto talk = councilDramas.find(figure->heroData->num);
    if (talk == councilDramas.end() || talk->second.empty()) continue;

    if (DramaMessageControl* previous = curCouncilDrama.Get()) engine::Destroy(previous->gameObject());
    // The sortie screen's preview may have put the battle's texts in the drama table meanwhile.
    DataCache& data = DataCache::GetInstance();
    data.LoadDramaLanguage(data.currentRDrama, true);
    // The menu's buttons go before the talk starts: opened after it, the HUD would hide the box of
    // the talk's first line.
    if (StoryHud* hud = OpenStoryHud()) hud->HideUI();
    std::vector<DramasData> records = talk->second;  // the talk may clear the stage as it starts
    curCouncilDrama = CreatRDMC(records, "council");
    return;
  }
}

void DramaLayer::ShowMenuInstead(const std::string& why) {
  engine::Log::Error(why + "; the story menu is shown instead");
  isUpdate = false;
  ShowStoryMenu();
}
