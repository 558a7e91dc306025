// Fixture for the story-scene instructions: the universal instructions' fixture plus stand-ins for
// the chapter card and the game-over screen under their paths.
#pragma once
#include <string>
#include <vector>

#include "drama/instructions/StoryInstructions.h"
#include "drama/script/InstructType.h"
#include "foundation/data/InfoComponent.h"
#include "tests/drama/instructions/InstructionFixture.h"

// Deriving from both lets one object be registered as a panel class and also serve where a
// ChapterCard is needed.
class StandInChapter : public StandInPanel, public ChapterCard {};

class StoryInstructionsFixture : public InstructionFixture {
 protected:
  void SetUp() override {
    // The base runs first, since the lines below add to the fixture it prepares.
    InstructionFixture::SetUp();
    UIManager::RegisterUIClass<StandInChapter>("ChapterUI");
    UIManager::RegisterUIClass<StandInPanel>("BattleEndUI");
    for (const char* path : {kChapterUIPath, kBattleEndUIPath}) assets->Add(path, PanelTemplate(path));
  }

  static std::shared_ptr<InfoComponent> Hero(int num) { return Data().UnitInfoWithNum(num); }
  // A null record becomes -1 instead of being skipped, so the numbers keep their positions and a
  // gap shows up in a comparison.
  static std::vector<int> HeroNumbers(const std::vector<std::shared_ptr<InfoComponent>>& records) {
    std::vector<int> numbers;
    for (const auto& record : records) numbers.push_back(record ? record->hero.num : -1);
    return numbers;
  }
  // Names stay in opening order with repeats kept, so comparing with a one-name list also proves
  // that nothing opened twice.
  std::vector<std::string> PanelsOpened() const {
    std::vector<std::string> panels;
    for (const PanelOpening& opening : PanelOpenings()) panels.push_back(opening.panel);
    return panels;
  }
};
