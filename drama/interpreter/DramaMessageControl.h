// The drama interpreter: plays one list of instruction records, turning each into steps as play
// reaches it, one group at a time, and runs branches as child interpreters that pause it.
#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "battle/Layer.h"
#include "engine/Object.h"
#include "foundation/data/DramaRecords.h"
#include "foundation/kit/ActionUnion.h"
#include "foundation/kit/ILRBehaviour.h"

enum kDramaType { kDramaTypeR = 0, kDramaTypeS = 1 };

class DramaMessageControl : public ILRBehaviour {
 public:
  std::vector<ActionUnionPtr> actions;  // every step built so far; never shortened
  engine::Ref<DramaMessageControl> subDMCs;
  std::deque<DramasData> dramaDataArray;  // records not yet turned into steps, front first
  engine::Ref<Layer> layerBinding;        // the story stage or the battle's drama layer; none for triggers
  kDMCState dmcState = kDMCStateWait;
  std::int32_t index = 0;
  kDramaType dramaType = kDramaTypeR;
  bool isUpDate = false;
  std::int32_t nowRunNum = 1;
  bool isDone = false;

  // Queues the records; the first is built when the drama starts.
  void SetData(const std::vector<DramasData>& dramas, Layer* layer, kDramaType type);
  // The opening script of a battle: every story entry's dramas, joined, as a battle drama.
  void SetData(const SDramaData& sDramaData, Layer* layer);
  void Init();
  // Starts at the current step; false without any step.
  bool Excute();
  // The per-frame scheduler.
  void Update() override;

  // Turns one record into steps through the story, battle and universal dispatchers; always true.
  bool LoadInstructWithDictionary(const DramasData& dramasData);
  void runActionUnionWith(const ActionUnionPtr& au);
  void AddSynchronizationActionWithNums(int nums);
  // A prepared (not started) child interpreter on a child object named info.
  DramaMessageControl* AddSubDramaMessageControl(const std::vector<DramasData>& subDrama, const std::string& info);
  // Stops this interpreter and its chain of latest children.
  void StopDrama();
  // The tap hook: no step waits for a tap, so nothing changes.
  bool ContinueDrama();
  // Closes both scenes and releases every panel.
  static void ClearScene();

  // The interpreter on the parent object, or none.
  DramaMessageControl* Parent() const;
  // Appends a built step (the builders' one way in).
  void AddAction(ActionUnionPtr au);
};
