// What the boxes show that needs working out: the dialogue's pages and place, the chapter's text
// number and which of the message box's backgrounds a kind uses.
#pragma once
#include <string>
#include <vector>

// Lines per page of the dialogue box.
inline constexpr int kDialogLinesPerPage = 3;
// The box's vertical place in canvas units: low, or high out of the speaker's way.
inline constexpr float kDialogLowY = -260;
inline constexpr float kDialogHighY = 260;

// The pages of a text: "\n" written as two characters counts as a line break; one trailing break
// is dropped; full pages are three lines joined by breaks, a shorter last page ends with a break.
// A text without any line is one empty page, so the box always has something to close on.
std::vector<std::string> DialogPages(const std::string& text);

// Low when the opener asks for it or the player fixed the box low in the settings.
float DialogBoxY(bool low, bool fixDialog);

// The language text of chapter `chapterNum`: 230 + the number (a number that would overflow reads
// as chapter 0).
int ChapterTextNumber(int chapterNum);

// The message box's three looks.
enum class MessageBoxLook { Normal, Narration, Map };
MessageBoxLook MessageBoxLookOf(int kind);
