// The drama interpreter's scheduler, markers, children and tear-down.
#include "drama/interpreter/DramaMessageControl.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "battle/GameScene.h"
#include "drama/DramaPanels.h"
#include "drama/interpreter/BattleMap.h"
#include "drama/stage/DramaScene.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "foundation/data/DataCache.h"
#include "foundation/ui/UIBase.h"
#include "foundation/ui/UIManager.h"

namespace {

// Turns a queue of records into steps and runs them, one at a time or in groups, until the queue
// is empty or a step ends the drama. SetData fills the queue, Excute starts the first step, and
// Update then advances whenever the running steps report done. Records are loaded only as steps
// are needed, so a builder sees the stage as earlier steps left it. A branch is a child
// interpreter on a child object: its start pauses the parent and its end resumes it. Any step or
// record may destroy the interpreter, so callers check a life token before touching members again.
std::string ScriptName(kDramaType type) {
  const DataCache& data = DataCache::GetInstance();
  return type == kDramaTypeS ? "battle script SDrama" + std::to_string(data.currentSDrama)
                             : "story script RDrama" + std::to_string(data.currentRDrama);
}

}  // namespace

// Init must come first, since it empties the queue that is filled here. Nothing runs until Excute.
void DramaMessageControl::SetData(const std::vector<DramasData>& dramas, Layer* layer, kDramaType type) {
  Init();
  layerBinding = layer;
  index = 0;
  isUpDate = true;
  dramaType = type;
  dramaDataArray.assign(dramas.begin(), dramas.end());
}

// The story entries are joined in order into one script: entries of 2 and 3 records give a queue
// of 5.
void DramaMessageControl::SetData(const SDramaData& sDramaData, Layer* layer) {
  std::vector<DramasData> joined;
  for (const StoryData& entry : sDramaData.story) joined.insert(joined.end(), entry.dramas.begin(), entry.dramas.end());
  SetData(joined, layer, kDramaTypeS);
}

void DramaMessageControl::Init() {
  actions.clear();
  actions.reserve(3);
  dramaDataArray.clear();
  dmcState = kDMCStateWait;
  nowRunNum = 1;
  ranDramaBegin = false;
}

// The record is moved out of the queue before it is loaded, so it stays valid whatever the load
// does to the queue. False means the load destroyed this interpreter, and the caller must return
// without touching a member.
bool DramaMessageControl::LoadFront() {
  DramasData record = std::move(dramaDataArray.front());
  dramaDataArray.pop_front();
  auto life = LifeToken();
  LoadInstructWithDictionary(record);
  return life->alive;
}

bool DramaMessageControl::Excute() {
  // A record may yield no step, so loading goes on until one does or the queue is empty.
  while (actions.empty() && !dramaDataArray.empty())
    if (!LoadFront()) return false;
  if (actions.empty()) {
    engine::Log::Warning("actions is empty");
    EndWithoutDramaOver();
    return false;
  }
  // The parent is paused only once there is a step to run; a branch that yields none ends above
  // and leaves its parent executing.
  if (DramaMessageControl* parent = Parent()) parent->dmcState = kDMCStatePasue;
  // Set before the action runs, because the action may end this drama or start a branch that
  // pauses it, and a later assignment would overwrite that state.
  dmcState = kDMCStateExcute;
  ActionUnionPtr step = actions[std::clamp<std::size_t>(index, 0, actions.size() - 1)];
  if (step->action) step->action();
  engine::Log::Warning("Excute: " + step->dspt);
  return true;
}

void DramaMessageControl::Update() {
  if (!isUpDate) return;
  if (dmcState == kDMCStateExcute) {
    Advance();
  } else if (dmcState == kDMCStateEnd) {
    // Only a parent this drama paused takes up again.
    DramaMessageControl* parent = Parent();
    if (parent && parent->dmcState == kDMCStatePasue) parent->dmcState = kDMCStateExcute;
    // The end is handled once; later updates return at the top.
    isUpDate = false;
    // A finished branch is of no more use to anyone: kept, it would sit in the scene's update for
    // the rest of the drama, and long scripts run thousands of them. One whose own branch still
    // runs stays until the owner's objects go.
    DramaMessageControl* child = subDMCs.Get();
    if (parent && (!child || child->dmcState == kDMCStateEnd)) engine::Destroy(gameObject());
  }
}

// The running group is the last nowRunNum steps up to index: with index 7 and nowRunNum 3, steps
// 7, 6 and 5 must all be done.
bool DramaMessageControl::GroupFinished() {
  int count = std::max(nowRunNum, 1);
  isDone = true;
  for (int i = 0; i < count && index - i >= 0; ++i)
    if (!actions[index - i]->isDone) isDone = false;
  return isDone;
}

void DramaMessageControl::Advance() {
  // A running branch holds this drama back even if its own step is already done.
  if (DramaMessageControl* child = subDMCs.Get(); child && child->dmcState == kDMCStateExcute) return;
  if (actions.empty() || !GroupFinished()) return;
  // Loads just far enough to have one step ahead, which keeps the next builder from reading the
  // stage too early.
  while (StepsAfterIndex() < 1 && !dramaDataArray.empty())
    if (!LoadFront()) return;
  if (StepsAfterIndex() < 1) {
    EndWithoutDramaOver();
    return;
  }
  ++index;
  ActionUnionPtr step = actions[index];
  if (step->IsSynchronizationMarker()) {
    StartGroup(step->synchronizationNums);
    return;
  }
  if (!step->target) {
    // Logged, then started like any other: skipping it could leave a waiting step unstarted.
    engine::Log::Error("now IsSkipWithTarget ====== " + std::to_string(index) + "   " + step->dspt);
  }
  nowRunNum = 1;
  RunStep(step);
}

// Starts the steps after a marker together. A marker at index 4 with nums 3 starts steps 5, 6 and
// 7, leaving index at 7 and nowRunNum at 3 for GroupFinished. All of them are built before the
// first one starts, so none is built from the results of another in its group. If the script runs
// out, the group shrinks to the steps there are.
bool DramaMessageControl::StartGroup(int nums) {
  while (StepsAfterIndex() < nums && !dramaDataArray.empty())
    if (!LoadFront()) return false;
  int count = std::min(nums, StepsAfterIndex());
  if (count < nums)
    engine::Log::Error("AddSynchronizationActionWithNums " + std::to_string(nums) + " in " + gameObject()->name() +
                       " has only " + std::to_string(count) + " steps after it");
  // Set before any step starts, since a step may destroy the interpreter. The minimum of 1 matches
  // GroupFinished, which looks at one step at least.
  nowRunNum = std::max(count, 1);
  // Positions, not references: a step may append to the list while it starts.
  for (int i = 0; i < count; ++i) {
    ++index;
    if (!RunStep(actions[index])) return false;
  }
  return true;
}

bool DramaMessageControl::RunStep(const ActionUnionPtr& au) {
  auto life = LifeToken();
  runActionUnionWith(au);
  return life->alive;
}

void DramaMessageControl::runActionUnionWith(const ActionUnionPtr& au) {
  ActionUnionPtr step = au;  // the list may grow while the action runs
  engine::Log::Info(std::to_string(index) + " runActionUnionWith " + step->dspt);
  DramaBattleMap* map = DramaBattleMap::Current();
  // Whether the step targets a unit's animator is noted before the action, which may remove the
  // unit; only such steps move the view afterwards.
  bool onAnimator = map && map->AnimatorUnit(step->target.Get()).has_value();
  auto life = LifeToken();
  if (step->action) step->action();
  // The life check comes first: after a destroying action, only the local copies may be used.
  if (!life->alive || !onAnimator) return;
  // Read after the action: it may have moved the unit, or taken it off the map.
  map = DramaBattleMap::Current();
  std::optional<MapUnitId> unit = map ? map->AnimatorUnit(step->target.Get()) : std::nullopt;
  if (!unit || *unit == 0) {
    engine::Log::Error("mySprite.unit is null !!!!!!!! ");
    return;
  }
  map->CenterAt(map->UnitTile(*unit), true);
}

// The marker has no action of its own; Advance recognises it and hands its count to StartGroup.
void DramaMessageControl::AddSynchronizationActionWithNums(int nums) {
  auto au = std::make_shared<ActionUnion>();
  au->target = this;
  au->synchronizationNums = nums;
  au->dspt = "AddSynchronizationActionWithNums " + std::to_string(nums);
  AddAction(std::move(au));
}

// The child is created and filled but not started; the caller must call Excute on it. It inherits
// the layer and drama type, and its place under this object is what lets Parent find this drama.
// An empty list gives null.
DramaMessageControl* DramaMessageControl::AddSubDramaMessageControl(const std::vector<DramasData>& subDrama,
                                                                    const std::string& info) {
  if (subDrama.empty()) {
    engine::Log::Error("the branch " + info + " of " + gameObject()->name() + " in " + ScriptName(dramaType) +
                       " has no records; it runs nothing");
    return nullptr;
  }
  engine::GameObject* object = engine::CreateGameObject(info, &gameObject()->transform());
  auto* child = object->AddComponent<DramaMessageControl>();
  child->SetData(subDrama, layerBinding.Get(), dramaType);
  subDMCs = child;
  return child;
}

void DramaMessageControl::EndWithDramaOver() {
  dmcState = kDMCStateEnd;
  if (dramaType == kDramaTypeS) {
    DramaBattleMap* map = DramaBattleMap::Current();
    // A sub-drama that did not take the lock must not free its parent's.
    if (map && (!Parent() || ranDramaBegin)) map->DramaOver();
    return;
  }
  // A story drama ends without further effect unless its object is named council, which brings the
  // story menu back.
  if (gameObject()->name() != "council") return;
  UIBase* panel = UIManager::Instance().OpenUI(kDramaLayerUIPath);
  if (auto* hud = dynamic_cast<StoryHud*>(panel))
    hud->DisplayUI();
  else
    engine::Log::Error(std::string(kDramaLayerUIPath) + " cannot show the story menu after the council talk");
}

void DramaMessageControl::EndWithoutDramaOver() {
  engine::Log::Error("the drama " + gameObject()->name() + " of " + ScriptName(dramaType) +
                     " has no step left and no DramaOver; it ends here");
  EndWithDramaOver();
}

// Stops the innermost branch first. With isUpDate off, Update neither resumes a parent nor
// destroys the object, and the map's DramaOver is not called from here.
void DramaMessageControl::StopDrama() {
  if (DramaMessageControl* child = subDMCs.Get()) child->StopDrama();
  isUpDate = false;
  dmcState = kDMCStateEnd;
}

bool DramaMessageControl::ContinueDrama() { return false; }

void DramaMessageControl::ClearScene() {
  DataCache::GetInstance().ClearUnitInfoParent();
  if (GameScene* scene = GameScene::Current()) scene->Close();
  DramaScene::Instance().Close();
  UIManager::Instance().Release();
}

// The parent is read from the object tree rather than stored; it is null for a top-level drama,
// whose parent object carries no interpreter.
DramaMessageControl* DramaMessageControl::Parent() const {
  engine::GameObject* object = gameObject();
  engine::GameObject* parent = object ? object->parent() : nullptr;
  return parent ? parent->GetComponent<DramaMessageControl>() : nullptr;
}

// This may run while a step's action is on the stack and can move the list's storage, so running
// code holds its own pointer to the step.
void DramaMessageControl::AddAction(ActionUnionPtr au) { actions.push_back(std::move(au)); }
