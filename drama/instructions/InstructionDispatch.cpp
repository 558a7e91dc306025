// Record dispatch to the instruction families.
#include "drama/instructions/InstructionDispatch.h"

#include "drama/instructions/BattleOutcomeInstructions.h"
#include "drama/instructions/BattleStagingInstructions.h"
#include "drama/instructions/BattleUnitInstructions.h"
#include "drama/instructions/ChoiceInstructions.h"
#include "drama/instructions/DialogueInstructions.h"
#include "drama/instructions/DuelInstructions.h"
#include "drama/instructions/FlowInstructions.h"
#include "drama/instructions/MessageInstructions.h"
#include "drama/instructions/RewardInstructions.h"
#include "drama/instructions/SoundInstructions.h"
#include "drama/instructions/StoryInstructions.h"
#include "drama/instructions/VariableInstructions.h"
#include "drama/interpreter/BattleMap.h"
#include "drama/interpreter/DramaMessageControl.h"
#include "drama/script/InstructType.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "foundation/data/DataCache.h"

// Offers each record to the three dispatchers in turn, and the one that knows its code calls a
// builder that adds steps to the controller. No dispatcher stops the others, so a code handled by
// two of them would build its steps twice. Codes have to stay unique across the families. The
// result is true for any record, even one that no family knows or whose builder refused it.
bool DramaMessageControl::LoadInstructWithDictionary(const DramasData& dramasData) {
  loadRInstructWithDictionary(*this, dramasData);
  loadSInstructWithDictionary(*this, dramasData);
  loadUnivisalDramaWithObject(*this, dramasData);
  return true;
}

void loadRInstructWithDictionary(DramaMessageControl& dmc, const DramasData& dramasData) {
  // The family's answer is not passed on, so the other two dispatchers see the record in any case.
  LoadStoryInstruct(dmc, dramasData);
}

void loadSInstructWithDictionary(DramaMessageControl& dmc, const DramasData& dramasData) {
  // The first family that claims the code ends the chain. A claim does not prove that a step was
  // built: the duel family, for one, also answers true for a record it refused.
  if (LoadBattleUnitInstruct(dmc, dramasData)) return;
  if (LoadBattleStagingInstruct(dmc, dramasData)) return;
  if (LoadBattleOutcomeInstruct(dmc, dramasData)) return;
  // Last in the chain, so its answer has no further use.
  LoadDuelInstruct(dmc, dramasData);
}

namespace {

// The "loadU" prefix tells these lines apart from the duel family's "loadS" lines in the log.
void Built(const char* builder) { engine::Log::Warning(std::string("loadU ") + builder); }

float TimeScale() {
  // A scale of zero or below, as in a paused game, counts as 1, so the division in the wait case
  // cannot be by zero.
  float scale = engine::Engine::Get().time().timeScale;
  return scale > 0 ? scale : 1.0f;
}

// Runs while the record loads, so the builders receive finished text.
std::string Text(int id) { return DataCache::GetInstance().GetDramaLanguage(id); }

}  // namespace

void loadUnivisalDramaWithObject(DramaMessageControl& dmc, const DramasData& d) {
  // Converted once for the two cases that use it, the money and ambition setter and the ambition
  // test; the other cases ignore it.
  auto symbol = static_cast<kLogicalSymbolType>(d.symbolType);
  switch (d.instructType) {
    case kInstructTypeWait:
      // Divided by the speed here and run in scaled time: the speed counts twice.
      AddWaitTime(dmc, static_cast<float>(d.seconds) * 0.1f / TimeScale());
      Built("addWaitTime");
      break;
    case kInstructTypeDialog:
      AddDialogWithUnitID(dmc, d.unitID, Text(d.message));
      Built("addDialogWithUnitID");
      break;
    case kInstructTypeSynchronization:
      // Adds the marker straight on the controller. The count comes from the script, so it has to
      // fit the steps that the following records build, not the number of records: one record may
      // add two steps.
      dmc.AddSynchronizationActionWithNums(d.nums);
      engine::Log::Warning("loadU addSynchronizationActionWithNums  " + std::to_string(d.nums));
      break;
    case kInstructTypeInteraction:
      // A word3 of -1 means there is no third choice: an empty string is passed and no text is
      // looked up. The first two words are always looked up.
      AddInteractionWithWord1(dmc, Text(d.word1), d.subDrama1, Text(d.word2), d.subDrama2,
                              d.word3 == -1 ? std::string() : Text(d.word3), d.subDrama3);
      Built("addInteractionWithWord1");
      break;
    case kInstructTypeVariableSet:
      // Only the value 1 sets the variable to true; 0, 2 or any other number sets it to false.
      AddVariableWithIndex(dmc, d.variableIndex, d.value == 1);
      Built("addVariableWithIndex");
      break;
    case kInstructTypeVariableTest:
      // The branches are handed over as records, not as built steps.
      AddVariableTestWithTureValueVars(dmc, d.trueVariables, d.falseVariables, d.subDrama1, d.subDrama2);
      Built("addVariableTestWithTureValueVars");
      break;
    case kInstructTypeSetPlaceName:
      AddSetPlaceNameWithString(dmc, Text(d.placeName));
      Built("addSetPlaceNameWithString");
      break;
    case kInstructTypeDramaBegin:
      AddDramaBegin(dmc);
      Built("addDramaBegin");
      break;
    case kInstructTypeDramaOver:
      AddDramaOver(dmc);
      Built("addDramaOver");
      break;
    case kInstructTypeSetLocalVar:
      AddInitLocalVariable(dmc);
      Built("addInitLocalVariable");
      break;
    case kInstructTypeSetDramaJump:
      AddSetDramaJumpWithIndex(dmc, d.index, d.isRDrama);
      Built("addSetDramaJumpWithIndex");
      break;
    case kInstructTypeSetMoneyDramaAmbition:
      // The builder reads the current amount during this call, so the result reflects the moment
      // of loading, not changes made by steps still waiting to run.
      AddSetMoneyDramaAmbitionWithType(dmc, d.propertyType, d.value, symbol);
      Built("addSetMoneyDramaAmbitionWithType");
      break;
    case kInstructTypeAmbitionTest:
      AddAmbitionTestWithValue(dmc, d.value, symbol, d.subDrama1);
      Built("addAmbitionTestWithValue");
      break;
    case kInstructTypePlayBGM:
      // The record's isLoop is not read for music; a fixed false is passed, unlike the sound
      // effect case below.
      AddPlayBGMWithFileName(dmc, d.fileName, false, d.isEnd);
      Built("addPlayBGMWithFileName");
      break;
    case kInstructTypePlayAudioEffect:
      AddPlayAudioWithFileName(dmc, d.fileName, d.isLoop, d.isEnd);
      Built("addPlayAudioWithFileName");
      break;
    case kInstructTypeStartGuiding:
      AddStartGuiding(dmc);
      Built("addStartGuiding");
      break;
    case kInstructTypeConditionTest:
      AddConditionTestWithConditions(dmc, d.condition, d.subDrama1, d.subDrama2);
      Built("addConditionTestWithConditions");
      break;
    case kInstructTypeMessage:
      // The paging and return flags are fixed to false here; only isWait comes from the record,
      // and it decides how long a map message stays.
      AddMessage(dmc, Text(d.message), static_cast<kMessageBoxType>(d.messageBoxType), false, false, d.isWait);
      Built("addMessage");
      break;
    case kInstructTypeAddHero:
      AddHeroToPlayerWithID(dmc, d.unitID, d.isExit, d.levelUp);
      Built("addHeroToPlayerWithID");
      break;
    case kInstructTypeGetItem:
      AddGetItemWithType(dmc, d.itemType, d.itemID, d.unitID);
      Built("addGetItemWithType");
      break;
    case kInstructTypeSetEquipment:
      AddSetEquipmentWithDic(dmc, d.dataDics);
      Built("addSetEquipmentWithDic");
      break;
    // Silent on purpose of the design above: every record passes through here, including those
    // another dispatcher has already handled.
    default: break;  // the story and battle dispatchers' codes
  }
}
