// The script host the battle talks to, and the default without the drama engine.
#include "battle/BattleScriptHost.h"

#include "foundation/kit/GameHooks.h"

BattleScriptHost& BattleScriptHost::Current() {
  static DefaultBattleScriptHost fallback;
  BattleScriptHost* host = GameHooks::Current().battleScriptHost;
  return host ? *host : fallback;
}

void DefaultBattleScriptHost::CreateOn(engine::GameObject&) {}
void DefaultBattleScriptHost::ExcuteDrama() {}
void DefaultBattleScriptHost::StopDrama() {}
bool DefaultBattleScriptHost::BeginTestCondition(TestType, int) { return false; }
