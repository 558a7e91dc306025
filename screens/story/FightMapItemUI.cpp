// The deployment map's marker.
#include "screens/story/FightMapItemUI.h"

void FightMapItemUI::AutoGetComponents() { num = AcquireComponent<engine::Text>("num_txt"); }
