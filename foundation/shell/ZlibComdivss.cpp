// zlib streams through zlib's incremental interface.
#include "foundation/shell/ZlibComdivss.h"

#include <zlib.h>

#include "engine/Log.h"

namespace {

// Turns bytes into one zlib stream and back, 1024 bytes at a time. Deflate and Inflate do the work
// and return an Outcome; the byte functions wrap their input in a string stream and log the error,
// while the stream functions drop it. Each way out after a successful set-up must first end the
// zlib state, or its memory leaks.
constexpr size_t kChunk = 1024;

// Either stream holds the result and error is empty, or stream is empty and error says why.
struct Outcome {
  std::optional<std::stringstream> stream;
  std::string error;
};

Outcome Fail(std::string error) { return Outcome{std::nullopt, std::move(error)}; }

std::string ZlibError(const z_stream& stream, int code) {
  if (stream.msg) return stream.msg;
  return "zlib error " + std::to_string(code);
}

Outcome Deflate(std::istream& source) {
  // Zeroed so that the allocator fields are null, which makes zlib use its own allocator.
  z_stream stream{};
  if (deflateInit(&stream, Z_DEFAULT_COMPRESSION) != Z_OK) return Fail("deflate set-up failed");
  std::stringstream out(std::ios::in | std::ios::out | std::ios::binary);
  char input[kChunk];
  unsigned char output[kChunk];
  int flush = Z_NO_FLUSH;
  int code = Z_OK;
  do {
    source.read(input, kChunk);
    // A stream that fails without reaching its end (one that never opened, say) would give no
    // bytes forever.
    if (source.bad() || (source.fail() && !source.eof())) {
      deflateEnd(&stream);
      return Fail("input stream failed");
    }
    stream.next_in = reinterpret_cast<unsigned char*>(input);
    stream.avail_in = static_cast<unsigned>(source.gcount());
    // A short read sets eof and so marks the last chunk. Input that is an exact multiple of the
    // chunk shows its end one read later: 2048 bytes go in as 1024, 1024 and then 0 with Z_FINISH.
    flush = source.eof() ? Z_FINISH : Z_NO_FLUSH;
    // A full output buffer may mean that more is pending, so deflate runs again until it leaves
    // room.
    do {
      stream.next_out = output;
      stream.avail_out = kChunk;
      code = deflate(&stream, flush);
      if (code == Z_STREAM_ERROR) {
        deflateEnd(&stream);
        return Fail(ZlibError(stream, code));
      }
      out.write(reinterpret_cast<char*>(output), static_cast<std::streamsize>(kChunk - stream.avail_out));
    } while (stream.avail_out == 0);
  } while (flush != Z_FINISH);
  deflateEnd(&stream);
  if (code != Z_STREAM_END) return Fail("deflate did not finish");
  out.seekg(0);
  return Outcome{std::move(out), ""};
}

Outcome Inflate(std::istream& source, size_t maxOutput) {
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return Fail("inflate set-up failed");
  std::stringstream out(std::ios::in | std::ios::out | std::ios::binary);
  char input[kChunk];
  unsigned char output[kChunk];
  size_t total = 0;
  int code = Z_OK;
  while (code != Z_STREAM_END) {
    source.read(input, kChunk);
    if (source.bad() || (source.fail() && !source.eof())) {
      inflateEnd(&stream);
      return Fail("input stream failed");
    }
    stream.next_in = reinterpret_cast<unsigned char*>(input);
    stream.avail_in = static_cast<unsigned>(source.gcount());
    // Inflate still expects data here, so an input that has run dry was cut short; an empty input
    // ends here too.
    if (stream.avail_in == 0) {
      inflateEnd(&stream);
      return Fail("truncated zlib stream: the end of the stream is missing");
    }
    do {
      stream.next_out = output;
      stream.avail_out = kChunk;
      code = inflate(&stream, Z_NO_FLUSH);
      // Z_BUF_ERROR is not in this list because it only says that no progress was possible, as
      // when the output filled exactly as the input ran out. The outer loop then reads more.
      if (code == Z_NEED_DICT || code == Z_DATA_ERROR || code == Z_MEM_ERROR || code == Z_STREAM_ERROR) {
        std::string error = ZlibError(stream, code);
        inflateEnd(&stream);
        return Fail(error);
      }
      size_t produced = kChunk - stream.avail_out;
      total += produced;
      // Tested before the chunk is stored, so the result never grows past the limit; exactly
      // maxOutput bytes still pass.
      if (total > maxOutput) {
        inflateEnd(&stream);
        return Fail("inflated data exceeds the limit of " + std::to_string(maxOutput) + " bytes");
      }
      out.write(reinterpret_cast<char*>(output), static_cast<std::streamsize>(produced));
    } while (stream.avail_out == 0 && code != Z_STREAM_END);
  }
  // The result is this one stream's bytes: a second stream or stray bytes after it are damage, not
  // data to drop in silence.
  const bool trailing = stream.avail_in > 0 || source.peek() != std::char_traits<char>::eof();
  inflateEnd(&stream);
  if (trailing) return Fail("bytes after the end of the zlib stream");
  out.seekg(0);
  return Outcome{std::move(out), ""};
}

std::optional<std::string> Bytes(Outcome outcome, const char* logPrefix) {
  if (!outcome.stream) {
    engine::Log::Info(std::string(logPrefix) + outcome.error);
    return std::nullopt;
  }
  return outcome.stream->str();
}

}  // namespace

std::optional<std::string> ZlibComdivss::compressBytes(std::string_view bytes) {
  std::istringstream input(std::string(bytes), std::ios::binary);
  return Bytes(Deflate(input), "compressBytes errer: ");
}

std::optional<std::string> ZlibComdivss::DecomdivssBytes(std::string_view bytes, size_t maxOutput) {
  std::istringstream input(std::string(bytes), std::ios::binary);
  return Bytes(Inflate(input, maxOutput), "DecomdivssBytes errer: ");
}

std::optional<std::stringstream> ZlibComdivss::compressStream(std::istream& source) { return Deflate(source).stream; }

std::optional<std::stringstream> ZlibComdivss::DecomdivssStream(std::istream& source, size_t maxOutput) {
  return Inflate(source, maxOutput).stream;
}

void ZlibComdivss::CopyStream(std::istream& input, std::ostream& output) {
  char buffer[kChunk];
  // The last, short read sets the fail bit, and only gcount keeps its bytes from being lost: 2500
  // bytes are copied as 1024, 1024 and 452.
  while (input.read(buffer, kChunk) || input.gcount() > 0) {
    output.write(buffer, input.gcount());
    // Nothing is returned, so a caller learns of a failed write from the state of its output
    // stream.
    if (!output) break;
  }
  output.flush();
}
