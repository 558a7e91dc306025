// UI tools: texts, markup, colours, number formats and scene utilities.
#include "foundation/ui/UITools.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string_view>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/TemplateLoader.h"
#include "engine/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/data/DataCache.h"
#include "foundation/ui/UIManager.h"

using engine::Color;

namespace {

// The shortest text that reads back as the same number ("1.5", "12", "999").
std::string Shortest(double value) {
  // to_chars picks the shorter of fixed and exponent notation: 1500 stays "1500", but 100000 would
  // become "1e+05". NumToString scales large positive values below 10000 before they get here,
  // which keeps them in fixed notation.
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

// Rounds and keeps trailing zeros, unlike Shortest: 1.5 gives "1.50".
std::string TwoDecimals(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2f", value);
  return buffer;
}

// The exact comparison with zero is sound because fmod introduces no rounding error of its own.
bool MultipleOf(double value, double step) { return std::fmod(value, step) == 0; }

}  // namespace

std::string UITools::GetText(int key) { return DataCache::GetInstance().LanguageText(key); }

// Looks up the text for the key and fills its items through FormatText, so an item without a
// matching argument stays visible as written.
std::string UITools::GetText(int key, const std::vector<std::string>& strList) {
  return FormatText(GetText(key), strList);
}

namespace {

// One format item "{index[,alignment][:format]}" read from `at` (the opening brace), spaces allowed
// after the index and around the alignment as composite formatting allows them.
struct FormatItem {
  size_t index = 0;
  int width = 0;            // negative: left-aligned
  std::string_view format;  // after the colon, e.g. "D2"
  size_t end = 0;           // just past the closing brace
};

// Walks the item from left to right with one cursor and returns nothing as soon as the syntax
// breaks, which makes FormatText copy the brace as plain text. "{0,-6:D2}" gives index 0, width -6
// and format "D2", with end nine characters after the opening brace.
std::optional<FormatItem> ReadFormatItem(std::string_view format, size_t at) {
  constexpr size_t kLimit = 1000000;  // larger indices and widths are refused, as in composite formatting
  FormatItem item;
  size_t i = at + 1;
  auto digit = [&] { return i < format.size() && format[i] >= '0' && format[i] <= '9'; };
  auto skipSpaces = [&] {
    while (i < format.size() && format[i] == ' ') ++i;
  };
  // At least one digit must follow the brace directly, so "{}", "{ 0}" and "{name}" are not items.
  if (!digit()) return std::nullopt;
  while (digit()) {
    item.index = item.index * 10 + static_cast<size_t>(format[i++] - '0');
    // Checked after each digit, so a long run of digits is refused before the index can overflow;
    // the width below is guarded the same way.
    if (item.index >= kLimit) return std::nullopt;
  }
  skipSpaces();
  if (i < format.size() && format[i] == ',') {
    ++i;
    skipSpaces();
    bool left = i < format.size() && format[i] == '-';
    if (left) ++i;
    if (!digit()) return std::nullopt;
    while (digit()) {
      item.width = item.width * 10 + (format[i++] - '0');
      if (item.width >= static_cast<int>(kLimit)) return std::nullopt;
    }
    // The sign is applied only after the digits are read, so the limit check above works on a
    // non-negative number.
    if (left) item.width = -item.width;
    skipSpaces();
  }
  if (i < format.size() && format[i] == ':') {
    // Texts take no format string (a number's "D2" or "F1" does nothing to a text), so it is
    // skipped; a brace inside it is malformed.
    const size_t from = ++i;
    while (i < format.size() && format[i] != '}') {
      if (format[i] == '{') return std::nullopt;
      ++i;
    }
    item.format = format.substr(from, i - from);
  }
  // Catches both an item cut off by the end of the text and stray characters before the closing
  // brace, such as "{0x}".
  if (i >= format.size() || format[i] != '}') return std::nullopt;
  item.end = i + 1;
  return item;
}

// Arguments arrive as texts, but the game's callers pass numbers as their decimal text: a whole
// number takes the decimal ("D2": at least two digits) and fixed-point ("F1") formats as the number
// would; anything else (other texts, other formats) is left as it is.
std::string Formatted(const std::string& text, std::string_view spec) {
  // An item without a format has an empty spec and returns here. The upper bound leaves room for a
  // letter and two digits, so the precision cannot exceed 99.
  if (spec.size() < 1 || spec.size() > 3) return text;
  const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(spec[0])));
  if (kind != 'D' && kind != 'F') return text;
  // These defaults hold for a bare letter: "F" turns "5" into "5.00", while "D" adds no padding.
  // Digits after the letter replace them.
  int precision = kind == 'F' ? 2 : 0;
  if (spec.size() > 1) {
    precision = 0;
    for (char c : spec.substr(1)) {
      if (c < '0' || c > '9') return text;
      precision = precision * 10 + (c - '0');
    }
  }
  // The sign is set aside so that padding counts digits only: "-5" with "D2" becomes "-05", not
  // "-5".
  const bool negative = !text.empty() && text[0] == '-';
  const std::string digits = text.substr(negative ? 1 : 0);
  // Only plain runs of 1 to 18 digits are formatted. "1.5", "+3" or a name comes back untouched,
  // even under a valid format.
  if (digits.empty() || digits.size() > 18 ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return text;
  std::string body = digits;
  if (kind == 'D' && body.size() < static_cast<size_t>(precision))
    body.insert(0, static_cast<size_t>(precision) - body.size(), '0');
  // The argument has no fraction at this point, so fixed-point only appends zeros: "12" with "F1"
  // becomes "12.0". With "F0" no point is added.
  if (kind == 'F' && precision > 0) body += "." + std::string(static_cast<size_t>(precision), '0');
  return negative ? "-" + body : body;
}

// The text padded with spaces to `width` characters: on the left for a positive width, on the
// right for a negative one.
std::string Aligned(const std::string& text, int width) {
  size_t wanted = static_cast<size_t>(width < 0 ? -width : width);
  // Counts code points rather than bytes, so a Chinese character takes one place of the width
  // instead of its three UTF-8 bytes.
  size_t length = engine::CodePointCount(text);
  if (length >= wanted) return text;
  std::string padding(wanted - length, ' ');
  return width < 0 ? text + padding : padding + text;
}

}  // namespace

// Copies the format in a single pass, replacing items as they are met. Inserted arguments are not
// scanned again, so braces inside them stay as they are. "{0:D2}:{1}" with "5" and "7" gives
// "05:7".
std::string UITools::FormatText(const std::string& format, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(format.size());
  size_t i = 0;
  while (i < format.size()) {
    char c = format[i];
    // Doubled braces must be tested before items, otherwise "{{0}}" would be filled in instead of
    // producing "{0}".
    if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
      out += c;
      i += 2;
      continue;
    }
    if (c == '{')
      if (auto item = ReadFormatItem(format, i); item && item->index < args.size()) {
        out += Aligned(Formatted(args[item->index], item->format), item->width);
        i = item->end;
        continue;
      }
    out += c;
    ++i;
  }
  return out;
}

std::string UITools::SetSize(const std::string& str, int fontSize) {
  return "<size=" + std::to_string(fontSize) + ">" + str + "</size>";
}

// The color text goes into the tag unchecked, so it must already be in a form the markup accepts,
// such as "#5da750". The other overloads end up here.
std::string UITools::SetColor(const std::string& str, const std::string& color) {
  return "<color=" + color + ">" + str + "</color>";
}

std::string UITools::SetColor(const std::string& str1, const std::string& color1, const std::string& str2,
                              const std::string& color2) {
  return SetColor(str1, color1) + "/" + SetColor(str2, color2);
}

std::string UITools::SetColor(const std::string& str, Color color) { return SetColor(str, ConvertToHex(color)); }

std::string UITools::SetColor(const std::string& str, int rgb) { return SetColor(str, GetColor(rgb)); }

// Reads red, green and blue from the low 24 bits and ignores higher ones; alpha is fixed at 1.
// 0x804000 gives 0.5, 0.25 and 0.
Color UITools::GetColor(int rgb) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 256.0f, static_cast<float>((rgb >> 8) & 0xFF) / 256.0f,
          static_cast<float>(rgb & 0xFF) / 256.0f, 1};
}

// Channels are truncated, not rounded: 0.5 becomes 127, written as 7F. The clamp keeps each
// channel at two digits, so the seven characters and the terminator exactly fill the buffer.
std::string UITools::ConvertToHex(Color color) {
  auto byte = [](float channel) { return std::clamp(static_cast<int>(channel * 255.0f), 0, 255); };
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b));
  return buffer;
}

std::string UITools::SetRed(const std::string& str) { return SetColor(str, Color(1, 0, 0, 1)); }
std::string UITools::SetGreen(const std::string& str) { return SetColor(str, Color(0, 1, 0, 1)); }
std::string UITools::SetBlue(const std::string& str) { return SetColor(str, Color(0, 0, 1, 1)); }
std::string UITools::SetCyan(const std::string& str) { return SetColor(str, Color(0, 1, 1, 1)); }
std::string UITools::SetClear(const std::string& str) { return SetColor(str, Color(0, 0, 0, 0)); }
std::string UITools::SetMagenta(const std::string& str) { return SetColor(str, Color(1, 0, 1, 1)); }
std::string UITools::SetYellow(const std::string& str) { return SetColor(str, Color(1, 0.92156863f, 0.015686275f, 1)); }
std::string UITools::SetBlack(const std::string& str) { return SetColor(str, Color(0, 0, 0, 1)); }
std::string UITools::SetWhite(const std::string& str) { return SetColor(str, Color(1, 1, 1, 1)); }
std::string UITools::SetGrey(const std::string& str) { return SetColor(str, Color(0.5f, 0.5f, 0.5f, 1)); }

// Qualities 2 to 7 have their own color; 1 and anything out of range fall back to grey.
// GetItemQualityBack uses the same range and fallback.
std::string UITools::GetQualityColor(const std::string& str, int quality) {
  const char* code = "#c4c3c3";
  switch (quality) {
    case 2: code = "#5da750"; break;
    case 3: code = "#3c8aff"; break;
    case 4: code = "#9e6aec"; break;
    case 5: code = "#f979c7"; break;
    case 6: code = "#ffd051"; break;
    case 7: code = "#fa2222"; break;
    default: break;
  }
  return SetColor(str, std::string(code));
}

// This scale is not the one in GetQualityColor: the colors of 2 and 3 here are those of 3 and 4
// there, and anything above 4 is grey.
std::string UITools::GetPlayerTitleColor(const std::string& str, int quality) {
  const char* code = "#c4c3c3";
  switch (quality) {
    case 2: code = "#3c8aff"; break;
    case 3: code = "#9e6aec"; break;
    case 4: code = "#ff7f2a"; break;
    default: break;
  }
  return SetColor(str, std::string(code));
}

Color UITools::GetForceColor(int force) {
  switch (force) {
    case 1: return {1, 0.92156863f, 0.015686275f, 1};
    case 2: return {0, 1, 0, 1};
    case 3: return {0, 0, 1, 1};
    case 4: return {1, 0, 0, 1};
    case 5: return {1, 0, 1, 1};
    case 6: return {0, 1, 1, 1};
    default: return {1, 1, 1, 1};
  }
}

std::string UITools::GetItemQualityBack(int quality) {
  switch (quality) {
    case 2: return "Sprites/Common/common_green";
    case 3: return "Sprites/Common/common_blue";
    case 4: return "Sprites/Common/common_purple";
    case 5: return "Sprites/Common/common_pink";
    case 6: return "Sprites/Common/common_yellow";
    case 7: return "Sprites/Common/common_red";
    default: return "Sprites/Common/common_grey";
  }
}

// Picks the unit by size, then the precision by whether the value divides evenly. Without
// isChinese, 1500 gives "1.5K", 1234 gives "1.23K" and 2000000 gives "2M". Negative values pass
// the first comparison and are printed without a unit.
std::string UITools::NumToString(double param, bool isChinese) {
  if (!isChinese) {
    if (param < 1000) return Shortest(param);
    if (param < 1000000) {
      double k = param / 1000;
      return (MultipleOf(param, 100) ? Shortest(k) : TwoDecimals(k)) + "K";
    }
    if (param < 1000000000) {
      double m = param / 1000000;
      // The short form needs whole millions here, whereas thousands only need a multiple of 100:
      // 1500000 gives "1.50M".
      return (MultipleOf(param, 1000000) ? Shortest(m) : TwoDecimals(m)) + "M";
    }
    return TwoDecimals(param / 1000000000) + "B";
  }
  if (param < 10000) return Shortest(param);
  if (param < 1000000) {
    double w = param / 10000;
    // Units are counted in ten thousands, and the suffix comes from the language table: 12300
    // becomes 1.23 followed by that text.
    return (MultipleOf(param, 100) ? Shortest(w) : TwoDecimals(w)) + GetText(1001081);
  }
  // From a million up the fraction is dropped, not rounded: 1239999 gives 123 before the suffix.
  if (param < 100000000) return Shortest(std::trunc(param / 10000)) + GetText(1001081);
  return TwoDecimals(param / 100000000) + GetText(1001082);
}

// Returns what follows the last slash, which is the name panel classes are registered under:
// "Prefab/UI/UIMessageBox" gives "UIMessageBox". A path without a slash comes back whole, one
// ending in a slash gives an empty text.
std::string UITools::CutUIType(const std::string& uiPath) {
  size_t slash = uiPath.rfind('/');
  return slash == std::string::npos ? uiPath : uiPath.substr(slash + 1);
}

namespace {
void SetLayerRecursively(engine::GameObject* object, int layer) {
  object->SetLayer(layer);
  for (auto& child : object->children()) SetLayerRecursively(child.get(), layer);
}
}  // namespace

void UITools::ChangeLayer(engine::Transform* trans, int targetLayer) {
  // Layers run from 0 to 31. The range is checked before the transform, so a bad layer is logged
  // even when there is no object to change.
  if (targetLayer > 31 || targetLayer < 0) {
    engine::Log::Error("Layer中不存在 ========= " + std::to_string(targetLayer));
    return;
  }
  if (!trans) return;
  SetLayerRecursively(trans->gameObject(), targetLayer);
}

void UITools::CopyBuffer(const std::string& str) { engine::Engine::Get().clipboard().SetText(str); }

std::shared_ptr<engine::Sprite> UITools::GetSprite(const std::string& path) {
  // Read once per path while the engine keeps read pictures (as for templates): lists show the
  // same portraits and icons on many rows and at every opening. A copy each, named below.
  std::shared_ptr<engine::Sprite> sprite = engine::Engine::Get().templates().TemplateSprite(path);
  if (!sprite) {
    engine::Log::Error("UITools GetSprite " + path + " is null");
    return nullptr;
  }
  // Named after the path so SetIcon can tell the same picture is already shown.
  sprite->name = path;
  return sprite;
}

void UITools::SetIcon(engine::Image* img, const std::string& path) {
  if (!img) return;
  // The name set by GetSprite is compared with the path, so repeated calls for a shown picture
  // skip the lookup. A failed lookup leaves the sprite null, and the next call tries again.
  if (!img->sprite || img->sprite->name != path) img->sprite = GetSprite(path);
}

void UITools::SetIcon(engine::SpriteRenderer* sprite, const std::string& path) {
  if (!sprite) return;
  if (!sprite->sprite || sprite->sprite->name != path) sprite->sprite = GetSprite(path);
}

// Writes to a child label whose name depends on the widget's type; for an input field that is the
// placeholder, not the typed text. Other component types, a missing child or a child without a
// Text are silently ignored.
void UITools::SetLabelStr(engine::Component* t, const std::string& str) {
  if (!t) return;
  const char* child = nullptr;
  if (dynamic_cast<engine::InputField*>(t))
    child = "Placeholder";
  else if (dynamic_cast<engine::Toggle*>(t))
    child = "Label";
  else if (dynamic_cast<engine::Button*>(t) || dynamic_cast<engine::Image*>(t))
    child = "Text";
  if (!child) return;
  engine::Transform* label = t->transform().Find(child);
  if (auto* text = label ? label->gameObject()->GetComponent<engine::Text>() : nullptr) text->text = str;
}

// Converts in steps from world to screen pixels, to canvas units, to the local space of the
// rectangle. Without a camera or a rectangle, or for a point behind the camera, it returns (9999,
// 9999), which callers can only recognize by that value.
engine::Vec2 UITools::WorldPointToUILocalPoint(engine::Camera* camera, engine::Vec3 point,
                                               engine::Transform* rectTransform) {
  const engine::Vec2 offScreen{9999, 9999};
  if (!camera) return offScreen;
  engine::Vec3 toPoint = point - camera->transform().position();
  float length = toPoint.Length();
  // A point practically at the camera's position gets a zero direction, which avoids dividing by
  // zero and passes the test below as not behind.
  engine::Vec3 direction = length > 1e-5f ? toPoint * (1 / length) : engine::Vec3{};
  // Cameras look along +z.
  if (direction.z < 0) return offScreen;
  // A null rectangle means the UI root, which can itself be null when no root is set, hence the
  // second check.
  if (!rectTransform) rectTransform = UIManager::Instance().rootRect();
  if (!rectTransform) return offScreen;
  engine::Vec3 screen = camera->WorldToScreenPoint(point);
  engine::Canvas* canvas = engine::CanvasOf(*rectTransform->gameObject());
  // Without a canvas above the rectangle, screen pixels are used directly as canvas units.
  engine::Vec2 canvasPoint = canvas ? canvas->ScreenToCanvas(screen.XY()) : screen.XY();
  return rectTransform->InverseTransformPoint({canvasPoint.x, canvasPoint.y, 0}).XY();
}
