// Template names and properties of the kit's components.
#include "foundation/kit/KitComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/TemplateReader.h"
#include "foundation/kit/ExtendImage.h"
#include "foundation/kit/RadarMap.h"

void RegisterKitComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  registry.Register<RadarMap>("RadarMap", [](RadarMap& c, engine::TemplateReader& r) {
    r.Read("sideLength", c.sideLength);
    r.Read("scale", c.scale);
    r.Read("color", c.material);
  });
  registry.Register<ExtendUI::ExtendImage>("ExtendImage", [](ExtendUI::ExtendImage& c, engine::TemplateReader& r) {
    r.Read("slicedClipMode", c.m_SlicedClipMode);
    // Every image property reads as it does for a plain image.
    if (const auto* image = engine::ComponentRegistry::Instance().ReaderOf("Image")) (*image)(c, r);
  });
}
