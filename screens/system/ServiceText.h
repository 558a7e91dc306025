// A text that came from outside (the game service's info, a backup's time) as the save screens
// show it inside their messages: short, and without markup.
#pragma once
#include <string>
#include <string_view>

inline constexpr size_t kMaxServiceTextChars = 60;

std::string ServiceText(std::string_view text);
