// Music and sound effects on the recording audio backend, and the music name a save keeps.
#include <gtest/gtest.h>

#include "drama/script/InstructType.h"
#include "tests/drama/instructions/InstructionFixture.h"

namespace {

using SoundInstructions = InstructionFixture;

// The two flags are passed separately because they can conflict, and the tests cover each
// combination. The name goes in without its folder: "bgm3" here is expected back from the backend
// as "Sound/bgm3".
DramasData Sound(int kind, const std::string& file, bool isLoop, bool isEnd) {
  DramasData record = InstructionRecord(kind);
  record.fileName = file;
  record.isLoop = isLoop;
  record.isEnd = isEnd;
  return record;
}

// Volume calls are dropped because one recorded after a play or stop would otherwise be the last
// entry, and the tests compare the last entry with the operation they expect.
std::vector<std::string> Ops(const engine::RecordingAudioBackend& backend) {
  std::vector<std::string> ops;
  for (const auto& call : backend.calls)
    if (call.op != "music-volume" && call.op != "volume") ops.push_back(call.op + " " + call.clip);
  return ops;
}

TEST_F(SoundInstructions, PlayBgmPlaysOrStopsTheMusicAndKeepsItsName) {
  ActionUnionPtr play = BuildAndStart(Sound(kInstructTypePlayBGM, "bgm3", true, false));
  EXPECT_EQ(play->dspt, "Play BGM");
  EXPECT_EQ(audio->music, "Sound/bgm3");
  EXPECT_EQ(Data().BGMName, "bgm3");
  // The same name is sent again with the end flag, so an empty BGMName shows that the end clears
  // the name instead of storing the record's file.
  BuildAndStart(Sound(kInstructTypePlayBGM, "bgm3", false, true));
  EXPECT_EQ(audio->music, "");
  EXPECT_EQ(Data().BGMName, "");
}

TEST_F(SoundInstructions, PlayAudioEffectStopsMusicLoopsOnTheMusicChannelOrPlaysAnEffect) {
  struct Case {
    bool isLoop, isEnd;
    const char* dspt;
    const char* lastOp;
    const char* music;
  };
  const Case cases[] = {
      {false, true, "Play Audio Effect rain isLoop False isEnd True", "stop-music Sound/bgm3", ""},
      {true, true, "Play Audio Effect rain isLoop True isEnd True", "stop-music Sound/bgm3", ""},  // the end wins
      {true, false, "Play Audio Effect rain isLoop True isEnd False", "music Sound/rain", "Sound/rain"},
      {false, false, "Play Audio Effect Se14 isLoop False isEnd False", "play Sound/se14", "Sound/bgm3"},
  };
  for (const Case& c : cases) {
    // This is a second SetUp on top of the one the test framework has already run, so no case sees
    // the music or calls of the one before. Then bgm3 is started, so there is music to stop,
    // replace or leave alone.
    SetUp();
    BuildAndStart(Sound(kInstructTypePlayBGM, "bgm3", false, false));
    ActionUnionPtr step =
        BuildAndStart(Sound(kInstructTypePlayAudioEffect, c.isLoop || c.isEnd ? "rain" : "Se14", c.isLoop, c.isEnd));
    EXPECT_EQ(step->dspt, c.dspt);
    auto ops = Ops(*audio);
    // Calling back() on an empty vector is undefined, so the test has to stop here when nothing
    // was recorded.
    ASSERT_FALSE(ops.empty());
    EXPECT_EQ(ops.back(), c.lastOp) << c.dspt;
    EXPECT_EQ(audio->music, c.music) << c.dspt;
    EXPECT_EQ(Data().BGMName, "bgm3") << "only PlayBGM changes the saved music";
  }
}

}  // namespace
