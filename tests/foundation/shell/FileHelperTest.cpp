// File utilities and the XOR-flipped stream.
#include "foundation/shell/FileHelper.h"

#include <gtest/gtest.h>

#include "engine/FileIO.h"
#include "engine/Log.h"
#include "foundation/shell/XORStream.h"
#include "tests/fixtures/TempFolder.h"

TEST(FileHelper, WritesReadsAndReportsFailures) {
  TempFolder folder;
  auto file = folder / "a.bin";
  // The old content is longer than the new, so a write that failed to truncate would leave a
  // visible tail.
  ASSERT_TRUE(engine::WriteFileAtomic(file, "a much longer old content"));
  EXPECT_TRUE(Util::FileHelper::WriteNewFile("new", file));
  EXPECT_EQ(Util::FileHelper::ReadFile(file), "new");
  // The explicit length is needed because the data starts with a zero byte, which would end a
  // plain C string at once.
  EXPECT_TRUE(Util::FileHelper::ByteToFile(std::string("\0\1\2", 3), file));
  EXPECT_EQ(Util::FileHelper::FileToByte(file), std::string("\0\1\2", 3));

  engine::LogCapture log;
  // Missing parent folders are not created: the write returns false and logs one error.
  EXPECT_FALSE(Util::FileHelper::ByteToFile("x", folder / "missing/folder/b.bin"));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  EXPECT_FALSE(Util::FileHelper::FileToByte(folder / "nothing"));
  EXPECT_FALSE(Util::FileHelper::ReadFile(folder / "nothing"));
}

TEST(FileHelper, WriteLogAppendsGb2312Lines) {
  TempFolder folder;
  auto file = folder / "log.txt";
  ASSERT_TRUE(Util::FileHelper::WriteLog("\xe5\x87\xba\xe5\x8f\x91", file));  // "出发"
  ASSERT_TRUE(Util::FileHelper::WriteLog("second", file));
  std::string bytes = *engine::ReadFile(file);
  // "……" and "出发" in GB2312, each line ending in " \r\n".
  EXPECT_NE(bytes.find(" \xa1\xad\xa1\xad \xb3\xf6\xb7\xa2 \r\n"), std::string::npos) << bytes;
  EXPECT_NE(bytes.find(" \xa1\xad\xa1\xad second \r\n"), std::string::npos);
  // These three bytes are the UTF-8 form of one ellipsis character.
  EXPECT_EQ(bytes.find("\xe2\x80\xa6"), std::string::npos) << "no UTF-8 left";
}

TEST(XORStream, RoundTripsAndTouchesOnlyTheRequestedRange) {
  TempFolder folder;
  auto file = folder / "x.bin";
  const std::string caller = "..secret..";
  {
    // The inner scope closes the stream before the file is read back.
    XORStream out(file, std::ios::out | std::ios::trunc);
    ASSERT_TRUE(out.IsOpen());
    // Skips two characters and writes six, which is exactly the word between the dots.
    EXPECT_TRUE(out.Write(caller.data(), 2, 6));
  }
  // The flipping must not happen in the caller's buffer.
  EXPECT_EQ(caller, "..secret..");
  std::string stored = *engine::ReadFile(file);
  ASSERT_EQ(stored.size(), 6u);
  EXPECT_EQ(static_cast<char>(stored[0] ^ XORStream::KEY), 's');

  XORStream in(file, std::ios::in);
  std::string buffer = "##########";
  // Asks for seven bytes at offset three, but the file holds six. The return value is the number
  // read, and the last # stays untouched.
  EXPECT_EQ(in.Read(buffer.data(), 3, 7), 6u);
  EXPECT_EQ(buffer, "###secret#");
}
