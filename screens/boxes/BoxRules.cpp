// The boxes' small rules.
#include "screens/boxes/BoxRules.h"

#include <limits>

#include "battle/MessageBoxType.h"

namespace {

// Works out what the boxes show from plain values. A dialogue text has its written breaks made
// real, is cut into lines and then grouped into pages; the other functions map a flag, a number or
// a kind to one result and keep no state.
std::string WithRealBreaks(std::string text) {
  for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) text.replace(at, 2, "\n");
  return text;
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', start)) {
    lines.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  lines.push_back(text.substr(start));
  return lines;
}

}  // namespace

std::vector<std::string> DialogPages(const std::string& text) {
  std::vector<std::string> lines = SplitLines(WithRealBreaks(text));
  // SplitLines returns at least one entry, so back() is valid here; "a\n" splits into "a" and "",
  // and that empty tail goes.
  if (lines.back().empty()) lines.pop_back();
  if (lines.empty()) return {""};
  std::vector<std::string> pages;
  for (size_t first = 0; first < lines.size(); first += kDialogLinesPerPage) {
    std::string page;
    size_t end = first + kDialogLinesPerPage;
    bool full = end <= lines.size();
    if (!full) end = lines.size();
    for (size_t k = first; k < end; ++k) {
      page += lines[k];
      // Five lines give "1\n2\n3" and "4\n5\n".
      if (k + 1 < end || !full) page += '\n';
    }
    pages.push_back(std::move(page));
  }
  return pages;
}

float DialogBoxY(bool low, bool fixDialog) { return low || fixDialog ? kDialogLowY : kDialogHighY; }

int ChapterTextNumber(int chapterNum) {
  constexpr int kFirstChapterText = 230;
  // Tested before adding, because signed overflow is undefined.
  if (chapterNum > std::numeric_limits<int>::max() - kFirstChapterText) return kFirstChapterText;
  return kFirstChapterText + chapterNum;
}

MessageBoxLook MessageBoxLookOf(int kind) {
  if (kind == kMessageBoxTypeMassWord) return MessageBoxLook::Narration;
  if (kind == kMessageBoxTypeMapMsg) return MessageBoxLook::Map;
  return MessageBoxLook::Normal;
}
