// The save row skim: one pass over the text that checks it as strictly as the JSON library and
// copies out the few members a row reads. Whatever it is unsure of, it leaves to the library.
#include "screens/system/SaveRowSkim.h"

#include <charconv>
#include <cmath>

namespace SaveRowSkim {
namespace {

constexpr int kMaxDepth = 256;       // as engine::NestsTooDeep
constexpr size_t kLongNumber = 300;  // shorter numbers without an exponent cannot overflow a double

bool IsRowField(std::string_view key) {
  return key == "Level" || key == "Time" || key == "PlaceName" || key == "EventName" || key == "GameLayerDic";
}

class Skim {
 public:
  explicit Skim(std::string_view text) : text_(text) {}

  std::optional<std::string> Run() {
    SkipSpace();
    if (!Peek('{')) return std::nullopt;
    fields_ = "{";
    if (!TopObject()) return std::nullopt;
    SkipSpace();
    if (at_ != text_.size()) return std::nullopt;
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
      size_t from = at_;
      if (!Value(1)) return false;
      fields_.append(text_.substr(from, at_ - from));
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
      size_t from = at_;
      if (!Value(2)) return false;
      fields_.append(text_.substr(from, at_ - from));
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
      size_t from = at_ + 1;
      bool escaped = false;
      if (!String(escaped) || (escaped && plainKeys)) return false;
      std::string_view key = text_.substr(from, at_ - 1 - from);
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

  // Any value inside an object or list nested `depth` deep.
  bool Value(int depth) {
    if (at_ >= text_.size()) return false;
    switch (text_[at_]) {
      case '{': {
        if (depth + 1 > kMaxDepth) return false;
        ++at_;
        return Members(false, [&](std::string_view) { return Value(depth + 1); });
      }
      case '[': {
        if (depth + 1 > kMaxDepth) return false;
        ++at_;
        SkipSpace();
        if (Peek(']')) return ++at_, true;
        while (true) {
          SkipSpace();
          if (!Value(depth + 1) || !AfterItem(']')) return false;
          if (closed_) return true;
        }
      }
      case '"': {
        bool escaped = false;
        return String(escaped);
      }
      case 't': return Word("true");
      case 'f': return Word("false");
      case 'n': return Word("null");
      default: return Number();
    }
  }

  bool Word(std::string_view word) {
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }

  // -? (0 | [1-9][0-9]*) (. [0-9]+)? ([eE] [+-]? [0-9]+)?, with no overflow.
  bool Number() {
    size_t from = at_;
    if (Peek('-')) ++at_;
    if (Peek('0')) {
      ++at_;
    } else if (!Digits()) {
      return false;
    }
    if (Peek('.')) {
      ++at_;
      if (!Digits()) return false;
    }
    bool exponent = Peek('e') || Peek('E');
    if (exponent) {
      ++at_;
      if (Peek('+') || Peek('-')) ++at_;
      if (!Digits()) return false;
    }
    if (at_ - from > kLongNumber) return false;
    if (!exponent) return true;
    double value = 0;
    auto [end, error] = std::from_chars(text_.data() + from, text_.data() + at_, value);
    return error == std::errc() && end == text_.data() + at_ && std::isfinite(value);
  }

  bool Digits() {
    size_t from = at_;
    while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
    return at_ > from;
  }

  // A string whose opening quote is at `at_`: no control characters, valid escapes (surrogate
  // escapes left to the library) and valid UTF-8, as the library checks them.
  bool String(bool& escaped) {
    ++at_;
    while (at_ < text_.size()) {
      auto c = static_cast<unsigned char>(text_[at_]);
      if (c == '"') return ++at_, true;
      if (c < 0x20) return false;
      if (c == '\\') {
        escaped = true;
        if (!Escape()) return false;
      } else if (c < 0x80) {
        ++at_;
      } else if (!Utf8()) {
        return false;
      }
    }
    return false;
  }

  bool Escape() {
    if (at_ + 1 >= text_.size()) return false;
    char kind = text_[at_ + 1];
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
    if (at_ + 4 > text_.size()) return false;
    unsigned code = 0;
    for (int i = 0; i < 4; ++i) {
      char h = text_[at_++];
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
    auto byte = [&](size_t i) { return at_ + i < text_.size() ? static_cast<unsigned char>(text_[at_ + i]) : 0u; };
    auto in = [](unsigned value, unsigned low, unsigned high) { return value >= low && value <= high; };
    unsigned lead = byte(0);
    unsigned low = 0x80, high = 0xBF;
    size_t length = 0;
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
    for (size_t i = 2; i < length; ++i)
      if (!in(byte(i), 0x80, 0xBF)) return false;
    at_ += length;
    return true;
  }

  void SkipSpace() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t'))
      ++at_;
  }

  bool Peek(char c) const { return at_ < text_.size() && text_[at_] == c; }

  std::string_view text_;
  size_t at_ = 0;
  bool closed_ = false;
  std::string fields_;
};

}  // namespace

std::optional<std::string> RowFields(std::string_view text) { return Skim(text).Run(); }

}  // namespace SaveRowSkim
