// Template loading and instantiation.
#include "engine/TemplateLoader.h"

#include <algorithm>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/TemplateReader.h"
#include "engine/ui/RectLayout.h"

namespace engine {

// Turns JSON templates into live objects in two phases. Build walks the nodes depth first,
// creating objects and attaching components with their properties while object references are only
// queued; Finish then resolves the references and wakes the components. An include is loaded
// through the loader's cache, merged as JSON with the node that overrides it, and built like an
// ordinary node. Errors travel as TemplateError up to InstantiateDocument, which destroys the
// partial tree and returns the text in its Result. A builder serves one instantiation, since its
// root and queues are not reset.
class TemplateBuilder {
 public:
  explicit TemplateBuilder(TemplateLoader& loader) : loader_(loader) {}

  GameObject* Build(const Json& node, Transform* parent, const std::string& file) {
    return BuildNode(node, parent, file, "");
  }
  // The first object built, while it lives.
  GameObject* root() const { return root_.Get(); }

  // References, then Awake in document order.
  void Finish() {
    // By now the whole tree exists, so a reference may point at an object that comes later in the
    // document.
    for (auto& [where, resolve] : deferred_) {
      try {
        resolve();
      } catch (const TemplateError& error) {
        throw TemplateError(where + ": " + error.what());
      }
    }
    // An Awake may destroy components further down the list; their Ref then gives null and they
    // are skipped.
    for (auto& ref : built_)
      if (Component* c = ref.Get()) c->gameObject()->AwakeComponent(c);
  }

 private:
  [[noreturn]] static void Fail(const std::string& file, const std::string& nodePath, const std::string& problem) {
    throw TemplateError(Where(file, nodePath) + ": " + problem);
  }
  static std::string Where(const std::string& file, const std::string& nodePath) {
    return "template \"" + file + "\" node \"" + nodePath + "\"";
  }

  // Offsets are applied after position and size, so offsets in an included file would undo an
  // override of either: turn them into position and size first. Malformed values are left for the
  // reader to report.
  static void OffsetsToPositionAndSize(Json& rect) {
    if (!rect.contains("offsetMin") && !rect.contains("offsetMax")) return;
    // Keys the included rect leaves out take part in the calculation with RectData's defaults.
    RectData data;
    bool ok = true;
    auto read = [&](const char* key, Vec2& out) {
      if (!rect.contains(key)) return;
      const Json& v = rect[key];
      if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) {
        ok = false;
        return;
      }
      out = {ToFloat(v[0]), ToFloat(v[1])};
    };
    Vec2 offsetMin, offsetMax;
    read("anchorMin", data.anchorMin);
    read("anchorMax", data.anchorMax);
    read("pivot", data.pivot);
    read("anchoredPosition", data.anchoredPosition);
    read("sizeDelta", data.sizeDelta);
    read("offsetMin", offsetMin);
    read("offsetMax", offsetMax);
    if (!ok) return;
    // Min then max, after the other five fields, is the order ReadTransform uses too, so the
    // converted rect matches what reading the offsets directly would give.
    if (rect.contains("offsetMin")) SetOffsetMin(data, offsetMin);
    if (rect.contains("offsetMax")) SetOffsetMax(data, offsetMax);
    // ReadTransform applies offsets last, so any left here would overwrite the position or size
    // about to be merged in.
    rect.erase("offsetMin");
    rect.erase("offsetMax");
    rect["anchoredPosition"] = Json::array({data.anchoredPosition.x, data.anchoredPosition.y});
    rect["sizeDelta"] = Json::array({data.sizeDelta.x, data.sizeDelta.y});
  }

  // The base is taken by value, so the merge works on a copy and the cached document stays as
  // loaded for the next include. With a base component {type T, x 1, y 2}, an override {type T, x
  // 5} gives {type T, x 5, y 2}.
  static Json MergeInclude(Json base, const Json& overrides, const std::string& file, const std::string& nodePath) {
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
      const std::string& key = it.key();
      const Json& value = it.value();
      // This include is already being served. Copying it would replace the base's own include, or
      // add one, and send BuildNode back to the same file.
      if (key == "include") continue;
      if (key == "rect" || key == "transform") {
        if (!value.is_object()) Fail(file, nodePath, "\"" + key + "\" must be an object");
        // Indexing a missing key inserts null, so this covers an absent block as well as one of
        // the wrong kind.
        if (!base[key].is_object()) base[key] = Json::object();
        // When only other keys are overridden, the offsets stay and are applied later against the
        // merged anchors and pivot.
        if (key == "rect" && (value.contains("anchoredPosition") || value.contains("sizeDelta")))
          OffsetsToPositionAndSize(base[key]);
        for (auto field = value.begin(); field != value.end(); ++field) base[key][field.key()] = field.value();
      } else if (key == "components") {
        if (!value.is_array()) Fail(file, nodePath, "\"components\" must be a list");
        if (!base["components"].is_array()) base["components"] = Json::array();
        for (const Json& entry : value) {
          if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
            Fail(file, nodePath, "a component needs a \"type\"");
          auto& list = base["components"];
          // Only the first match is merged into, so two override entries of one type both land on
          // the same component and the later one wins key by key.
          auto same = std::find_if(list.begin(), list.end(), [&](const Json& c) {
            return c.is_object() && c.value("type", "") == entry["type"];
          });
          if (same == list.end()) {
            list.push_back(entry);
          } else {
            // Fields are replaced whole: a list or object value is not merged with the old one.
            for (auto field = entry.begin(); field != entry.end(); ++field) (*same)[field.key()] = field.value();
          }
        }
      } else if (key == "children") {
        if (!value.is_array()) Fail(file, nodePath, "\"children\" must be a list");
        if (!base["children"].is_array()) base["children"] = Json::array();
        for (const Json& child : value) base["children"].push_back(child);
      } else {
        // Unknown keys are copied as well; BuildNode rejects them once the includes are merged.
        base[key] = value;
      }
    }
    return base;
  }

  // Builds one node and its subtree, creating the parent before its children. Include nodes leave
  // for BuildInclude before the key check, which is why "include" is not among the known keys.
  // Node paths in errors join the names, so child B of A is reported as "A/B".
  GameObject* BuildNode(const Json& node, Transform* parent, const std::string& file, const std::string& parentPath) {
    if (!node.is_object()) Fail(file, parentPath.empty() ? "(root)" : parentPath + "/?", "a node must be an object");
    std::string name = node.contains("name") && node["name"].is_string() ? node["name"].get<std::string>() : "";
    // An include without a name of its own is known by the path it includes.
    std::string label = name.empty() && node.contains("include") ? "{include " + Dump(node["include"]) + "}" : name;
    std::string nodePath = parentPath.empty() ? label : parentPath + "/" + label;
    if (node.contains("include")) return BuildInclude(node, parent, file, nodePath);
    if (name.empty()) Fail(file, parentPath.empty() ? "(root)" : parentPath + "/?", "a node needs a \"name\" text");

    static const char* kKeys[] = {"name", "active", "layer", "transform", "rect", "components", "children"};
    for (auto it = node.begin(); it != node.end(); ++it)
      if (std::find(std::begin(kKeys), std::end(kKeys), it.key()) == std::end(kKeys))
        Fail(file, nodePath, "unknown key \"" + it.key() + "\"");

    GameObject* object = CreateGameObject(name, parent);
    // The outermost object is created before its descendants, so the first one recorded is the
    // root.
    if (!root_.Raw()) root_ = object;
    ReadTransform(node, *object, file, nodePath);
    if (node.contains("active")) {
      if (!node["active"].is_boolean()) Fail(file, nodePath, "\"active\" must be true or false");
      object->SetActive(node["active"].get<bool>());
    }
    if (node.contains("layer")) {
      const Json& layer = node["layer"];
      // A value that is neither text nor an integer becomes -1 and fails the same range check as a
      // number such as 32.
      int number = layer.is_string()           ? NameToLayer(layer.get<std::string>())
                   : layer.is_number_integer() ? layer.get<int>()
                                               : -1;
      if (number < 0 || number > 31) Fail(file, nodePath, "unknown layer " + Dump(layer));
      object->SetLayer(number);
    }
    if (node.contains("components")) {
      if (!node["components"].is_array()) Fail(file, nodePath, "\"components\" must be a list");
      for (const Json& entry : node["components"]) AddComponent(entry, *object, file, nodePath);
    }
    if (node.contains("children")) {
      if (!node["children"].is_array()) Fail(file, nodePath, "\"children\" must be a list");
      // Children follow this node's own components, which leaves built_ in document order for
      // Finish.
      for (const Json& child : node["children"]) BuildNode(child, &object->transform(), file, nodePath);
    }
    return object;
  }

  GameObject* BuildInclude(const Json& node, Transform* parent, const std::string& file, const std::string& nodePath) {
    const std::string where = nodePath.empty() ? "(root)" : nodePath;
    if (!node["include"].is_string()) Fail(file, where, "\"include\" must be a template path");
    std::string path = node["include"].get<std::string>();
    std::string key = AssetKey(path);
    // The stack holds just the includes being built at this moment. Two siblings may therefore
    // include the same file, while B including C including B stops here instead of recursing
    // without end.
    if (std::find(including_.begin(), including_.end(), key) != including_.end())
      Fail(file, where, "includes \"" + path + "\" inside itself");
    const Json* included = nullptr;
    try {
      included = &loader_.Load(path);
    } catch (const TemplateError& error) {
      // Load names only the file it could not use; throwing again adds the node that asked for it.
      Fail(file, where, error.what());
    }
    if (!included->is_object()) Fail(file, where, "\"" + key + "\" is not a node");
    Json merged = MergeInclude(*included, node, file, where);
    // Pushed for the whole subtree, so nested includes see it. A throw skips the pop, but it also
    // ends this builder's work.
    including_.push_back(key);
    // Where puts this label between quotes, so the label closes the quote after the included
    // file's name itself and leaves the one around the including node's path open. The parent path
    // restarts empty, because nodes are now named within the included file.
    GameObject* object = BuildNode(merged, parent, key + "\" (included by \"" + file + "\" at \"" + where, "");
    including_.pop_back();
    return object;
  }

  static void ReadTransform(const Json& node, GameObject& object, const std::string& file,
                            const std::string& nodePath) {
    Transform& transform = object.transform();
    // Neither block reads object references, so this list stays empty; the reader just needs one
    // to refer to.
    std::vector<TemplateReader::Deferred> none;
    auto read = [&](const char* key, auto apply) {
      if (!node.contains(key)) return;
      if (!node[key].is_object()) Fail(file, nodePath, std::string("\"") + key + "\" must be an object");
      TemplateReader reader(node[key], object, none);
      try {
        apply(reader);
        // Must come after apply: whatever key it did not ask for counts as unknown.
        auto left = reader.Unread();
        if (!left.empty()) throw TemplateError(std::string("unknown ") + key + " value \"" + left.front() + "\"");
      } catch (const TemplateError& error) {
        Fail(file, nodePath, error.what());
      }
    };
    read("transform", [&](TemplateReader& r) {
      // Starting from the current values lets an absent key leave its part of the transform
      // unchanged.
      Vec3 position = transform.localPosition(), scale = transform.localScale();
      float rotation = transform.localRotation();
      r.Read("position", position);
      r.Read("rotation", rotation);
      r.Read("scale", scale);
      transform.SetLocalPosition(position);
      transform.SetLocalRotation(rotation);
      transform.SetLocalScale(scale);
    });
    read("rect", [&](TemplateReader& r) {
      RectData& rect = transform.rect;
      // Even an empty "rect" object marks the transform as a rect.
      transform.isRect = true;
      r.Read("anchorMin", rect.anchorMin);
      r.Read("anchorMax", rect.anchorMax);
      r.Read("pivot", rect.pivot);
      r.Read("anchoredPosition", rect.anchoredPosition);
      r.Read("sizeDelta", rect.sizeDelta);
      // Offsets last: they rewrite position and size from the anchors and pivot above.
      Vec2 offset;
      // Read leaves its output alone when the key is absent, so without this test a missing offset
      // would still be applied and alter the rect.
      if (r.Has("offsetMin")) {
        r.Read("offsetMin", offset);
        SetOffsetMin(rect, offset);
      }
      if (r.Has("offsetMax")) {
        r.Read("offsetMax", offset);
        SetOffsetMax(rect, offset);
      }
    });
  }

  void AddComponent(const Json& entry, GameObject& object, const std::string& file, const std::string& nodePath) {
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
      Fail(file, nodePath, "a component needs a \"type\" text");
    std::string type = entry["type"].get<std::string>();
    ComponentRegistry& registry = ComponentRegistry::Instance();
    if (!registry.Has(type)) Fail(file, nodePath, "unknown component type \"" + type + "\"");
    // Waking is left to Finish, which walks built_, so properties and references are in place
    // first.
    Component* component = object.AttachComponent(registry.Create(type), false);
    built_.emplace_back(component);
    std::string where = Where(file, nodePath) + " component " + type;
    // The reader appends to a list shared by all components. Entries from this index on belong to
    // the current one and are copied with its label, so a reference that fails in Finish still
    // names its component.
    size_t before = deferredRaw_.size();
    TemplateReader reader(entry, object, deferredRaw_);
    try {
      if (const auto* readProperties = registry.ReaderOf(type)) (*readProperties)(*component, reader);
      // A type without a property reader leaves everything but "type" unread, so any other
      // property on it is an error.
      auto left = reader.Unread();
      if (!left.empty()) throw TemplateError("unknown property \"" + left.front() + "\"");
    } catch (const TemplateError& error) {
      throw TemplateError(where + ": " + error.what());
    }
    for (size_t i = before; i < deferredRaw_.size(); ++i) deferred_.emplace_back(where, deferredRaw_[i]);
  }

  TemplateLoader& loader_;
  Ref<GameObject> root_;
  // Asset keys of the includes being built, outermost first.
  std::vector<std::string> including_;
  std::vector<Ref<Component>> built_;
  // References as the readers queue them, without labels; Finish runs the labelled copies in
  // deferred_.
  std::vector<TemplateReader::Deferred> deferredRaw_;
  std::vector<std::pair<std::string, TemplateReader::Deferred>> deferred_;
};

// The returned reference points into the map. Loading further templates does not move it, since
// std::map keeps its elements in place, but ClearCache ends its life. Failures are not cached, so
// a missing file is looked for again on the next call.
const Json& TemplateLoader::Load(const std::string& path) {
  std::string key = AssetKey(path);
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;
  AssetSource* assets = Engine::Get().assets();
  // Without an asset source the template is reported as not found.
  std::optional<std::string> bytes = assets ? assets->Read(key) : std::nullopt;
  if (!bytes) throw TemplateError("template \"" + key + "\" not found");
  std::optional<Json> parsed = ParseJson(*bytes);
  if (!parsed) throw TemplateError("template \"" + key + "\" is not valid JSON");
  return cache_.emplace(key, std::move(*parsed)).first->second;
}

TemplateLoader::Result TemplateLoader::InstantiateDocument(const Json& document, const std::string& label,
                                                           Transform* parent) {
  Result result;
  TemplateBuilder builder(*this);
  try {
    GameObject* root = builder.Build(document, parent, label);
    Transform& transform = root->transform();
    // Overwrites whatever the root's "transform" block set. It runs before Finish, so Awake
    // already sees the final local placement.
    transform.SetLocalPosition({0, 0, 0});
    transform.SetLocalRotation(0);
    transform.SetLocalScale({1, 1, 1});
    builder.Finish();
  } catch (const TemplateError& error) {
    // Nothing has woken yet: the partial tree goes without any lifecycle call.
    if (GameObject* partial = builder.root()) Destroy(partial);
    result.error = error.what();
    return result;
  }
  // Fetched again through the weak reference, because an Awake may have destroyed the root since
  // Build returned it.
  result.root = builder.root();
  if (!result.root) result.error = "template \"" + label + "\" destroyed its own root while waking";
  return result;
}

// Load runs before InstantiateDocument and its handler, so its errors are turned into a Result
// here.
TemplateLoader::Result TemplateLoader::TryInstantiate(const std::string& path, Transform* parent) {
  try {
    const Json& document = Load(path);
    return InstantiateDocument(document, AssetKey(path), parent);
  } catch (const TemplateError& error) {
    return {nullptr, error.what()};
  }
}

GameObject* TemplateLoader::Instantiate(const std::string& path, Transform* parent) {
  Result result = TryInstantiate(path, parent);
  if (!result.root) Log::Error(result.error);
  return result.root;
}

// On the first read the cache keeps a copy and the caller gets the sprite just read; later calls
// copy the cached one. The key is the path as written, so two spellings of one asset are read and
// cached separately. A failed read stores nothing and is tried again next time.
std::shared_ptr<Sprite> TemplateLoader::TemplateSprite(const std::string& path) {
  if (auto known = sprites_.find(path); known != sprites_.end()) return std::make_shared<Sprite>(known->second);
  std::shared_ptr<Sprite> read = LoadSprite(path);
  if (read) sprites_.emplace(path, *read);
  return read;
}

GameObject* InstantiateTemplate(const std::string& path, Transform* parent) {
  return Engine::Get().templates().Instantiate(path, parent);
}

}  // namespace engine
