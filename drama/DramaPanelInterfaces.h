// What the battle's outcome and duel steps ask of the panels they open: the victory conditions, the
// rewards, the defeat screen and the duel overlay with its fighters and speech boxes. The screens
// implement these; a step reaches them with a dynamic_cast and logs a panel of another kind.
#pragma once
#include <string>
#include <vector>

#include "engine/Tween.h"
#include "foundation/data/HeroInfoData.h"
#include "foundation/data/TableRecords.h"

class Unit;

inline constexpr const char* kWinMessageUIPath = "Prefab/UI/WinMessageUI";
inline constexpr const char* kWinRewardUIPath = "Prefab/UI/WinRewardUI";
inline constexpr const char* kBattleLoseUIPath = "Prefab/UI/BattleLoseUI";
inline constexpr const char* kGameArenaLayerUIPath = "Prefab/UI/GameArenaLayerUI";

// The victory-conditions pop-up; its close action finishes the condition step.
class BattleConditionsPanel {
 public:
  virtual ~BattleConditionsPanel() = default;
  virtual void DisplayWithWinMsg(const std::string& winmsg, const std::string& losemsg) = 0;
};

// The rewards pop-up; its close action finishes the victory step.
class BattleRewardsPanel {
 public:
  virtual ~BattleRewardsPanel() = default;
  virtual void SetMoney(int money) = 0;
  // The items picked up in the battle first, then the granted rewards.
  virtual void SetItemWithPlace(const std::vector<WinRewardData>& datas) = 0;
};

// Duel stances and moves of one fighter, as the scripts store them.
enum kArenaActionTag {
  kArenaActionNormal = 1,
  kArenaActionHandWeapon = 2,
  kArenaActionDefend = 4,
  kArenaActionBeAttacked = 5,
  kArenaActionReadyAttack = 7,
  kArenaActionAttack = 8,
  kArenaActionTwiceAttack = 9,
  kArenaActionBreathe = 11,
  kArenaActionAswoon = 12,
  kArenaActionTurnBack = 13,
  kArenaActionMoveForward = 14,
  kArenaActionMoveForwardLittle = 15,
  kArenaActionMoveBackLittle = 16,
  kArenaActionRetreating = 17,
};
// A blow and the struck fighter's answer.
enum kArenaAttack1ActionTag {
  kArenaAttack1ActionHit = 0,
  kArenaAttack1ActionBlock = 1,
  kArenaAttack1ActionBlockBacklash = 2,
  kArenaAttack1ActionBacklash = 3,
  kArenaAttack1ActionTumble = 4,
};
enum kArenaAttack2ActionTag {
  kArenaAttack2ActionHit = 0,
  kArenaAttack2ActionMoveHit = 1,
  kArenaAttack2ActionChargeHit = 2,
};

// One duel fighter. Every AnimOf… returns a sequence that has not run yet: the step appends its
// completion and the sequence starts by itself at the next tween update. Tags outside the
// enumerations give a sequence that does nothing.
class ArenaFighter {
 public:
  virtual ~ArenaFighter() = default;
  // Binds the fighter to the unit; a unit lives only as long as its battle, so it is kept by a weak
  // handle.
  virtual void SetArenaUnitWith(Unit* tUnit) = 0;
  // The unit bound by the last duel start; none before any.
  virtual Unit* BoundUnit() const = 0;
  virtual engine::SequencePtr AnimOfDisplayWith(bool isEnemy, int tag) = 0;
  virtual engine::SequencePtr AnimOfActionWithTag(int actionTag) = 0;
  virtual engine::SequencePtr AnimOfDead() = 0;
  virtual engine::SequencePtr AnimOfAttackAction1WithTag(int tag, bool isAttack, bool isCrit) = 0;
  virtual engine::SequencePtr AnimOfAttackAction2WithTag(int tag, bool isAttack, bool isBlock) = 0;
};

// One duel speech box: the upper one speaks for the enemy general, the lower one for the player's.
class ArenaSpeechBox {
 public:
  virtual ~ArenaSpeechBox() = default;
  // Shows the box with the hero's portrait, name and line; the sequence starts by itself.
  virtual engine::SequencePtr DialogAnimWithHero(const HeroInfoData& hero, const std::string& msg, bool isFaceLeft) = 0;
  // Greys the portrait: the speaker has fallen.
  virtual void FaceDeadAnim() = 0;
  // Replaces the line only; a hidden box stays hidden.
  virtual void SetTalk(const std::string& msg) = 0;
};

// The duel overlay. Its fighters and boxes are made with it and live as long.
class DuelOverlay {
 public:
  virtual ~DuelOverlay() = default;
  // The versus card: both generals by portrait and name for 1 s.
  virtual engine::SequencePtr AnimOfDisplayArenaStartWithEnemyID() = 0;

  ArenaFighter* playerUnit = nullptr;
  ArenaFighter* enemyUnit = nullptr;
  ArenaSpeechBox* dramaDialogUpItemUI = nullptr;
  ArenaSpeechBox* dramaDialogDownItemUI = nullptr;
};
