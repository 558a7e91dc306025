// Language tables through the parser's event interface.
#include "foundation/data/LanguageTable.h"

#include "engine/Json.h"

namespace {

using engine::Json;

// The nesting ParseJson accepts; deeper text is refused there, so it is refused here too.
constexpr int kMaxDepth = 256;

// Fills the table while the parser runs. Only the depth and the latest top-level key are
// remembered, so whatever lies inside nested values is passed over.
class LanguageTableEvents : public nlohmann::json_sax<Json> {
 public:
  explicit LanguageTableEvents(LanguageTable& table) : table_(table) {}

  bool null() override { return Scalar(); }
  bool boolean(bool) override { return Scalar(); }
  bool number_integer(number_integer_t) override { return Scalar(); }
  bool number_unsigned(number_unsigned_t) override { return Scalar(); }
  bool number_float(number_float_t, const string_t&) override { return Scalar(); }
  bool binary(binary_t&) override { return Scalar(); }
  bool string(string_t& text) override {
    // Assignment, not insertion, so a repeated key takes the later text.
    if (InTopObject()) table_.texts[key_] = std::move(text);
    return true;
  }
  bool key(string_t& key) override {
    if (InTopObject()) key_ = std::move(key);
    return true;
  }
  bool start_object(std::size_t) override { return Open(true); }
  bool start_array(std::size_t) override { return Open(false); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  // False ends the parse, and sax_parse reports failure.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

 private:
  bool InTopObject() const { return depth_ == 1 && table_.isObject; }
  bool Scalar() {
    // Also wipes the text an earlier equal key had stored.
    if (InTopObject()) table_.texts[key_].clear();
    return true;
  }
  bool Open(bool object) {
    // Only the outermost container decides this; a bare top-level value leaves it false.
    if (depth_ == 0) table_.isObject = object;
    // Must run before the depth grows, while the parent's key is still the current one.
    Scalar();  // a nested value is no text
    // The 257th open level returns false and stops the parser.
    return ++depth_ <= kMaxDepth;
  }
  bool Close() {
    --depth_;
    return true;
  }

  LanguageTable& table_;
  int depth_ = 0;
  std::string key_;
};

}  // namespace

LanguageTable ReadLanguageTable(std::string_view text) {
  LanguageTable table;
  LanguageTableEvents events(table);
  table.isJson = Json::sax_parse(text.begin(), text.end(), &events);
  // Texts gathered before a late error are dropped, so a broken table never appears half filled.
  if (!table.isJson || !table.isObject) table.texts.clear();
  if (!table.isJson) table.isObject = false;
  return table;
}
