// Replays a script of timed inputs into the input state, as the real backend would fill it.
//
// One command per line: the time in unscaled seconds since the first frame the script sees (that
// frame is time 0), the command and its arguments. Blank lines and lines starting with # are skipped; times never go
// backwards. Positions are screen pixels with the origin at the lower-left corner. Commands due in the same frame run
// in their order in the file.
//   0.5 move X Y                 the pointer moves to (X, Y)
//   1.0 press X Y [BUTTON]       a button goes down there (0 left, the default; 1 right; 2 middle)
//   1.2 release X Y [BUTTON]     and up again
//   1.5 click X Y                a press, and its release one frame later
//   2.0 drag X1 Y1 X2 Y2 SECONDS a press at the start, an even move to the end, a release there
//   2.5 wheel AMOUNT             the wheel turns (positive: away from the player)
//   3.0 text 你好                the rest of the line is typed (UTF-8)
//   3.1 key NAME                 a key is pressed: Return, Backspace, Escape...
//   4.0 mobile on|off            touches instead of the mouse; the pointer becomes finger 0
//   5.0 tap Canvas/A/B Button    a click at the centre of that object's on-screen rect, through the
//                                normal hit test (whatever lies on top there gets it); the path is the
//                                rest of the line, as Scene::Find takes it. A missing or inactive object,
//                                or one that is no UI rect, fails the run.
//   6.0 dump                     the runner writes the UI as the player sees it (--dump-ui) after this frame
//   9.0 quit                     the program is asked to stop
// A failed run stops after the frame it failed in; its message names the script line.
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Input.h"

namespace engine {

class ScriptedInput : public InputProvider {
 public:
  // Null with `error` set (the line number and what is wrong) when the script is malformed.
  static std::unique_ptr<ScriptedInput> Parse(const std::string& text, std::string& error);
  static std::unique_ptr<ScriptedInput> Load(const std::filesystem::path& file, std::string& error);

  void Poll(InputState& state, double now) override;
  bool QuitRequested() const override { return quit_ || !failure_.empty(); }
  // True once every command has been replayed.
  bool Finished() const { return next_ >= commands_.size() && !drag_.active && !releasePending_; }

  // "script line N: what went wrong" once a command could not be carried out; empty until then.
  const std::string& failure() const { return failure_; }
  // The dumps asked for since the last call (two dump lines due in one frame ask for two).
  int TakeDumpRequests() { return std::exchange(dumpRequests_, 0); }
  // The number of the last line replayed (0 before the first).
  int line() const { return line_; }

 private:
  enum class Kind { Move, Press, Release, Click, Drag, Wheel, Text, Key, Mobile, Tap, Dump, Quit };
  struct Command {
    int line = 0;
    double time = 0;
    Kind kind = Kind::Move;
    Vec2 at, to;
    float amount = 0;  // drag seconds, wheel amount
    int button = 0;
    std::string text;  // typed text, key name, tap path
    bool flag = false;
  };
  struct Drag {
    bool active = false;
    Vec2 from, to;
    double start = 0, seconds = 0;
    bool arrived = false;
  };

  void Apply(const Command& command, InputState& state, double now);
  void Tap(const Command& command, InputState& state);
  void Press(InputState& state, int button);
  void Release(InputState& state, int button);
  void MirrorTouches(InputState& state, Vec2 previous);

  std::vector<Command> commands_;
  size_t next_ = 0;
  Vec2 position_;
  bool releasePending_ = false;
  Drag drag_;
  bool mobile_ = false;
  bool quit_ = false;
  std::string failure_;
  int dumpRequests_ = 0;
  int line_ = 0;
  bool started_ = false;
  double origin_ = 0;
};

}  // namespace engine
