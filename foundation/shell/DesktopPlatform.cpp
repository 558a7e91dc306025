// The desktop platform step.
#include "foundation/shell/DesktopPlatform.h"

#include "engine/Engine.h"
#include "foundation/shell/AliyunOss.h"
#include "foundation/shell/DesktopGameService.h"
#include "foundation/shell/Sdk.h"

// Ties the launcher's two start-up steps to the running engine's persistent folder and scene.
void DesktopPlatform::InitObjectStore() { AliyunOss::Init(engine::Engine::Get().folders().persistent); }

// A bridge or component already in place is kept, so a second run adds neither again. Without a
// "CallBack" object the component is passed over and Init still runs.
void DesktopPlatform::InitGameService() {
  engine::Engine& running = engine::Engine::Get();
  if (!GameServiceBridge::instance())
    GameServiceBridge::Install(std::make_unique<DesktopGameService>(running.folders().persistent, textOf_));
  if (engine::GameObject* callBack = running.scene().Find("CallBack"); callBack && !callBack->GetComponent<GoogleSdk>())
    callBack->AddComponent<GoogleSdk>();
  Sdk::Instance().Init();
}
