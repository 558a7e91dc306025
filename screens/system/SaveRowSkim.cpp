// The save row skim: one pass over the text that checks it as strictly as the JSON library and
// copies out the few members a row reads. Whatever it is unsure of, it leaves to the library.
#include "screens/system/SaveRowSkim.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace SaveRowSkim {
namespace {

constexpr int kMaxDepth = 256;       // as engine::NestsTooDeep
constexpr size_t kLongNumber = 300;  // shorter numbers without an exponent cannot overflow a double

// Bytes a text holds as they are: printable ASCII but the quote and the backslash.
constexpr std::array<bool, 256> kPlainTextBytes = [] {
  std::array<bool, 256> plain{};
  for (int c = 0x20; c < 0x80; ++c) plain[static_cast<size_t>(c)] = c != '"' && c != '\\';
  return plain;
}();

class Skim {
 public:
  // The string's closing NUL ends every scan below without a bounds check: a NUL byte is valid
  // nowhere in JSON text, so reaching one, inside the text or at its end, fails the skim.
  explicit Skim(const std::string& text) : at_(text.c_str()), end_(text.c_str() + text.size()) {}

  std::optional<std::string> Run() {
    SkipSpace();
    if (!Peek('{')) return std::nullopt;
    fields_ = "{";
    if (!TopObject()) return std::nullopt;
    SkipSpace();
    if (at_ != end_) return std::nullopt;
    fields_ += '}';
    return std::move(fields_);
  }

 private:
  // The save itself: each member a row reads is copied, the map part's turns alone.
  bool TopObject() {
    ++at_;
    bool first = true;
    return Members(true, [&](std::string_view key) {
      if (!IsRowField(key)) return Value(1);
      if (!first) fields_ += ',';
      first = false;
      fields_ += '"';
      fields_ += key;
      fields_ += "\":";
      if (key == "GameLayerDic" && Peek('{')) return MapPart();
      const char* from = at_;
      if (!Value(1)) return false;
      fields_.append(from, at_);
      return true;
    });
  }

  bool MapPart() {
    ++at_;
    fields_ += '{';
    bool first = true;
    bool read = Members(true, [&](std::string_view key) {
      if (key != "Turns") return Value(2);
      if (!first) fields_ += ',';
      first = false;
      fields_ += "\"Turns\":";
      const char* from = at_;
      if (!Value(2)) return false;
      fields_.append(from, at_);
      return true;
    });
    fields_ += '}';
    return read;
  }

  // The members of the object whose '{' was just passed; `member` reads each value, given the
  // key. Where the row reads keys (`plainKeys`), a key with escapes is left to the library.
  template <class Member>
  bool Members(bool plainKeys, const Member& member) {
    SkipSpace();
    if (Peek('}')) return ++at_, true;
    while (true) {
      SkipSpace();
      if (!Peek('"')) return false;
      const char* from = at_ + 1;
      bool escaped = false;
      if (!String(escaped) || (escaped && plainKeys)) return false;
      std::string_view key(from, static_cast<size_t>(at_ - 1 - from));
      SkipSpace();
      if (!Peek(':')) return false;
      ++at_;
      SkipSpace();
      if (!member(key)) return false;
      if (!AfterItem('}')) return false;
      if (closed_) return true;
    }
  }

  // After a member or an element: a comma, or the closing bracket (then `closed_`).
  bool AfterItem(char close) {
    SkipSpace();
    closed_ = false;
    if (Peek(',')) return ++at_, true;
    if (!Peek(close)) return false;
    ++at_;
    closed_ = true;
    return true;
  }

  // Any value inside an object or list nested `depth` deep. Plain values are read in place;
  // only objects and lists recurse.
  bool Value(int depth) {
    switch (*at_) {
      case '{': return Object(depth + 1);
      case '[': return List(depth + 1);
      case '"': {
        bool escaped = false;
        return String(escaped);
      }
      case 't': return Word<'r', 'u', 'e'>();
      case 'f': return Word<'a', 'l', 's', 'e'>();
      case 'n': return Word<'u', 'l', 'l'>();
      default: return Number();
    }
  }

  // An object or list whose bracket is at `at_`, itself `depth` deep.
  bool Object(int depth) {
    if (depth > kMaxDepth) return false;
    ++at_;
    return Members(false, [&](std::string_view) { return Value(depth); });
  }

  bool List(int depth) {
    if (depth > kMaxDepth) return false;
    ++at_;
    SkipSpace();
    if (Peek(']')) return ++at_, true;
    while (true) {
      SkipSpace();
      if (!Value(depth) || !AfterItem(']')) return false;
      if (closed_) return true;
    }
  }

  // The rest of "true", "false" or "null" after its first letter; the comparison stops at the
  // first difference, so it never reads past the closing NUL.
  template <char... rest>
  bool Word() {
    const char* next = at_ + 1;
    if (!((*next++ == rest) && ...)) return false;
    at_ = next;
    return true;
  }

  // -? (0 | [1-9][0-9]*) (. [0-9]+)? ([eE] [+-]? [0-9]+)?, with no overflow.
  bool Number() {
    const char* from = at_;
    if (*at_ == '-') ++at_;
    if (*at_ == '0') {
      ++at_;
    } else if (!Digits()) {
      return false;
    }
    if (*at_ == '.') {
      ++at_;
      if (!Digits()) return false;
    }
    bool exponent = *at_ == 'e' || *at_ == 'E';
    if (exponent) {
      ++at_;
      if (*at_ == '+' || *at_ == '-') ++at_;
      if (!Digits()) return false;
    }
    if (static_cast<size_t>(at_ - from) > kLongNumber) return false;
    if (!exponent) return true;
    double value = 0;
    auto [end, error] = std::from_chars(from, at_, value);
    return error == std::errc() && end == at_ && std::isfinite(value);
  }

  bool Digits() {
    const char* from = at_;
    while (*at_ >= '0' && *at_ <= '9') ++at_;
    return at_ != from;
  }

  // A string whose opening quote is at `at_`: no control characters, valid escapes (surrogate
  // escapes left to the library) and valid UTF-8, as the library checks them.
  bool String(bool& escaped) {
    ++at_;
    while (true) {
      while (kPlainTextBytes[static_cast<unsigned char>(*at_)]) ++at_;
      auto c = static_cast<unsigned char>(*at_);
      if (c == '"') return ++at_, true;
      if (c < 0x20) return false;
      if (c == '\\') {
        escaped = true;
        if (!Escape()) return false;
      } else if (!Utf8()) {
        return false;
      }
    }
  }

  bool Escape() {
    char kind = at_[1];
    at_ += 2;
    switch (kind) {
      case '"':
      case '\\':
      case '/':
      case 'b':
      case 'f':
      case 'n':
      case 'r':
      case 't': return true;
      case 'u': break;
      default: return false;
    }
    unsigned code = 0;
    for (int i = 0; i < 4; ++i) {
      char h = *at_++;
      unsigned digit = h >= '0' && h <= '9'   ? unsigned(h - '0')
                       : h >= 'a' && h <= 'f' ? unsigned(h - 'a' + 10)
                       : h >= 'A' && h <= 'F' ? unsigned(h - 'A' + 10)
                                              : 16u;
      if (digit == 16) return false;
      code = code * 16 + digit;
    }
    return code < 0xD800 || code > 0xDFFF;
  }

  // One UTF-8 sequence of two to four bytes, shortest form, no surrogates, at most U+10FFFF.
  bool Utf8() {
    // Each byte is read only after the one before it passed, so the NUL stops the reads.
    auto byte = [&](ptrdiff_t i) { return static_cast<unsigned>(static_cast<unsigned char>(at_[i])); };
    auto in = [](unsigned value, unsigned low, unsigned high) { return value >= low && value <= high; };
    unsigned lead = byte(0);
    unsigned low = 0x80, high = 0xBF;
    ptrdiff_t length = 0;
    if (in(lead, 0xC2, 0xDF)) {
      length = 2;
    } else if (in(lead, 0xE0, 0xEF)) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (in(lead, 0xF0, 0xF4)) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    if (!in(byte(1), low, high)) return false;
    for (ptrdiff_t i = 2; i < length; ++i)
      if (!in(byte(i), 0x80, 0xBF)) return false;
    at_ += length;
    return true;
  }

  void SkipSpace() {
    while (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t') ++at_;
  }

  bool Peek(char c) const { return *at_ == c; }

  const char* at_;
  const char* end_;
  bool closed_ = false;
  std::string fields_;
};

}  // namespace

bool IsRowField(std::string_view key) {
  return key == "Level" || key == "Time" || key == "PlaceName" || key == "EventName" || key == "GameLayerDic";
}

std::optional<std::string> RowFields(const std::string& text) { return Skim(text).Run(); }

}  // namespace SaveRowSkim
