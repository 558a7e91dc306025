// The story stage: scene queues, council taps, figures and heads, and the story save's part.
#include "drama/stage/DramaLayer.h"

void DramaLayer::Awake() {}
void DramaLayer::Update() {}
void DramaLayer::Init() {}
void DramaLayer::InitWithCouncilSave(const std::string&) {}
bool DramaLayer::InitBaseData(int) { return false; }
void DramaLayer::InitDramasTriggeredWith(const std::vector<CouncilData>&) {}
DramaMessageControl* DramaLayer::CreatRDMC(const std::vector<DramasData>&, const std::string&) { return nullptr; }
void DramaLayer::LoadNextScene() {}
void DramaLayer::ContinueStroy() {}
void DramaLayer::DisplayUI() {}
void DramaLayer::ClearScene() {}
void DramaLayer::ClearMap() {}
void DramaLayer::SetBackGround(const std::string& fileName) { backgroundFileName = fileName; }
DramaObject* DramaLayer::DramaObjectWithUnitID(int) { return nullptr; }
DramaHead* DramaLayer::HeadObjectWithUnitID(int) { return nullptr; }
engine::Json DramaLayer::DramaLayerDictionary() const { return engine::Json::object(); }
void DramaLayer::ToucheEnd() {}
bool DramaLayer::DramaRunning() const { return false; }
void DramaLayer::StartScene(std::vector<std::vector<DramasData>>&) {}
void DramaLayer::ShowMenuInstead(const std::string&) {}
engine::GameObject* DramaLayer::MakeChild(const std::string&, engine::Transform*) { return nullptr; }
