// Story-scene instructions: the stage's figures, heads, backgrounds, sortie limits and menus.
#include "drama/instructions/StoryInstructions.h"

#include "drama/interpreter/DramaMessageControl.h"

bool LoadStoryInstruct(DramaMessageControl& dmc, const DramasData& dramasData) {
  (void)dmc;
  (void)dramasData;
  return false;
}
