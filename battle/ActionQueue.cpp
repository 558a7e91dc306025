// The battle step player.
#include "battle/ActionQueue.h"

void ActionQueue::Awake() {}
void ActionQueue::Update() {}
bool ActionQueue::Excute() { return false; }
void ActionQueue::Clear() {}
Unit* ActionQueue::UnitBeChosed() const { return nullptr; }
bool ActionQueue::IsDone() const { return index >= static_cast<int>(actions.size()) - 1; }
void ActionQueue::AddFunction(std::function<void()>, const std::string&, engine::Object*) {}
void ActionQueue::AddWaitTime(float) {}
void ActionQueue::AddWeatherCallAnimWith(int) {}
void ActionQueue::StartStep(int, bool) {}
