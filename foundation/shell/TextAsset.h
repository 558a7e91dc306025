// A text or byte asset as stored: the kind every archive and the built-in store can serve.
#pragma once
#include <string>

struct TextAsset {
  std::string text;  // the bytes unchanged; UTF-8 for texts
};
