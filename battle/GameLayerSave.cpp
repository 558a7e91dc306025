// The battle map's part of a battle save, and the rebuild of a battle from it.
#include "battle/GameLayer.h"
#include "battle/Unit.h"

engine::Json GameLayer::GameLayerDictionary() const { return engine::Json::object(); }
bool GameLayer::InitWithSaveFile(const std::string&) { return false; }
