// Stateless helpers every screen uses: numbered texts from the language table, rich-text markup
// and colour codes, number formats, and a few scene utilities.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {
class Camera;
class Component;
class Image;
class SpriteRenderer;
class Transform;
struct Sprite;
}  // namespace engine

class UITools {
 public:
  // ---- Texts ----
  // The entry of the current language table, "\n" (backslash, n) turned into a line break; the
  // number itself when there is no entry.
  static std::string GetText(int key);
  // The entry used as a composite format: "{0}", "{1}", … take the arguments in order.
  static std::string GetText(int key, const std::vector<std::string>& strList);
  static std::string GetQualityStr(int quality) { return GetText(quality + 1000399); }
  // Composite formatting over texts: "{n}", "{n,width}" (right-aligned; "{n,-width}" left) and
  // "{n:format}", whose format string a text ignores. An item whose argument is missing, a
  // malformed item or a lone brace stays as written (a slip in a language table never breaks a
  // screen). "{{" and "}}" are literal braces.
  static std::string FormatText(const std::string& format, const std::vector<std::string>& args);

  // ---- Markup ----
  static std::string SetItalic(const std::string& str) { return "<i>" + str + "</i>"; }
  static std::string SetBold(const std::string& str) { return "<b>" + str + "</b>"; }
  static std::string SetUnderline(const std::string& str) { return "<u>" + str + "</u>"; }
  static std::string SetSize(const std::string& str, int fontSize);
  static std::string SetColor(const std::string& str, const std::string& color);
  static std::string SetColor(const std::string& str1, const std::string& color1, const std::string& str2,
                              const std::string& color2);
  static std::string SetColor(const std::string& str, engine::Color color);
  // 0xRRGGBB; each byte is divided by 256, so 0xFFFFFF writes "#FEFEFE".
  static std::string SetColor(const std::string& str, int rgb);
  static engine::Color GetColor(int rgb);
  static std::string ConvertToHex(engine::Color color);

  static std::string SetRed(const std::string& str);
  static std::string SetGreen(const std::string& str);
  static std::string SetBlue(const std::string& str);
  static std::string SetCyan(const std::string& str);
  static std::string SetClear(const std::string& str);
  static std::string SetMagenta(const std::string& str);
  static std::string SetYellow(const std::string& str);
  static std::string SetBlack(const std::string& str);
  static std::string SetWhite(const std::string& str);
  static std::string SetGrey(const std::string& str);
  static std::string SetGray(const std::string& str) { return SetGrey(str); }
  static std::string SetPurple(const std::string& str) { return SetColor(str, std::string("#9F5F9F")); }
  static std::string SetOrange(const std::string& str) { return SetColor(str, std::string("#FF7F00")); }

  static std::string GetQualityColor(const std::string& str, int quality);
  static std::string GetPlayerTitleColor(const std::string& str, int quality);
  static engine::Color GetForceColor(int force);
  static std::string GetItemQualityBack(int quality);

  // ---- Numbers ----
  // K / M / B, or the Chinese ten-thousand and hundred-million units (texts 1001081, 1001082).
  static std::string NumToString(double param, bool isChinese);

  // ---- Sprites ----
  // Loaded through the game's assets and named after `path`; null (logged) when missing.
  static std::shared_ptr<engine::Sprite> GetSprite(const std::string& path);
  // Loads only when the target does not already show the sprite of `path`.
  static void SetIcon(engine::Image* img, const std::string& path);
  static void SetIcon(engine::SpriteRenderer* sprite, const std::string& path);
  // The label of a widget: an input field's "Placeholder", a toggle's "Label", a button's or an
  // image's "Text"; other widgets are left alone.
  static void SetLabelStr(engine::Component* t, const std::string& str);

  // ---- Scene ----
  // A world point seen by `camera` as a point in the local space of `rectTransform` (the panels'
  // "Normal" root when null); (9999, 9999), far off screen, without a camera or behind it.
  static engine::Vec2 WorldPointToUILocalPoint(engine::Camera* camera, engine::Vec3 point,
                                               engine::Transform* rectTransform = nullptr);
  // The part after the last "/" (the whole text without one): the class a template path names.
  static std::string CutUIType(const std::string& uiPath);
  // Sets the layer of the object and all its descendants; a layer outside 0..31 is logged and ignored.
  static void ChangeLayer(engine::Transform* trans, int targetLayer);
  static void CopyBuffer(const std::string& str);
};
