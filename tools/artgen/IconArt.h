// Icons and marks: items and strategies with their number drawn on them, range diagrams,
// weather icons, battle marks and objects, gates, masks and the small UI signs.
#pragma once
#include "tools/artgen/Canvas.h"
#include "tools/artgen/Recipe.h"
#include "tools/artgen/TextPainter.h"

namespace artgen {

constexpr int kIconSize = 64;

enum class ItemShape { Sword, Spear, Bow, Armour, Shield, Potion, Scroll, Ring, Pouch, Book };
// The picture of an item icon: what its item is, or, for an icon no item names, one by number, so
// neighbouring numbers look different.
ItemShape ItemIconShape(int number, const ItemLook* look);
Canvas DrawItemIcon(TextPainter& text, int number, const ItemLook* look = nullptr);
Canvas DrawEmptySlot();
Canvas DrawMagicIcon(TextPainter& text, int number);
// Attack reach (`MarkType` 0..15) and affected area (`MarkEffectType` 0..4) diagrams.
Canvas DrawHitArea(TextPainter& text, int code);
Canvas DrawEffArea(TextPainter& text, int code);
// 0 sunny, 1 cloudy, 2 rain, 3 storm, 4 snow.
Canvas DrawWeatherIcon(int weather);
// "Image/Mark/Mark<n>": bar fills, task marks, fire, boats, burning boats, poison.
Canvas DrawMark(int number);
bool IsMarkNumber(int number);
Canvas DrawGate(int index);
// The unit masks: "Mask" (water, snow) hides the feet, "Mask1" (forest) a little less.
Canvas DrawUnitMask(bool forest);

}  // namespace artgen
