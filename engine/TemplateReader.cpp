// Template property reading.
#include "engine/TemplateReader.h"

#include "engine/Engine.h"
#include "engine/Sprite.h"
#include "engine/TemplateLoader.h"
#include "engine/ui/RichText.h"

namespace engine {

// Converts template JSON values into typed fields and walks object paths. The readers go through
// Take, which records a key as read even if its value is then rejected, and Unread lists the keys
// nobody asked for. An absent key leaves the output untouched, so fields keep their defaults,
// while a value of the wrong kind throws TemplateError. ResolveObjectPath runs later, from the
// references that ReadRef queued.
GameObject* ResolveObjectPath(GameObject* from, const std::string& path) {
  GameObject* at = from;
  size_t start = 0;
  // Start may equal the size, so "" and a trailing slash give an empty step that stays put. "../A"
  // goes to the parent and then to its child A; stepping above a root gives null and ends the
  // walk.
  while (at && start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string step = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (step == "..") {
      at = at->parent();
    } else if (!step.empty() && step != ".") {
      Transform* child = at->transform().Find(step);
      at = child ? child->gameObject() : nullptr;
    }
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return at;
}

const Json* TemplateReader::Take(std::string_view key) {
  auto it = properties_.find(key);
  if (it == properties_.end()) return nullptr;
  read_.insert(std::string(key));
  return &*it;
}

void TemplateReader::Fail(std::string_view key, const std::string& problem) const {
  throw TemplateError("property \"" + std::string(key) + "\" " + problem);
}

std::vector<std::string> TemplateReader::Unread() const {
  std::vector<std::string> left;
  for (auto it = properties_.begin(); it != properties_.end(); ++it)
    if (!read_.count(it.key())) left.push_back(it.key());
  return left;
}

void TemplateReader::Read(std::string_view key, bool& out) {
  if (const Json* v = Take(key)) {
    if (!v->is_boolean()) Fail(key, "must be true or false");
    out = v->get<bool>();
  }
}

void TemplateReader::Read(std::string_view key, int& out) {
  if (const Json* v = Take(key)) {
    if (!v->is_number()) Fail(key, "must be a number");
    // Fractions pass the check above and are left to ToInt to convert.
    out = ToInt(*v);
  }
}

void TemplateReader::Read(std::string_view key, float& out) {
  if (const Json* v = Take(key)) {
    if (!v->is_number()) Fail(key, "must be a number");
    out = ToFloat(*v);
  }
}

void TemplateReader::Read(std::string_view key, std::string& out) {
  if (const Json* v = Take(key)) {
    if (!v->is_string()) Fail(key, "must be a text");
    out = v->get<std::string>();
  }
}

namespace {

// Elements before a bad one are already written, so callers pass a scratch array and copy it only
// on success.
bool Numbers(const Json& v, size_t count, float* out) {
  if (!v.is_array() || v.size() != count) return false;
  for (size_t i = 0; i < count; ++i) {
    if (!v[i].is_number()) return false;
    out[i] = ToFloat(v[i]);
  }
  return true;
}

}  // namespace

void TemplateReader::Read(std::string_view key, Vec2& out) {
  if (const Json* v = Take(key)) {
    float n[2];
    if (!Numbers(*v, 2, n)) Fail(key, "must be [x, y]");
    out = {n[0], n[1]};
  }
}

void TemplateReader::Read(std::string_view key, Vec3& out) {
  if (const Json* v = Take(key)) {
    float n[3];
    if (!Numbers(*v, 3, n)) Fail(key, "must be [x, y, z]");
    out = {n[0], n[1], n[2]};
  }
}

void TemplateReader::Read(std::string_view key, Color& out) {
  const Json* v = Take(key);
  if (!v) return;
  float n[4];
  if (Numbers(*v, 4, n)) {
    out = {n[0], n[1], n[2], n[3]};
    return;
  }
  // A list that is not four numbers also arrives here, becomes empty text and fails with the
  // message naming all accepted forms.
  std::string text = v->is_string() ? v->get<std::string>() : "";
  if (text.empty() || text[0] != '#' || !ParseHexColor(std::string_view(text).substr(1), out))
    Fail(key, "must be \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]");
}

void TemplateReader::Read(std::string_view key, std::vector<std::string>& out) {
  const Json* v = Take(key);
  if (!v) return;
  if (!v->is_array()) Fail(key, "must be a list of texts");
  // The template's list replaces the default entries instead of adding to them.
  out.clear();
  for (auto& item : *v) {
    if (!item.is_string()) Fail(key, "must be a list of texts");
    out.push_back(item.get<std::string>());
  }
}

void TemplateReader::ReadSprite(std::string_view key, std::shared_ptr<Sprite>& out) {
  const Json* v = Take(key);
  if (!v) return;
  // An explicit null removes the sprite, whereas an absent key keeps the current one.
  if (v->is_null()) {
    out.reset();
    return;
  }
  if (!v->is_string()) Fail(key, "must be a sprite path");
  out = Engine::Get().templates().TemplateSprite(v->get<std::string>());
  if (!out) Fail(key, "names no sprite: \"" + v->get<std::string>() + "\"");
}

}  // namespace engine
