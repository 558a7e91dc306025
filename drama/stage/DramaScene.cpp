// The story scene: builds and closes the story stage.
#include "drama/stage/DramaScene.h"

void DramaScene::InitWithSaveFile(const std::string&) {}
void DramaScene::Close() {}
