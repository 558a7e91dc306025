// The battle step player: starts steps one at a time (or a synchronized group at once), waits for
// the current one to finish, and advances at most once per frame.
#include "battle/ActionQueue.h"

#include <charconv>
#include <string>

#include "battle/BattleHud.h"
#include "battle/rules/UnitAction.h"
#include "engine/Log.h"
#include "engine/Tween.h"

namespace {

// The call animation of a weather change runs this long before the queue moves on.
constexpr float kWeatherCallSeconds = 1.2f;

// "1", "0.1", "2.2": the shortest text that reads back as the same float.
std::string ShortestDecimal(float value) {
  char text[32];
  auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

// A step whose target was set and has been destroyed since.
bool TargetGone(const ActionUnion& step) { return step.target.Raw() && !step.target.Get(); }

// Runs a copy of the action: the action may clear the list or rebuild the step it belongs to.
void Run(const ActionUnion& step) {
  std::function<void()> action = step.action;
  if (action) action();
}

}  // namespace

void ActionQueue::Awake() {
  actions.clear();
  unitDEFsDic.clear();
  unitsLastProc.clear();
  index = 0;
  aqState = kAQStateEnd;
}

void ActionQueue::Update() {
  if (aqState != kAQStateExcute) return;
  int count = static_cast<int>(actions.size());
  if (index < 0 || index >= count) {
    aqState = kAQStateEnd;
    return;
  }
  ActionUnion& current = *actions[static_cast<size_t>(index)];
  if (!current.isDone && TargetGone(current)) {
    // Its sequence died with the object that owned it and will never report back.
    engine::Log::Warning("AQ step ended with its target: " + current.dspt);
    current.isDone = true;
  }
  if (!current.isDone) return;
  if (index + 1 < count) {
    ++index;
    StartStep(index, false);
  } else {
    aqState = kAQStateEnd;
  }
}

bool ActionQueue::Excute() {
  if (actions.empty()) return false;
  aqState = kAQStateExcute;
  engine::Log::Info("actions.Count  ====  " + std::to_string(actions.size()));
  StartStep(index, true);
  return true;
}

void ActionQueue::Clear() {
  // Steps still running keep their own records alive; their late completions finish those
  // orphans and never a step of the next sequence.
  actions.clear();
  index = 0;
  aqState = kAQStateEnd;
  unitDEFsDic.clear();
  unitDEF = nullptr;
  unitATKDic = nullptr;
  ++generation_;
}

Unit* ActionQueue::UnitBeChosed() const {
  return unitDEFsDic.empty() || !unitDEFsDic.front() ? nullptr : unitDEFsDic.front()->unit;
}

bool ActionQueue::IsDone() const { return index >= static_cast<int>(actions.size()) - 1; }

void ActionQueue::AddFunction(std::function<void()> action, const std::string& name, engine::Object* target) {
  auto step = std::make_shared<ActionUnion>();
  step->action = std::move(action);
  step->target = target;
  step->dspt = "AQ Func " + name;
  actions.push_back(std::move(step));
}

void ActionQueue::AddWaitTime(float waitTime) {
  auto step = std::make_shared<ActionUnion>();
  step->isDone = false;
  step->dspt = "AddWaitTime " + ShortestDecimal(waitTime);
  std::weak_ptr<ActionUnion> weakStep = step;
  step->action = [this, weakStep, waitTime] {
    ActionUnionPtr self = weakStep.lock();
    if (!self) return;
    engine::TweenTimer(gameObject(), waitTime)->OnComplete([self] { self->isDone = true; });
  };
  actions.push_back(std::move(step));
}

void ActionQueue::AddWeatherCallAnimWith(int weatherType) {
  auto step = std::make_shared<ActionUnion>();
  step->isDone = false;
  step->dspt = "Play Weather Animation";
  std::weak_ptr<ActionUnion> weakStep = step;
  step->action = [this, weakStep, weatherType] {
    ActionUnionPtr self = weakStep.lock();
    if (!self) return;
    BattleHud::Current().AnimOfAddWeatherEffectWith(weatherType);
    engine::TweenTimer(gameObject(), kWeatherCallSeconds)->OnComplete([self] { self->isDone = true; });
  };
  actions.push_back(std::move(step));
}

void ActionQueue::StartStep(int position, bool fromExcute) {
  if (position < 0 || position >= static_cast<int>(actions.size())) return;
  // Held here: a step's action may clear the list it sits in.
  ActionUnionPtr step = actions[static_cast<size_t>(position)];
  int members = step->synchronizationNums;
  engine::Log::Info(fromExcute ? "AQ Excute " + step->dspt
                               : "dspt " + step->dspt + " synchronizationNums " + std::to_string(members));
  if (members <= 0) {
    Run(*step);
    return;
  }
  // A group: every member starts now, and the queue then waits on the last one only.
  std::uint64_t generation = generation_;
  for (int k = 1; k <= members; ++k) {
    int memberIndex = position + k;
    if (memberIndex >= static_cast<int>(actions.size())) break;  // a short group ends at the list's end
    index = memberIndex;
    ActionUnionPtr member = actions[static_cast<size_t>(memberIndex)];
    engine::Log::Info("dspt S-" + member->dspt);
    Run(*member);
    if (generation != generation_) return;  // a member started another sequence
  }
}
