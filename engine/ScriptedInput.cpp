// The scripted input provider.
#include "engine/ScriptedInput.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

#include "engine/Engine.h"
#include "engine/FileIO.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"

namespace engine {
namespace {

// Turns text lines into a time-ordered command list, then replays it into the input state frame by
// frame. Parsing checks the whole script before anything runs, so one malformed line yields no
// script. Each poll counts time from the first poll, finishes what earlier clicks and drags left
// open, then applies the commands now due. The pointer position persists between frames; delta and
// touches are derived from it last. A tap that can't be carried out records a failure, which halts
// the replay and requests a quit.
bool ReadNumber(std::istringstream& in, double& out) {
  std::string word;
  if (!(in >> word)) return false;
  // The number must fill the whole word: "1.5x" parses as 1.5 but stops before the x, so it is
  // refused. A leading plus sign is refused too.
  auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), out);
  // from_chars also reads "nan" and "inf", which no time or position can be.
  return error == std::errc() && end == word.data() + word.size() && std::isfinite(out);
}

// Fills the targets in order and stops at the first bad word, so earlier targets may already be
// written when this returns false. The range check comes before the cast because narrowing a
// double beyond float's range is undefined.
bool ReadFloats(std::istringstream& in, std::initializer_list<float*> outs) {
  for (float* out : outs) {
    double value = 0;
    if (!ReadNumber(in, value) || std::fabs(value) > std::numeric_limits<float>::max()) return false;
    *out = static_cast<float>(value);
  }
  return true;
}

// Consumes a word when there is one, so it is the last check on a line.
bool AtEnd(std::istringstream& in) {
  std::string rest;
  return !(in >> rest);
}

// The rest of the line without the blanks around it.
std::string Rest(std::istringstream& in) {
  std::string rest;
  std::getline(in, rest);
  size_t start = rest.find_first_not_of(" \t");
  if (start == std::string::npos) return "";
  return rest.substr(start, rest.find_last_not_of(" \t") + 1 - start);
}

// The centre of the object's rectangle in screen pixels, after a fresh layout of its canvas.
std::optional<Vec2> ScreenCentre(GameObject& object) {
  Canvas* canvas = CanvasOf(object);
  if (!canvas || !object.transform().isRect) return std::nullopt;
  // The transforms read below depend on this layout, so it has to run before the rectangle's
  // centre is taken.
  canvas->Layout();
  Vec2 centre = LocalRect(object.transform()).Center();
  return canvas->CanvasToScreen(object.transform().TransformPoint({centre.x, centre.y, 0}).XY());
}

}  // namespace

// Commands keep file order, and equal times are allowed, so Poll can walk the list with a single
// index. On failure the partly built script is discarded and `error` holds the message.
std::unique_ptr<ScriptedInput> ScriptedInput::Parse(const std::string& text, std::string& error) {
  auto script = std::unique_ptr<ScriptedInput>(new ScriptedInput());
  std::istringstream lines(text);
  std::string line;
  double last = 0;
  for (int number = 1; std::getline(lines, line); ++number) {
    // Files with CRLF line ends leave a carriage return that would otherwise stick to the last
    // word or to typed text.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    auto fail = [&](const std::string& problem) {
      error = "input script line " + std::to_string(number) + ": " + problem;
      return nullptr;
    };
    std::istringstream in(line);
    Command command;
    command.line = number;
    std::string name;
    if (!ReadNumber(in, command.time) || command.time < 0) return fail("starts with no time");
    if (command.time < last) return fail("goes back in time");
    last = command.time;
    if (!(in >> name)) return fail("has no command");
    bool ok = true;
    if (name == "move" || name == "press" || name == "release" || name == "click") {
      command.kind = name == "move"      ? Kind::Move
                     : name == "press"   ? Kind::Press
                     : name == "release" ? Kind::Release
                                         : Kind::Click;
      ok = ReadFloats(in, {&command.at.x, &command.at.y});
      if (ok && (command.kind == Kind::Press || command.kind == Kind::Release)) {
        double button = 0;
        // The button is optional, so the spot is remembered. With "press 10 20 x" the x is no
        // number, the stream goes back to it, and AtEnd then finds it and rejects the line. With
        // nothing left, AtEnd succeeds and button 0 stays.
        std::streampos mark = in.tellg();
        if (ReadNumber(in, button)) {
          if (button != 0 && button != 1 && button != 2) return fail("names no mouse button (0, 1 or 2)");
          command.button = static_cast<int>(button);
        } else {
          in.clear();
          in.seekg(mark);
        }
      }
      ok = ok && AtEnd(in);
    } else if (name == "drag") {
      command.kind = Kind::Drag;
      ok = ReadFloats(in, {&command.at.x, &command.at.y, &command.to.x, &command.to.y, &command.amount}) &&
           command.amount >= 0 && AtEnd(in);
    } else if (name == "wheel") {
      command.kind = Kind::Wheel;
      ok = ReadFloats(in, {&command.amount}) && AtEnd(in);
    } else if (name == "text" || name == "key") {
      command.kind = name == "text" ? Kind::Text : Kind::Key;
      std::string rest;
      std::getline(in, rest);
      // Only leading spaces are dropped; trailing blanks belong to the typed text. Tap paths go
      // through Rest instead, which trims both ends.
      size_t start = rest.find_first_not_of(' ');
      command.text = start == std::string::npos ? "" : rest.substr(start);
      ok = !command.text.empty();
    } else if (name == "tap") {
      command.kind = Kind::Tap;
      command.text = Rest(in);
      ok = !command.text.empty();
    } else if (name == "dump") {
      command.kind = Kind::Dump;
      ok = AtEnd(in);
    } else if (name == "mobile") {
      command.kind = Kind::Mobile;
      std::string value;
      ok = (in >> value) && (value == "on" || value == "off") && AtEnd(in);
      command.flag = value == "on";
    } else if (name == "quit") {
      command.kind = Kind::Quit;
      ok = AtEnd(in);
    } else {
      return fail("unknown command \"" + name + "\"");
    }
    if (!ok) return fail("malformed \"" + name + "\" command");
    script->commands_.push_back(std::move(command));
  }
  return script;
}

std::unique_ptr<ScriptedInput> ScriptedInput::Load(const std::filesystem::path& file, std::string& error) {
  std::optional<std::string> text = ReadFile(file);
  if (!text) {
    error = "cannot read input script " + file.string();
    return nullptr;
  }
  auto script = Parse(*text, error);
  if (!script) error = file.string() + ": " + error;
  return script;
}

void ScriptedInput::Press(InputState& state, int button) {
  state.buttonDown[button] = true;
  state.buttonHeld[button] = true;
}

void ScriptedInput::Release(InputState& state, int button) {
  // A button that isn't held gives no up event, so a stray release only moves the pointer.
  if (!state.buttonHeld[button]) return;
  state.buttonHeld[button] = false;
  state.buttonUp[button] = true;
}

void ScriptedInput::Apply(const Command& command, InputState& state, double now) {
  switch (command.kind) {
    case Kind::Move: position_ = command.at; break;
    case Kind::Press:
      position_ = command.at;
      Press(state, command.button);
      break;
    case Kind::Release:
      position_ = command.at;
      Release(state, command.button);
      break;
    case Kind::Click:
      position_ = command.at;
      Press(state, 0);
      // The release waits for the next Poll, so the button is held for one whole frame.
      releasePending_ = true;
      break;
    case Kind::Drag:
      position_ = command.at;
      Press(state, 0);
      // The drag starts at the current frame's time, not the scripted one: a line due at 2.0 but
      // reached at 2.01 is measured from 2.01 and still takes its full duration.
      drag_ = {true, command.at, command.to, now, command.amount, false};
      break;
    case Kind::Wheel: state.wheel += command.amount; break;
    case Kind::Text: state.textInput += command.text; break;
    case Kind::Key: state.keysDown.push_back(command.text); break;
    case Kind::Mobile:
      // Kept here as well as in the state because MirrorTouches reads it at the end of this same
      // Poll.
      mobile_ = command.flag;
      state.isMobile = command.flag;
      break;
    case Kind::Tap: Tap(command, state); break;
    case Kind::Dump: ++dumpRequests_; break;
    case Kind::Quit: quit_ = true; break;
  }
}

// Resolves the path only when the command is due, so the object may be created while the script
// runs. Every check comes before the pointer moves, so a failed tap presses nothing.
void ScriptedInput::Tap(const Command& command, InputState& state) {
  auto fail = [&](const std::string& problem) {
    failure_ = "script line " + std::to_string(command.line) + ": tap " + command.text + ": " + problem;
  };
  GameObject* object = Engine::Get().scene().Find(command.text);
  if (!object) return fail("no such object");
  if (!object->activeInHierarchy()) return fail("the object is inactive");
  std::optional<Vec2> centre = ScreenCentre(*object);
  if (!centre) return fail("the object has no on-screen rect");
  position_ = *centre;
  Press(state, 0);
  releasePending_ = true;
}

void ScriptedInput::Poll(InputState& state, double engineTime) {
  if (!started_) {
    // The first poll defines script time 0, whatever the engine clock shows by then.
    started_ = true;
    origin_ = engineTime;
  }
  double now = engineTime - origin_;
  state.BeginFrame();
  // Taken before the drag step and the commands, so the delta covers all movement of this frame.
  Vec2 previous = position_;
  // What earlier commands left to do: the release of a click, the next step of a drag.
  if (releasePending_) {
    // Runs before new commands, so a click due now presses again after the previous click was
    // released.
    Release(state, 0);
    releasePending_ = false;
  }
  if (drag_.active) {
    // Arrival and release fall in separate polls: the pointer spends one frame at the end point
    // with the button still held.
    if (drag_.arrived) {
      Release(state, 0);
      drag_.active = false;
    } else {
      // Frame times carry rounding; a drag due to end this frame ends in it.
      double elapsed = now - drag_.start;
      // A drag from x 0 to 100 over 0.5 seconds, 0.25 seconds in, has share 0.5 and x 50. A
      // zero-second drag takes the first branch, so nothing is divided by zero.
      double share = elapsed >= drag_.seconds - 1e-6 ? 1.0 : std::clamp(elapsed / drag_.seconds, 0.0, 1.0);
      position_ = drag_.from + (drag_.to - drag_.from) * static_cast<float>(share);
      drag_.arrived = share >= 1.0;
    }
  }
  // Several commands may run in one frame. The small tolerance keeps rounding from delaying one by
  // a frame, and a failure stops the rest, leaving `line_` at the failed command.
  while (failure_.empty() && next_ < commands_.size() && commands_[next_].time <= now + 1e-9) {
    line_ = commands_[next_].line;
    Apply(commands_[next_++], state, now);
  }
  state.mouseDelta = position_ - previous;
  state.mousePosition = position_;
  MirrorTouches(state, previous);
}

void ScriptedInput::MirrorTouches(InputState& state, Vec2 previous) {
  // Rebuilt from scratch each poll, so at most one touch exists and none remains once mobile mode
  // is off.
  state.touches.clear();
  if (!mobile_) return;
  Touch touch;
  touch.fingerId = 0;
  touch.position = position_;
  touch.deltaPosition = position_ - previous;
  // The order decides the phase: a frame with both a press and a release of button 0 reports
  // Began. With the button up and no release, there is no touch.
  if (state.buttonDown[0])
    touch.phase = TouchPhase::Began;
  else if (state.buttonUp[0])
    touch.phase = TouchPhase::Ended;
  else if (state.buttonHeld[0])
    touch.phase = touch.deltaPosition == Vec2{} ? TouchPhase::Stationary : TouchPhase::Moved;
  else
    return;
  state.touches.push_back(touch);
}

}  // namespace engine
