// The auto-play harness: the game's own start-up, battle and turn driver, and the harness taking the
// player's seat: it hands the next ready unit to its decision part and answers the end-of-turn
// question. Between frames it watches the queue, the units and the turns.
#include "tests/battle/support/AutoPlay.h"

#include <cinttypes>
#include <cstdio>

#include "battle/AIComponent.h"
#include "battle/GameScene.h"
#include "battle/Unit.h"
#include "battle/rules/UnitAction.h"
#include "engine/Engine.h"
#include "foundation/kit/GameHooks.h"
#include "tests/battle/support/FixtureBattles.h"

namespace {

// The opening story of the default host plays at once; a drama engine's may take its time.
constexpr int kOpeningFrameLimit = 600;
// The same sortie for every demo battle, so two runs differ only by battle, seed and options.
const std::vector<int> kDemoSortie = {0, 1, 2};

// 64-bit FNV-1a over the lines; the multiplication wraps by design. The line break hashed after
// each line keeps "ab", "c" apart from "a", "bc". Bytes are read as unsigned so that characters
// above 127 hash alike whatever the sign of char.
std::uint64_t Fnv1a(const std::vector<std::string>& lines) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (const std::string& line : lines) {
    for (unsigned char c : line) hash = (hash ^ c) * 1099511628211ULL;
    hash = (hash ^ '\n') * 1099511628211ULL;
  }
  return hash;
}

// Searching backwards from position 0 can match only at the very start, so the rest of a long line
// is not scanned.
bool StartsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

// The step's description from the queue's start line, or none for any other line.
std::optional<std::string> StartedDspt(const std::string& text) {
  static constexpr std::string_view kExcute = "AQ Excute ";
  static constexpr std::string_view kMember = "dspt S-";
  static constexpr std::string_view kStep = "dspt ";
  static constexpr std::string_view kGroupSize = " synchronizationNums ";
  if (StartsWith(text, kExcute)) return text.substr(kExcute.size());
  // Has to be tested before the plain step, whose prefix also fits these lines and would leave
  // "S-" in the description.
  if (StartsWith(text, kMember)) return text.substr(kMember.size());
  if (StartsWith(text, kStep)) {
    // Searched from the end, so a description containing the same words is not cut short: "dspt
    // Move synchronizationNums 2" gives "Move".
    size_t end = text.rfind(kGroupSize);
    // With an empty description the group text can begin at the prefix's own space, position 4 of
    // 5. The length computed below would then wrap around, so the rest of the line is returned
    // instead.
    if (end == std::string::npos || end < kStep.size()) return text.substr(kStep.size());
    return text.substr(kStep.size(), end - kStep.size());
  }
  return std::nullopt;
}

// Names a unit for fault messages as name#number; a missing unit or one without info gives "none",
// so a message can be built in any state.
std::string UnitText(const Unit* unit) {
  if (!unit || !unit->info) return "none";
  return unit->UnitName() + "#" + std::to_string(unit->info->hero.num);
}

std::string CoordText(engine::Vec2 coord) {
  return std::to_string(static_cast<int>(coord.x)) + "," + std::to_string(static_cast<int>(coord.y));
}

bool IsActiveUnit(const Unit* unit) { return unit && unit->gameObject() && unit->gameObject()->activeSelf(); }

// Starts a scripted battle and runs frames until its opening story has ended. Gives null when the
// battle does not start or the opening outlasts the frame limit.
GameLayer* StartDemoBattle(int script, std::uint64_t seed) {
  engine::Engine& engine = engine::Engine::Get();
  // Both streams seeded as the program's --seed does.
  engine.SetRandom(std::make_unique<engine::SeededRandom>(seed));
  // The cosmetic seed is derived from the main one, wrapping on overflow, so one number fixes both
  // streams; seed 0 gives 1 here.
  engine.SetCosmeticRandom(std::make_unique<engine::SeededRandom>(seed * 6364136223846793005ULL + 1));
  if (!BattleProgram::StartBattle(script, kDemoSortie)) return nullptr;
  GameScene* scene = GameScene::Instance();
  for (int frame = 0; frame < kOpeningFrameLimit; ++frame) {
    // Looked at before each frame, so an opening that is already over costs no frame.
    if (scene->gameDramaLayer && scene->gameDramaLayer->DmcStoryState() == kDMCStateEnd) return BattleProgram::Map();
    engine.RunFrame();
  }
  engine::Log::Error("the opening of battle SDrama" + std::to_string(script) + " did not end within " +
                     std::to_string(kOpeningFrameLimit) + " frames");
  return nullptr;
}

}  // namespace

// The battles the harness can play. Numbers repeat between the two kinds, as in SDrama1 and Map1,
// so a lookup needs `isFixture` as well as the number.
const std::vector<AutoPlayBattle>& AutoPlayBattles() {
  static const std::vector<AutoPlayBattle> battles = {
      {"SDrama0", false, 0}, {"SDrama1", false, 1}, {"SDrama2", false, 2},
      {"Map1", true, 1},     {"Map2", true, 2},     {"Map3", true, 3},
  };
  return battles;
}

// Copies the entry out of the list; a number without a demo battle, such as 3, gives none.
std::optional<AutoPlayBattle> DemoAutoPlayBattle(int script) {
  for (const AutoPlayBattle& battle : AutoPlayBattles())
    if (!battle.isFixture && battle.number == script) return battle;
  return std::nullopt;
}

// The same search among the fixture maps, whose numbers start at 1, so 0 gives none.
std::optional<AutoPlayBattle> FixtureAutoPlayBattle(int map) {
  for (const AutoPlayBattle& battle : AutoPlayBattles())
    if (battle.isFixture && battle.number == map) return battle;
  return std::nullopt;
}

std::string AutoPlayResult::Line() const {
  // Seconds are rounded to one decimal, and the hash is padded to 16 hex digits, so lines of
  // different runs can be compared as text.
  char numbers[64];
  std::snprintf(numbers, sizeof numbers, "%.1f", seconds);
  char hash[20];
  std::snprintf(hash, sizeof hash, "%016" PRIx64, traceHash);
  return "battle=" + battle + " seed=" + std::to_string(seed) + " winner=" + winner +
         " turns=" + std::to_string(turns) + " attacks=" + std::to_string(attacks) +
         " strategies=" + std::to_string(strategies) + " exits=" + std::to_string(exits) +
         " steps=" + std::to_string(steps) + " seconds=" + numbers + " draws=" + std::to_string(draws) +
         " trace=" + hash;
}

// ---- HUD ------------------------------------------------------------------------------------------

void AutoPlayHud::CheckTurnOver() {
  // Raises the end-of-turn question instead of showing a dialog. It is held back while the battle
  // is won, touch is locked, the question is already open or it is not the player's turn.
  RecordingBattleHud::CheckTurnOver();
  GameScene* scene = GameScene::Current();
  GameLayer* map = scene ? scene->gameLayer.Get() : nullptr;
  if (!map || scene->isGameWin || isShowOver || map->IsLockGameTouch()) return;
  if (map->playerUnits.empty() || map->playerTurn != OwnerPlayer) return;
  // One unit that has neither ended nor is in chaos keeps the turn open; units in chaos are not
  // waited for.
  for (const Unit* unit : map->playerUnits)
    if (unit->logicalState != LogicalStateEnd && unit->info->charState.chaos <= 0) return;
  isShowOver = true;
  ++questions;
}

// The flag drops before the turn is handed over, so a check made during the change is not turned
// away by the old question.
void AutoPlayHud::ConfirmTurnOver() {
  isShowOver = false;
  GameScene* scene = GameScene::Current();
  if (GameLayer* map = scene ? scene->gameLayer.Get() : nullptr) map->TurnOver();
}

// ---- Harness --------------------------------------------------------------------------------------

AutoPlay::AutoPlay(AutoPlayOptions options) : options_(options) {}

AutoPlay::~AutoPlay() {
  // The sink calls back into this object, so it has to go before the object does; a negative id
  // means that none was added.
  if (sinkId_ >= 0) engine::Log::RemoveSink(sinkId_);
  program_.Stop();
}

// Game time since the end of the opening, where Start sets the zero point.
double AutoPlay::Seconds() const { return engine::Engine::Get().time().time - startTime_; }

bool AutoPlay::Start(const AutoPlayBattle& battle) {
  result_ = {};
  result_.battle = battle.name;
  result_.seed = options_.seed;
  LayFixtureContent(program_);
  program_.Start();
  // After the start: it resets the hooks, the clock and the log's sinks.
  GameHooks::Current().battleHud = &hud_;
  GameHooks::Current().gameLayerSaver = &saver_;
  sinkId_ = engine::Log::AddSink([this](const engine::LogLine& line) { OnLog(line); });
  engine::Engine& engine = engine::Engine::Get();
  // A fixed advance per frame takes the machine's speed out of the run, which repeatable traces
  // depend on.
  engine.SetClock(std::make_unique<engine::ManualClock>(options_.frameSeconds));
  engine.time().timeScale = options_.timeScale;

  GameLayer* map =
      battle.isFixture ? StartFixtureBattle(battle.name, options_.seed) : StartDemoBattle(battle.number, options_.seed);
  // `started` stays false on this path, so Step refuses to run and Finish returns the result
  // without tallies.
  if (!map) return false;
  // The play's own counted stream, seeded alike, so a run repeats draw for draw.
  auto counting = std::make_unique<CountingRandom>(options_.seed);
  // The engine owns the stream after the next line; this pointer is kept so that Finish can read
  // the draw count.
  random_ = counting.get();
  engine.SetRandom(std::move(counting));
  // A limit of zero or less means the battle's own maximum number of turns.
  turnLimit_ = options_.turnLimit > 0 ? options_.turnLimit : map->maxTurns;
  startTime_ = engine.time().time;
  lastProgress_ = 0;
  result_.started = true;
  // The sink was already listening during the opening, so its steps are dropped here. Errors
  // logged in that time are kept.
  result_.trace.clear();
  result_.steps = 0;
  SnapshotTurn();
  return true;
}

// Runs for each logged line. Steps are counted from the queue's start lines, so a step that begins
// and ends within one frame is counted too.
void AutoPlay::OnLog(const engine::LogLine& line) {
  if (line.level == engine::LogLevel::Error) result_.errors.push_back(line.text);
  if (auto dspt = StartedDspt(line.text)) {
    result_.trace.push_back("step " + *dspt);
    ++result_.steps;
  }
}

// One frame, then the checks, then the player's move. The order matters: the stop check sees the
// frame's outcome before a new unit is sent off, and an order given here is played from the next
// frame on. False means that the run is over.
bool AutoPlay::Step() {
  if (stopped_ || !result_.started) return false;
  engine::Engine::Get().RunFrame();
  // Must come before Observe, which uses the map without checking it.
  if (!Map()) {
    result_.faults.push_back("the battle map went away during play");
    stopped_ = true;
    return false;
  }
  Observe();
  if (!result_.watchdog.empty()) {
    stopped_ = true;
    return false;
  }
  CheckStop();
  if (stopped_) return false;
  ActForPlayer();
  return true;
}

bool AutoPlay::Finished(const StartedStep& started) {
  // A step whose sequence died with its owner counts as finished, as the queue counts it.
  return started.step->isDone || (started.hadTarget && !started.step->target.Get());
}

// Looks for any sign of progress in the frame: the queue moved, the turn or side changed, or the
// number of ended or departed units changed. Without one for `watchdogSeconds` of game time, it
// writes the watchdog text that makes Step stop.
void AutoPlay::Observe() {
  GameLayer* map = Map();
  // Only the run's own checks read the HUD; its journal would grow for the whole battle.
  hud_.journal.clear();
  hud_.messages.clear();
  bool progressed = false;
  ObserveQueue(progressed);

  if (map->turns != lastTurns_ || map->playerTurn != lastSide_) {
    // Start has already recorded the opening position, so the first look, when `lastTurns_` is
    // still negative, only notes the turn.
    if (lastTurns_ >= 0) SnapshotTurn();
    lastTurns_ = map->turns;
    lastSide_ = map->playerTurn;
    progressed = true;
  }
  int ended = 0;
  for (const Unit* unit : map->AllDisplayUnits()) ended += unit->logicalState == LogicalStateEnd;
  int exits = static_cast<int>(map->deathUnits.size());
  // A change in either direction counts, so units becoming ready again for a new turn are progress
  // as well.
  if (ended != lastEnded_ || exits != lastExits_) {
    lastEnded_ = ended;
    lastExits_ = exits;
    progressed = true;
  }

  double now = Seconds();
  if (progressed) {
    lastProgress_ = now;
  } else if (now - lastProgress_ >= options_.watchdogSeconds) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.0f", options_.watchdogSeconds);
    result_.watchdog = std::string("watchdog: ") + seconds + " s without progress: " + Where();
  }
}

// Compares the queue with the view kept from the last look. A different first step means a new
// list, which is when dropped steps are reported and attacks and strategies are counted. It then
// follows the started steps until they finish.
void AutoPlay::ObserveQueue(bool& progressed) {
  GameLayer* map = Map();
  ActionQueue* queue = map->actionQueue;
  if (!queue) return;
  const ActionUnionPtr first = queue->actions.empty() ? nullptr : queue->actions.front();
  QueueView now{first.get(), queue->aqState, queue->index, static_cast<int>(queue->actions.size()), true};
  // With an index outside the list, `currentDone` keeps its initial true, so an empty queue does
  // not look as if a step were pending.
  if (now.index >= 0 && now.index < now.count) now.currentDone = queue->actions[static_cast<size_t>(now.index)]->isDone;

  if (first != lastFirst_) {
    // The list was cleared. From playing to ended needs at least one update with the last step
    // finished; a list cleared sooner was cleared while it still played.
    bool mayDrop = last_.state == kAQStateEnd || last_.state == kAQStateWaitLastProc ||
                   (last_.index >= last_.count - 1 && last_.currentDone);
    // For a list of three last seen playing at index 2 with that step done, dropping is accepted;
    // last seen at index 1, an unfinished step becomes a fault.
    for (const StartedStep& started : started_)
      if (!Finished(started) && !mayDrop)
        result_.faults.push_back("the step \"" + started.step->dspt +
                                 "\" was dropped unfinished while the queue played: " + Where());
    started_.clear();
    seen_.clear();
    // Holding on to the first step keeps its address from being reused, so a new list cannot pass
    // for the old one.
    lastFirst_ = first;
    progressed = true;
    lastWasAction_ = first && (queue->unitATKDic || queue->unitDEF);
    // The `magic` field tells a strategy from an attack. A list with only `unitDEF` set is still
    // checked as an action but adds to neither count.
    if (first && queue->unitATKDic) ++(queue->unitATKDic->magic ? result_.strategies : result_.attacks);
  }

  if (now.count > 0) {
    // The index can stand past the last step, so it is capped to the list. All steps up to it are
    // visited, because several may have started since the last look.
    int lastStarted = now.index < now.count ? now.index : now.count - 1;
    for (int i = 0; i <= lastStarted; ++i) {
      const ActionUnionPtr& step = queue->actions[static_cast<size_t>(i)];
      // Insert reports false for a step met before, so each one is taken up once per list.
      if (!seen_.insert(step.get()).second) continue;
      if (!step->isDone) started_.push_back({step, step->target.Get() != nullptr});
    }
  }
  for (size_t i = 0; i < started_.size();) {
    if (Finished(started_[i])) {
      // The next step moves into this place, so the index must not advance.
      started_.erase(started_.begin() + static_cast<std::ptrdiff_t>(i));
      progressed = true;
    } else {
      ++i;
    }
  }
  if (now.index != last_.index || now.state != last_.state) progressed = true;

  // An action's sequence has played out: its lock is back and no unit is left acting.
  if (lastWasAction_ && last_.first == now.first && last_.state == kAQStateExcute && now.state == kAQStateEnd) {
    // Cleared so that the lock and the acting unit are checked once for each action.
    lastWasAction_ = false;
    if (map->touchLocks != 0 || map->unitATK)
      result_.faults.push_back("after an action: lock counter " + std::to_string(map->touchLocks) + ", unitATK " +
                               UnitText(map->unitATK.Get()) + ": " + Where());
  }
  // Stored last, since the comparisons above need the previous view.
  last_ = now;
}

// Plays the player's seat: fits out new units, answers an open end-of-turn question, or sends the
// first ready unit into action. It does at most one of the last two per frame, and neither while
// something is still playing.
void AutoPlay::ActForPlayer() {
  GameLayer* map = Map();
  // Units that join during the battle get their decision part too.
  for (Unit* unit : map->playerUnits)
    if (!unit->AI) {
      unit->AI = std::make_unique<AIComponent>(*unit);
      unit->AI->SetData(kAITypePositiveAttack, TargetData{});
    }
  if (map->playerTurn != OwnerPlayer || !map->isUpDate) return;
  // A playing queue, a running logical test, an acting unit or a touch lock each mean that the
  // last order is not finished; a second one now would overlap it.
  ActionQueue* queue = map->actionQueue;
  if ((queue && queue->aqState == kAQStateExcute) || map->isLogicalTesting || map->unitATK || map->IsLockGameTouch())
    return;
  if (hud_.isShowOver) {
    hud_.ConfirmTurnOver();
    // The turn change needs frames of its own, so no unit is sent off in the same step.
    return;
  }
  for (Unit* unit : map->playerUnits) {
    if (unit->logicalState != LogicalStateReady || !IsActiveUnit(unit)) continue;
    // Marks the unit as acting before its decision runs; until this is cleared, the test above
    // lets no other unit start.
    map->unitATK = unit;
    map->CenterAt(unit->MyTileCoord(), true);
    unit->AI->Action();
    return;
  }
}

// Decides the winner. Enemies are checked first, so if both sides are empty the player wins;
// friendly units alone keep the battle going. With a limit of 20, turn 20 is still played and the
// run ends when turn 21 begins.
void AutoPlay::CheckStop() {
  GameLayer* map = Map();
  if (map->enemyUnits.empty()) {
    result_.winner = "player";
  } else if (map->playerUnits.empty() && map->friendUnits.empty()) {
    result_.winner = "enemy";
  } else if (map->turns > turnLimit_) {
    result_.winner = "none";
  } else {
    return;
  }
  result_.ended = true;
  stopped_ = true;
}

// Writes each unit's hit points, magic, place and states into the trace, so runs that part ways
// differ in their hash even if they end alike.
void AutoPlay::SnapshotTurn() {
  GameLayer* map = Map();
  result_.trace.push_back("turn " + std::to_string(map->turns) + " side " + std::to_string(map->playerTurn));
  for (const Unit* unit : map->AllUnits()) {
    const InfoComponent& info = *unit->info;
    result_.trace.push_back("unit " + std::to_string(info.hero.num) + " hp " + std::to_string(info.currentHP()) +
                            " mp " + std::to_string(info.currentMP) + " at " + CoordText(unit->MyTileCoord()) +
                            " states " + info.charState.DictionaryValue().dump());
  }
}

// Describes the moment for fault and watchdog messages. With no queue, or an index outside its
// list, the step reads "none".
std::string AutoPlay::Where() const {
  GameLayer* map = Map();
  if (!map) return "no battle map";
  std::string dspt = "none";
  if (ActionQueue* queue = map->actionQueue)
    if (queue->index >= 0 && queue->index < static_cast<int>(queue->actions.size()))
      dspt = queue->actions[static_cast<size_t>(queue->index)]->dspt;
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.1f", Seconds());
  return "dspt \"" + dspt + "\" unitATK " + UnitText(map->unitATK.Get()) + " turn " + std::to_string(map->turns) +
         " side " + OwnerName(map->playerTurn) + " at " + seconds + " s";
}

// Lets the current sequence play out, then fills in the totals and the hash. The seconds and turns
// are taken first, so this settling time does not count.
AutoPlayResult AutoPlay::Finish() {
  GameLayer* map = Map();
  if (!result_.started || !map) return result_;
  result_.seconds = Seconds();
  result_.turns = map->turns;
  // After a watchdog stop nothing was moving, so there is no use in waiting again.
  if (result_.watchdog.empty()) {
    // The sequence under way plays out; nothing new is taken up meanwhile.
    double until = Seconds() + options_.settleSeconds;
    auto busy = [&] {
      ActionQueue* queue = map->actionQueue;
      return (queue && queue->aqState == kAQStateExcute) || !started_.empty();
    };
    // Ends when the queue is idle and all started steps are finished, when `settleSeconds` of game
    // time have passed, or when the map changes.
    while (busy() && Seconds() < until && Map() == map) {
      engine::Engine::Get().RunFrame();
      if (Map() != map) break;
      // Still needed by ObserveQueue, but not used: the time limit above takes the watchdog's
      // place here.
      bool progressed = false;
      ObserveQueue(progressed);
    }
    for (const StartedStep& started : started_)
      if (!Finished(started))
        result_.faults.push_back("the step \"" + started.step->dspt + "\" started and never finished: " + Where());
  }
  result_.exits = static_cast<int>(map->deathUnits.size());
  result_.draws = random_ ? random_->draws : 0;
  // Added before hashing, so a run that drew a different number of times does not share its trace
  // with this one.
  result_.trace.push_back("draws " + std::to_string(result_.draws));
  result_.traceHash = Fnv1a(result_.trace);
  return result_;
}

// A battle that fails to start returns a result with `started` false.
AutoPlayResult AutoPlay::Play(const AutoPlayBattle& battle) {
  if (!Start(battle)) return result_;
  while (Step()) {
  }
  return Finish();
}

AutoPlayResult PlayAutoBattle(const AutoPlayBattle& battle, AutoPlayOptions options) {
  // The harness lives only for this call; the result is returned by value and does not need it
  // afterwards.
  AutoPlay play(options);
  return play.Play(battle);
}
