// A save's row fields cut out of its whole text without building the rest: a save holds the whole
// game, a row shows a few words of it, and the save screens read twenty slots at every opening.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace SaveRowSkim {

// The top-level members of a save that a row reads.
bool IsRowField(std::string_view key);

// Those members, in their order and with their repeats, as a small JSON object text; of an object
// "GameLayerDic" only its "Turns" members are kept. Read by the JSON library, it gives the row the
// whole text gives. Nothing when the skim cannot vouch for that: the text is no JSON object, is
// nested deeper than 256, or holds what the skim leaves to the library (escapes in the keys a row
// reads, surrogate escapes, exponents that overflow or underflow, numbers over 300 characters, a
// byte order mark). The caller then reads the whole text.
std::optional<std::string> RowFields(const std::string& text);

}  // namespace SaveRowSkim
