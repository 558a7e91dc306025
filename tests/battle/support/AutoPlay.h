// Whole battles played through the real turn driver, action queue and animations, with the computer
// player acting for the player's side too. Writes down what every run must hold (each started
// waiting step finishes, each action gives its lock back) and a trace that a seed must repeat.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "battle/BattleHud.h"
#include "battle/BattleSaver.h"
#include "battle/GameLayer.h"
#include "engine/Log.h"
#include "foundation/kit/ActionUnion.h"
#include "tests/battle/support/BattleProgram.h"
#include "tests/battle/support/RecordingBattleHud.h"
#include "tests/battle/support/RulesDriver.h"

// One of the six battles: a demo script with the sortie 0, 1, 2, or a fixture map with its own.
struct AutoPlayBattle {
  std::string name;  // "SDrama0" ... "SDrama2", "Map1" ... "Map3"
  bool isFixture = false;
  int number = 0;  // the demo script N, or the fixture map M
};

const std::vector<AutoPlayBattle>& AutoPlayBattles();
std::optional<AutoPlayBattle> DemoAutoPlayBattle(int script);  // 0 ... 2
std::optional<AutoPlayBattle> FixtureAutoPlayBattle(int map);  // 1 ... 3

struct AutoPlayOptions {
  std::uint64_t seed = 1;
  double frameSeconds = 0.05;  // the manual clock's step
  float timeScale = 2;
  int turnLimit = 0;  // the last turn played; 0 takes the battle's own
  double watchdogSeconds = 120;
  // After the stop, the sequence under way may still finish its steps.
  double settleSeconds = 20;
};

struct AutoPlayResult {
  std::string battle;
  std::uint64_t seed = 0;
  bool started = false;
  bool ended = false;  // a side was left without units or the turn limit passed
  std::string winner = "none";
  int turns = 0;
  int attacks = 0;     // attack sequences, counters included in theirs
  int strategies = 0;  // strategy sequences
  int exits = 0;       // units that left the map
  long long steps = 0;
  double seconds = 0;  // game time played since the opening ended
  long long draws = 0;
  std::vector<std::string> trace;  // every step's dspt, each turn's units, the draw count
  std::uint64_t traceHash = 0;
  std::string watchdog;             // what stood still, when the watchdog fired
  std::vector<std::string> faults;  // broken run rules
  std::vector<std::string> errors;  // error-level log lines

  // battle=... seed=S winner=... turns=T attacks=A strategies=M exits=X steps=K seconds=G draws=D trace=<hex>
  std::string Line() const;
};

// The journal comes first, so that it stands before the recording HUD that writes into it.
struct AutoPlayJournal {
  BattleHudJournal journal;
};

// The recording HUD reported open; it asks the end-of-turn question as the battle screen does and
// the harness answers it with yes.
class AutoPlayHud : public AutoPlayJournal, public RecordingBattleHud {
 public:
  AutoPlayHud() : RecordingBattleHud(journal, true) {}
  void CheckTurnOver() override;
  // The question is up and not yet answered.
  bool isShowOver = false;
  int questions = 0;
  // Yes: the player's turn passes to the next side.
  void ConfirmTurnOver();
};

class AutoPlay {
 public:
  explicit AutoPlay(AutoPlayOptions options = {});
  ~AutoPlay();
  AutoPlay(const AutoPlay&) = delete;
  AutoPlay& operator=(const AutoPlay&) = delete;

  // Starts the game and the battle, its opening played; false (logged) when it cannot be started.
  bool Start(const AutoPlayBattle& battle);
  // One frame, then the harness's share; false once the battle has stopped (or the watchdog fired).
  bool Step();
  // Lets the sequence under way finish and closes the result.
  AutoPlayResult Finish();
  // Start, Step until stopped, Finish.
  AutoPlayResult Play(const AutoPlayBattle& battle);

  GameLayer* Map() const { return BattleProgram::Map(); }
  double Seconds() const;

 private:
  struct QueueView {
    const ActionUnion* first = nullptr;
    kActionQueueState state = kAQStateEnd;
    int index = 0;
    int count = 0;
    bool currentDone = true;
  };
  struct StartedStep {
    ActionUnionPtr step;
    bool hadTarget = false;
  };

  void OnLog(const engine::LogLine& line);
  void Observe();
  void ObserveQueue(bool& progressed);
  void ActForPlayer();
  void CheckStop();
  void SnapshotTurn();
  std::string Where() const;
  static bool Finished(const StartedStep& started);

  AutoPlayOptions options_;
  BattleProgram program_;
  AutoPlayHud hud_;
  BattleSaver saver_;  // the turn's autosave writes the map, as in the program
  int sinkId_ = -1;
  CountingRandom* random_ = nullptr;  // owned by the engine
  AutoPlayResult result_;
  double startTime_ = 0;
  bool stopped_ = false;
  int turnLimit_ = 0;

  QueueView last_;
  ActionUnionPtr lastFirst_;  // held, so a new list never reuses its address
  bool lastWasAction_ = false;
  std::vector<StartedStep> started_;  // waiting steps of the present list seen started and not done
  std::set<const ActionUnion*> seen_;
  int lastTurns_ = -1, lastSide_ = -1, lastEnded_ = -1, lastExits_ = -1;
  double lastProgress_ = 0;
};

// The whole run of one battle and seed.
AutoPlayResult PlayAutoBattle(const AutoPlayBattle& battle, AutoPlayOptions options = {});
