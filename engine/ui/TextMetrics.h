// How wide characters are and how tall lines are: the SDL backend fills this from the font it
// draws with; headless runs use fixed proportions (wide characters one em, others half an em).
#pragma once

namespace engine {

class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  virtual float Advance(char32_t c, float size, bool bold, bool italic) const = 0;
  virtual float LineHeight(float size) const = 0;
};

class HeadlessTextMetrics : public TextMetrics {
 public:
  float Advance(char32_t c, float size, bool bold, bool italic) const override;
  float LineHeight(float size) const override { return size * 1.25f; }
};

}  // namespace engine
