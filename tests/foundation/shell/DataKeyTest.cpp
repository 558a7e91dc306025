// The data key setting: default, environment override, tool override.
#include "foundation/shell/DataKey.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "foundation/data/GameReset.h"

namespace {

// Takes the variable out of the environment for the length of a test and puts it back afterwards,
// so that a key set by whoever runs the tests neither changes the results nor gets lost.
class DataKeyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* saved = std::getenv("WARBANNER_DATA_KEY");
    // Copied before unsetenv, because the pointer from getenv may not outlive a change to the
    // environment.
    if (saved) saved_ = saved;
    // Tells a variable that was set but empty from one that was not set, so TearDown restores the
    // right state.
    hadValue_ = saved != nullptr;
    unsetenv("WARBANNER_DATA_KEY");
    ResetGameForTests();
  }
  void TearDown() override {
    ResetGameForTests();
    if (hadValue_)
      setenv("WARBANNER_DATA_KEY", saved_.c_str(), 1);
    else
      unsetenv("WARBANNER_DATA_KEY");
  }
  std::string saved_;
  bool hadValue_ = false;
};

}  // namespace

TEST_F(DataKeyTest, DefaultIsAUsableSixteenByteKey) {
  EXPECT_EQ(DataKey().size(), 16u);
  EXPECT_FALSE(DataKeyProblem());
}

TEST_F(DataKeyTest, ToolOverrideBeatsEnvironmentWhichBeatsDefault) {
  // Read while neither the variable nor the override is set, so this is the built-in default.
  const std::string fallback = DataKey();
  setenv("WARBANNER_DATA_KEY", "environment-key!", 1);
  EXPECT_EQ(DataKey(), "environment-key!");
  SetDataKeyOverride("command-line-key");
  EXPECT_EQ(DataKey(), "command-line-key");
  // An empty override counts as none; otherwise the default could not come back below.
  SetDataKeyOverride("");
  setenv("WARBANNER_DATA_KEY", "", 1);
  EXPECT_EQ(DataKey(), fallback) << "an empty variable counts as unset";
}

TEST_F(DataKeyTest, KeyOfWrongLengthIsReportedWithoutItsText) {
  SetDataKeyOverride("short-secret");
  auto problem = DataKeyProblem();
  ASSERT_TRUE(problem);
  // "short-secret" has 12 characters: the message gives the length and keeps the text out.
  EXPECT_NE(problem->find("12 bytes"), std::string::npos);
  EXPECT_EQ(problem->find("short-secret"), std::string::npos);
  // The three AES key lengths: 16, 24 and 32 bytes.
  for (const char* fine : {"0123456789abcdef", "0123456789abcdef01234567", "0123456789abcdef0123456789abcdef"}) {
    SetDataKeyOverride(fine);
    EXPECT_FALSE(DataKeyProblem()) << fine;
  }
}
