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
  // Set by this controller's own DramaBegin step: it holds a battle touch lock its DramaOver frees.
  bool ranDramaBegin = false;

  // Queues the records; nothing is built before Excute.
  void SetData(const std::vector<DramasData>& dramas, Layer* layer, kDramaType type);
  // The opening script of a battle: every story entry's dramas, joined, as a battle drama.
  void SetData(const SDramaData& sDramaData, Layer* layer);
  void Init();
  // Builds records until a step exists and starts it; false (the drama ends) when none builds one.
  bool Excute();
  // The per-frame scheduler.
  void Update() override;

  // Turns one record into steps through the story, battle and universal dispatchers; always true.
  bool LoadInstructWithDictionary(const DramasData& dramasData);
  void runActionUnionWith(const ActionUnionPtr& au);
  void AddSynchronizationActionWithNums(int nums);
  // A prepared (not started) child interpreter on a child object named info; none (logged) for an
  // empty list.
  DramaMessageControl* AddSubDramaMessageControl(const std::vector<DramasData>& subDrama, const std::string& info);
  // What a DramaOver does: the state ends; a battle drama frees the battle's drama lock only when it
  // is a root controller or took the lock itself with its own DramaBegin; a council talk shows the
  // story menu again. Also how a drama that runs out of steps ends.
  void EndWithDramaOver();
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

 private:
  // Turns the front record of the queue into steps; false when this object was destroyed meanwhile.
  bool LoadFront();
  // The scheduler's work in kDMCStateExcute.
  void Advance();
  bool GroupFinished();
  // Starts the N steps after a marker; false when this object was destroyed meanwhile.
  bool StartGroup(int nums);
  // Starts one step; false when its action destroyed this object.
  bool RunStep(const ActionUnionPtr& au);
  // A drama without steps left and without a DramaOver: logged, then ended as its DramaOver would.
  void EndWithoutDramaOver();
  int StepsAfterIndex() const { return static_cast<int>(actions.size()) - 1 - index; }
};
