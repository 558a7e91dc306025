// The story stage: background, figures and heads, the story and council dramas, the queues of
// scenes of the current story script, taps on figures and the stage's part of a story save.
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/Layer.h"
#include "drama/interpreter/DramaMessageControl.h"
#include "drama/stage/DramaHead.h"
#include "drama/stage/DramaObject.h"
#include "engine/BoxCollider2D.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "foundation/data/DramaRecords.h"
#include "foundation/kit/TouchHandle.h"

inline constexpr const char* kDramaLayerTemplate = "Prefab/dramalayer";
inline constexpr const char* kDramaObjectTemplate = "Prefab/dramaobject";
inline constexpr const char* kDramaHeadTemplate = "Prefab/DramaHead";

class DramaLayer : public Layer {
 public:
  bool isContinueDrama = false;
  engine::Ref<engine::SpriteRenderer> background;
  engine::Transform* objectRoot = nullptr;  // children of the stage: they go with it
  engine::Transform* headRoot = nullptr;
  std::vector<engine::Ref<DramaObject>> objects;  // in creation order
  std::vector<engine::Ref<DramaHead>> heads;      // in creation order
  engine::Ref<DramaMessageControl> dmcStory;
  engine::Ref<DramaMessageControl> curCouncilDrama;
  std::vector<std::vector<DramasData>> scenesWaiting;
  std::vector<std::vector<DramasData>> specialScenesWaiting;
  std::map<int, std::vector<DramasData>> councilDramas;
  bool isHasCouncil = false;
  std::string backgroundFileName;
  std::shared_ptr<RDramaData> nowRdramaData;
  bool isUpdate = false;
  TouchHandle touchHandle;
  engine::Ray ray;
  std::optional<engine::RaycastHit> hit;

  // Finds the template's children and binds the tap poller.
  void Awake() override;
  // Polls taps, then starts the next queued scene once the story drama has ended.
  void Update() override;

  // A fresh start of the current story index from its first scene.
  void Init();
  // The stage of a story save, in the menu state.
  void InitWithCouncilSave(const std::string& fileName);
  // Loads the script of the index into the queues and the council map; false (logged) when the
  // script is missing.
  bool InitBaseData(int rDramaId);
  void InitDramasTriggeredWith(const std::vector<CouncilData>& council);
  // A story-type drama on a new child object, already started.
  DramaMessageControl* CreatRDMC(const std::vector<DramasData>& data, const std::string& name);
  // Clears the scene (this stage included) and opens the next battle.
  void LoadNextScene();
  // The sortie screen's fight: the next special scene, or the battle.
  void ContinueStroy();
  // Ends the story drama where it stands and opens the story menu, with an autosave.
  void DisplayUI();
  // Destroys every figure and head.
  void ClearScene();
  // Destroys every head; figures stay.
  void ClearMap();
  void SetBackGround(const std::string& fileName);
  // The figure or head of a hero, made on first use; null (logged) for a hero without a roster
  // entry.
  DramaObject* DramaObjectWithUnitID(int num);
  DramaHead* HeadObjectWithUnitID(int num);
  // The stage's part of a story save.
  engine::Json DramaLayerDictionary() const;
  // The tap handler.
  void ToucheEnd();

 private:
  // Whether a story or council drama (or a branch of one) is running or paused under a branch.
  bool DramaRunning() const;
  // Starts the front scene of `queue` as the story drama.
  void StartScene(std::vector<std::vector<DramasData>>& queue);
  // The same for the special queue, with the story's texts loaded again first.
  void StartSpecialScene();
  // Nothing to play: logged, and the story menu shown so the player is never stuck.
  void ShowMenuInstead(const std::string& why);
  engine::GameObject* MakeChild(const std::string& templatePath, engine::Transform* parent);
};
