// The engine's component classes and how templates set their properties.
#include "engine/EngineComponents.h"

#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/SpriteMask.h"
#include "engine/SpriteRenderer.h"
#include "engine/TemplateReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

// The spellings a template may use for an anchor, shared by the layout groups' "childAlignment"
// and the text's "alignment", so a change here affects both.
const std::initializer_list<std::pair<std::string_view, TextAnchor>> kAnchors = {
    {"UpperLeft", TextAnchor::UpperLeft},       {"UpperCenter", TextAnchor::UpperCenter},
    {"UpperRight", TextAnchor::UpperRight},     {"MiddleLeft", TextAnchor::MiddleLeft},
    {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
    {"LowerLeft", TextAnchor::LowerLeft},       {"LowerCenter", TextAnchor::LowerCenter},
    {"LowerRight", TextAnchor::LowerRight},
};

// The properties Image and Text have in common; their readers call this first and then read their
// own.
void ReadGraphic(Graphic& graphic, TemplateReader& r) {
  r.Read("color", graphic.color);
  r.Read("raycastTarget", graphic.raycastTarget);
}

void ReadSelectable(Selectable& selectable, TemplateReader& r) { r.Read("interactable", selectable.interactable); }

// The part shared by the linear groups and the grid. "spacing" is not read here because each of
// the two reads it into a field of its own class.
void ReadLayoutGroup(LayoutGroup& group, TemplateReader& r) {
  if (const Json* padding = r.Take("padding")) {
    std::vector<float> sides;
    if (padding->is_array())
      for (auto& side : *padding) sides.push_back(side.is_number() ? ToFloat(side) : -1);
    // A value that is not a list leaves sides empty and so ends up here too. The indexing below
    // relies on Fail not returning, since it needs all four entries. The order is left, right,
    // top, bottom, not clockwise.
    if (sides.size() != 4) r.Fail("padding", "must be [left, right, top, bottom]");
    group.padding = {sides[0], sides[1], sides[2], sides[3]};
  }
  r.ReadEnum("childAlignment", group.childAlignment, kAnchors);
}

void ReadLinearGroup(LinearLayoutGroup& group, TemplateReader& r) {
  ReadLayoutGroup(group, r);
  r.Read("spacing", group.spacing);
  r.Read("childControlWidth", group.childControlWidth);
  r.Read("childControlHeight", group.childControlHeight);
}

// Turns a list of [time, value...] into keyframes, where width is the number of values after the
// time. With width 1, [0.25, 0.8] becomes time 0.25 and value {0.8, 0, 0}; with width 3, a key
// needs exactly four numbers. The keys keep the template's order, and nothing here sorts them by
// time.
std::vector<Keyframe> ReadKeys(const Json& keys, size_t width, TemplateReader& r) {
  std::vector<Keyframe> out;
  if (!keys.is_array()) r.Fail("clips", "keys must be lists of [time, value...]");
  for (auto& key : keys) {
    bool numbers = key.is_array() && key.size() == width + 1;
    // The flag is part of the loop condition, so a key that is no list or has the wrong length is
    // never indexed, and the first entry that is not a number ends the loop.
    for (size_t i = 0; numbers && i <= width; ++i) numbers = key[i].is_number();
    if (!numbers) r.Fail("clips", "keys must be lists of [time, value...]");
    Keyframe frame;
    frame.time = ToFloat(key[0]);
    frame.value = {ToFloat(key[1]), width > 1 ? ToFloat(key[2]) : 0, width > 2 ? ToFloat(key[3]) : 0};
    out.push_back(frame);
  }
  return out;
}

// Each clip is checked and built completely before it is handed to the animator, so a faulty entry
// is never added itself, though the entries before it already have been. A template without
// "clips" adds none.
void ReadAnimator(Animator& animator, TemplateReader& r) {
  r.Read("unscaledTime", animator.unscaledTime);
  r.Read("defaultState", animator.defaultState);
  const Json* clips = r.Take("clips");
  if (!clips) return;
  if (!clips->is_array()) r.Fail("clips", "must be a list");
  for (auto& entry : *clips) {
    // The order of the tests matters: the entry must be known to be an object that has "name"
    // before the name is looked up, because indexing a const Json by a key it lacks is not
    // allowed.
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string())
      r.Fail("clips", "each clip needs a \"name\"");
    AnimationClip clip;
    clip.name = entry["name"].get<std::string>();
    if (entry.contains("length") && !entry["length"].is_number())
      r.Fail("clips", "a clip's \"length\" must be a number");
    if (entry.contains("loop") && !entry["loop"].is_boolean())
      r.Fail("clips", "a clip's \"loop\" must be true or false");
    // A clip that gives no length lasts 1, and below, one that does not mention "loop" plays
    // without looping.
    clip.length = entry.contains("length") ? ToFloat(entry["length"]) : 1.0f;
    clip.loop = entry.contains("loop") && entry["loop"].get<bool>();
    // Each track is optional and stays as the clip was constructed when its key is absent. Scale
    // and position take three values per key, alpha a single one.
    if (entry.contains("scale")) clip.scale = ReadKeys(entry["scale"], 3, r);
    if (entry.contains("position")) clip.position = ReadKeys(entry["position"], 3, r);
    if (entry.contains("alpha")) clip.alpha = ReadKeys(entry["alpha"], 1, r);
    animator.AddClip(std::move(clip));
  }
}

}  // namespace

// Fills the registry with a factory for each class and, for all but EventTrigger, a reader.
// Registering a name again overwrites its entry, which is why each new Engine can call this. It
// runs inside the Engine constructor, before that engine is current, so code run directly here
// must not call Engine::Get(): that would construct another engine and come back here without end.
// The readers themselves run later.
void RegisterEngineComponents() {
  ComponentRegistry& registry = ComponentRegistry::Instance();

  registry.Register<SpriteRenderer>("SpriteRenderer", [](SpriteRenderer& c, TemplateReader& r) {
    r.ReadSprite("sprite", c.sprite);
    r.Read("color", c.color);
    r.Read("flipX", c.flipX);
    r.Read("flipY", c.flipY);
    r.Read("sortingOrder", c.sortingOrder);
    r.Read("visible", c.visible);
    r.ReadEnum("maskInteraction", c.maskInteraction,
               {{"None", MaskInteraction::None},
                {"VisibleInsideMask", MaskInteraction::VisibleInsideMask},
                {"VisibleOutsideMask", MaskInteraction::VisibleOutsideMask}});
    float lightness = 0;
    // The lightness is a material value, not a field, so it has to go through the setter. Without
    // the Has test, a template that does not mention it would still write the 0 from above into
    // the material.
    if (r.Has("lightness")) {
      r.Read("lightness", lightness);
      c.SetMaterialFloat("_Lightness", lightness);
    }
  });
  registry.Register<SpriteMask>("SpriteMask",
                                [](SpriteMask& c, TemplateReader& r) { r.ReadSprite("sprite", c.sprite); });
  registry.Register<BoxCollider2D>("BoxCollider2D", [](BoxCollider2D& c, TemplateReader& r) {
    r.Read("size", c.size);
    r.Read("offset", c.offset);
  });
  registry.Register<Camera>("Camera",
                            [](Camera& c, TemplateReader& r) { r.Read("orthographicSize", c.orthographicSize); });
  registry.Register<Animator>("Animator", ReadAnimator);
  registry.Register<AudioController>("AudioController", [](AudioController& c, TemplateReader& r) {
    // The controller parses its own properties, so the two keys are taken from the reader and
    // gathered in a fresh object. A key the template lacks stays absent there instead of appearing
    // as null.
    Json properties = Json::object();
    for (const char* key : {"categories", "items"})
      if (const Json* value = r.Take(key)) properties[key] = *value;
    c.ReadProperties(properties);
  });
  // The registered name is "SoundItem", not the C++ class name; templates have to use the
  // registered one.
  registry.Register<SoundItemSource>("SoundItem", [](SoundItemSource& c, TemplateReader& r) {
    r.Read("category", c.category);
    r.Read("clip", c.clip);
    r.Read("volume", c.volume);
    r.Read("loop", c.loop);
  });

  registry.Register<Canvas>("Canvas", [](Canvas& c, TemplateReader& r) {
    r.Read("referenceResolution", c.referenceResolution);
    r.Read("sortingOrder", c.sortingOrder);
    // The match is applied through its setter, and only when the template gives one, so the local
    // 0 never replaces the canvas's own default.
    if (r.Has("match")) {
      float match = 0;
      r.Read("match", match);
      c.SetMatch(match);
    }
  });
  registry.Register<Image>("Image", [](Image& c, TemplateReader& r) {
    ReadGraphic(c, r);
    r.ReadSprite("sprite", c.sprite);
    // The template key is "imageType" while the field is type; the two names must not be mixed up
    // when either changes.
    r.ReadEnum("imageType", c.type,
               {{"Simple", Image::Type::Simple}, {"Sliced", Image::Type::Sliced}, {"Filled", Image::Type::Filled}});
    r.ReadEnum("fillMethod", c.fillMethod,
               {{"Horizontal", Image::FillMethod::Horizontal},
                {"Vertical", Image::FillMethod::Vertical},
                {"Radial360", Image::FillMethod::Radial360}});
    r.Read("fillOrigin", c.fillOrigin);
    r.Read("fillCenter", c.fillCenter);
    r.Read("preserveAspect", c.preserveAspect);
    // Same pattern as the canvas's match: the setter is called only for a template that names the
    // amount.
    if (r.Has("fillAmount")) {
      float amount = 1;
      r.Read("fillAmount", amount);
      c.SetFillAmount(amount);
    }
  });
  registry.Register<Text>("Text", [](Text& c, TemplateReader& r) {
    ReadGraphic(c, r);
    r.Read("text", c.text);
    r.Read("font", c.font);
    r.Read("fontSize", c.fontSize);
    r.ReadEnum("alignment", c.alignment, kAnchors);
    r.Read("lineSpacing", c.lineSpacing);
    r.Read("richText", c.richText);
    r.ReadEnum("horizontalOverflow", c.horizontalOverflow,
               {{"Wrap", Text::HorizontalOverflow::Wrap}, {"Overflow", Text::HorizontalOverflow::Overflow}});
    r.ReadEnum("verticalOverflow", c.verticalOverflow,
               {{"Truncate", Text::VerticalOverflow::Truncate}, {"Overflow", Text::VerticalOverflow::Overflow}});
  });
  registry.Register<Mask>("Mask", [](Mask& c, TemplateReader& r) { r.Read("showMaskGraphic", c.showMaskGraphic); });
  registry.Register<Button>("Button", [](Button& c, TemplateReader& r) { ReadSelectable(c, r); });
  registry.Register<Toggle>("Toggle", [](Toggle& c, TemplateReader& r) {
    ReadSelectable(c, r);
    bool on = false;
    r.Read("isOn", on);
    c.SetIsOnWithoutNotify(on);
    r.ReadRef("graphic", c.graphic);
    // SetGroup is a method, so the reference is delivered to a callback instead of being written
    // to a field. The callback holds a Ref and looks the toggle up when it runs; a captured
    // pointer or reference to c could dangle if the toggle were gone by then.
    Ref<Toggle> self(&c);
    r.ReadRef<ToggleGroup>("group", [self](ToggleGroup* group) {
      if (Toggle* toggle = self.Get()) toggle->SetGroup(group);
    });
  });
  registry.Register<ToggleGroup>("ToggleGroup",
                                 [](ToggleGroup& c, TemplateReader& r) { r.Read("allowSwitchOff", c.allowSwitchOff); });
  registry.Register<Slider>("Slider", [](Slider& c, TemplateReader& r) {
    ReadSelectable(c, r);
    r.ReadRef("fillRect", c.fillRect);
    r.ReadRef("handleRect", c.handleRect);
    r.ReadEnum("direction", c.direction,
               {{"LeftToRight", Slider::Direction::LeftToRight},
                {"RightToLeft", Slider::Direction::RightToLeft},
                {"BottomToTop", Slider::Direction::BottomToTop},
                {"TopToBottom", Slider::Direction::TopToBottom}});
    r.Read("wholeNumbers", c.wholeNumbers);
    // The locals start from the slider's present values, so whatever Read leaves untouched is
    // written back unchanged. The range is set before the value, so that the value meets the
    // template's bounds: with 0, 100 and 50 the calls are SetRange(0, 100) and then
    // SetValueWithoutNotify(50).
    float low = c.minValue(), high = c.maxValue(), value = c.value();
    r.Read("minValue", low);
    r.Read("maxValue", high);
    r.Read("value", value);
    c.SetRange(low, high);
    c.SetValueWithoutNotify(value);
  });
  registry.Register<ScrollRect>("ScrollRect", [](ScrollRect& c, TemplateReader& r) {
    r.ReadRef("content", c.content);
    r.ReadRef("viewport", c.viewport);
    r.Read("horizontal", c.horizontal);
    r.Read("vertical", c.vertical);
    r.Read("scrollSensitivity", c.scrollSensitivity);
  });
  registry.Register<InputField>("InputField", [](InputField& c, TemplateReader& r) {
    ReadSelectable(c, r);
    r.ReadRef("textComponent", c.textComponent);
    r.ReadRef("placeholder", c.placeholder);
    r.ReadEnum("lineType", c.lineType,
               {{"SingleLine", InputField::LineType::SingleLine},
                {"MultiLineSubmit", InputField::LineType::MultiLineSubmit},
                {"MultiLineNewline", InputField::LineType::MultiLineNewline}});
    r.ReadEnum(
        "contentType", c.contentType,
        {{"Standard", InputField::ContentType::Standard}, {"IntegerNumber", InputField::ContentType::IntegerNumber}});
    r.Read("characterLimit", c.characterLimit);
    // The text is set last, when the line type, content type and character limit from the template
    // are already in place. The setter is called even if the template has no "text".
    std::string text;
    r.Read("text", text);
    c.SetTextWithoutNotify(text);
  });
  registry.Register<Dropdown>("Dropdown", [](Dropdown& c, TemplateReader& r) {
    ReadSelectable(c, r);
    r.ReadRef("captionText", c.captionText);
    r.Read("itemHeight", c.itemHeight);
    r.Read("listColor", c.listColor);
    // The options go in before the value, so the selection is made with the template's entries
    // already in the list.
    std::vector<std::string> options;
    r.Read("options", options);
    c.AddOptions(options);
    int value = 0;
    r.Read("value", value);
    c.SetValueWithoutNotify(value);
  });
  registry.Register<VerticalLayoutGroup>("VerticalLayoutGroup",
                                         [](VerticalLayoutGroup& c, TemplateReader& r) { ReadLinearGroup(c, r); });
  registry.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup",
                                           [](HorizontalLayoutGroup& c, TemplateReader& r) { ReadLinearGroup(c, r); });
  // Builds on ReadLayoutGroup and not on ReadLinearGroup, since the grid sizes its children by
  // cellSize and has no childControl flags to read.
  registry.Register<GridLayoutGroup>("GridLayoutGroup", [](GridLayoutGroup& c, TemplateReader& r) {
    ReadLayoutGroup(c, r);
    r.Read("cellSize", c.cellSize);
    r.Read("spacing", c.spacing);
    r.ReadEnum("constraint", c.constraint,
               {{"Flexible", GridLayoutGroup::Constraint::Flexible},
                {"FixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount},
                {"FixedRowCount", GridLayoutGroup::Constraint::FixedRowCount}});
    r.Read("constraintCount", c.constraintCount);
  });
  registry.Register<ContentSizeFitter>("ContentSizeFitter", [](ContentSizeFitter& c, TemplateReader& r) {
    // One table for both axes. The list only refers to an array that lives as long as this local,
    // so it must not be kept beyond the lambda.
    std::initializer_list<std::pair<std::string_view, ContentSizeFitter::FitMode>> fits = {
        {"Unconstrained", ContentSizeFitter::FitMode::Unconstrained},
        {"MinSize", ContentSizeFitter::FitMode::MinSize},
        {"PreferredSize", ContentSizeFitter::FitMode::PreferredSize}};
    r.ReadEnum("horizontalFit", c.horizontalFit, fits);
    r.ReadEnum("verticalFit", c.verticalFit, fits);
  });
  // Registered with a factory alone, so ReaderOf finds no reader for it and returns null.
  registry.Register<EventTrigger>("EventTrigger");
}

}  // namespace engine
