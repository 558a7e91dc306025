// The story scene: builds the story stage for the loading screen and closes it again.
#pragma once
#include <string>

#include "drama/stage/DramaLayer.h"
#include "engine/Object.h"
#include "foundation/kit/Singleton.h"

class DramaScene : public Singleton<DramaScene> {
 public:
  engine::Ref<DramaLayer> layer;  // null while no story scene exists

  // An empty name starts the current story index afresh; a save file name restores its stage.
  void InitWithSaveFile(const std::string& fileName);
  // Destroys the stage.
  void Close();

 private:
  friend class Singleton<DramaScene>;
  DramaScene() = default;
};
