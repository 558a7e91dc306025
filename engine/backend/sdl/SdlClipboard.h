// The system clipboard through SDL (needs the video subsystem).
#pragma once
#include "engine/Platform.h"

namespace engine {

class SdlClipboard : public Clipboard {
 public:
  void SetText(const std::string& text) override;
  std::string GetText() override;
};

}  // namespace engine
