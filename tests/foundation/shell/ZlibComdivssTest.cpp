// zlib codec: round trips, the stream header, and every failure as a log line with no result.
#include "foundation/shell/ZlibComdivss.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "engine/Log.h"
#include "foundation/shell/Base64.h"

namespace {

// The seed is fixed, so equal sizes give equal bytes on every call. Tests rely on this when they
// call Noise() again for the expected value instead of keeping the input.
std::string Noise(size_t size) {
  std::mt19937 random(7);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

}  // namespace

TEST(ZlibComdivss, RoundTripsAndStartsWithTheDefaultHeader) {
  const std::string inputs[] = {"", "{\"time\":\"2026/01/02 03:04\",\"data\":[]}", std::string(5000, 'a'),
                                Noise(3 * 1024), Noise(100000)};
  for (const std::string& input : inputs) {
    auto packed = ZlibComdivss::compressBytes(input);
    ASSERT_TRUE(packed);
    // Guards the two header reads below. The casts there matter where char is signed: 0x9C would
    // otherwise compare as a negative number.
    ASSERT_GE(packed->size(), 2u);
    EXPECT_EQ(static_cast<unsigned char>((*packed)[0]), 0x78);
    EXPECT_EQ(static_cast<unsigned char>((*packed)[1]), 0x9C);
    EXPECT_EQ(ZlibComdivss::DecomdivssBytes(*packed), input) << input.size();
  }
}

TEST(ZlibComdivss, StreamsRoundTripFromTheirStart) {
  std::istringstream source(Noise(4096), std::ios::binary);
  auto packed = ZlibComdivss::compressStream(source);
  ASSERT_TRUE(packed);
  // The packed stream is handed on without a seek, so compressStream must return it positioned at
  // its start.
  auto unpacked = ZlibComdivss::DecomdivssStream(*packed);
  ASSERT_TRUE(unpacked);
  EXPECT_EQ(unpacked->str(), Noise(4096));
  std::ostringstream copy;
  // str() above returns the whole buffer whatever the read position, while copying reads from the
  // current position; this is what shows that the unpacked stream also stands at its start.
  ZlibComdivss::CopyStream(*unpacked, copy);
  EXPECT_EQ(copy.str(), Noise(4096));
}

TEST(ZlibComdivss, BadInputLogsTheFailureAndGivesNothing) {
  // Unpacks to 70000 + 2000 = 72000 bytes, so the cap of 71999 below is exactly one byte too
  // small.
  const std::string packed = *ZlibComdivss::compressBytes(std::string(70000, 'x') + Noise(2000));
  struct Case {
    const char* name;
    std::string bytes;
    size_t cap;
  };
  // The last case flips the lowest bit of the final byte, which belongs to the zlib checksum. The
  // compressed data before it is intact, so the failure can only come from checking the trailer.
  const Case cases[] = {
      {"base64 text left undecoded", Base64::Encode(packed), ZlibComdivss::kDefaultMaxOutput},
      {"truncated stream", packed.substr(0, packed.size() - 5), ZlibComdivss::kDefaultMaxOutput},
      {"header only", packed.substr(0, 2), ZlibComdivss::kDefaultMaxOutput},
      {"empty input", "", ZlibComdivss::kDefaultMaxOutput},
      {"over the cap", packed, 71999},
      {"bytes after the stream", packed + "x", ZlibComdivss::kDefaultMaxOutput},
      {"a second stream after the first", packed + packed, ZlibComdivss::kDefaultMaxOutput},
      {"damaged checksum", packed.substr(0, packed.size() - 1) + static_cast<char>(packed.back() ^ 1),
       ZlibComdivss::kDefaultMaxOutput},
  };
  for (const Case& c : cases) {
    // A new capture for each case, so the count of one line does not include earlier failures.
    engine::LogCapture log;
    EXPECT_FALSE(ZlibComdivss::DecomdivssBytes(c.bytes, c.cap)) << c.name;
    ASSERT_EQ(log.Lines().size(), 1u) << c.name;
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Info) << c.name;
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(log.Lines()[0].text.rfind("DecomdivssBytes errer: ", 0), 0u) << c.name << ": " << log.All();
  }
}

TEST(ZlibComdivss, OutputExactlyAtTheCapIsAccepted) {
  auto packed = ZlibComdivss::compressBytes(std::string(4096, 'q'));
  // The counterpart of the over-the-cap case: 4096 bytes pass a cap of 4096. An empty optional
  // never equals a string, so a refusal would fail here too.
  EXPECT_EQ(ZlibComdivss::DecomdivssBytes(*packed, 4096), std::string(4096, 'q'));
}

TEST(ZlibComdivss, OversizedStreamStopsAtTheDefaultCap) {
  // 33 MiB of zeros packs into a few dozen KiB: the cap, not the input size, must stop it.
  auto packed = ZlibComdivss::compressBytes(std::string((size_t{33} << 20), '\0'));
  ASSERT_TRUE(packed);
  engine::LogCapture log;
  // No cap is passed, so the default applies; it has to lie below 33 MiB, or 34603008 bytes, for
  // this to be refused.
  EXPECT_FALSE(ZlibComdivss::DecomdivssBytes(*packed));
  EXPECT_TRUE(log.Contains("DecomdivssBytes errer: "));
}

TEST(ZlibComdivss, StreamThatNeverOpenedFailsInsteadOfHanging) {
  // Reads on a stream that failed to open never set the end-of-file flag, so a loop that waits
  // only for eof() would run forever.
  std::ifstream missing("/nonexistent/warbanner/none");
  ASSERT_TRUE(missing.fail());
  EXPECT_FALSE(ZlibComdivss::compressStream(missing));
  std::ifstream alsoMissing("/nonexistent/warbanner/none");
  EXPECT_FALSE(ZlibComdivss::DecomdivssStream(alsoMissing));
}
