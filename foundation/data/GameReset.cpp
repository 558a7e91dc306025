// The one test reset.
#include "foundation/data/GameReset.h"

#include "engine/FileIO.h"
#include "engine/Log.h"
#include "foundation/data/EquipmentUnit.h"
#include "foundation/kit/GameHooks.h"
#include "foundation/kit/Singleton.h"
#include "foundation/kit/TouchHandle.h"
#include "foundation/shell/AliyunOss.h"
#include "foundation/shell/DataKey.h"
#include "foundation/shell/GameLanch.h"
#include "foundation/shell/GameServiceBridge.h"
#include "foundation/shell/ResManager.h"

engine::Engine& ResetGameForTests() {
  GameHooks::Current() = {};
  engine::Engine::Get().Shutdown();
  Singletons::DropAll();

  // Shell: the launcher's display settings, the data key, the resource service's mode and
  // folders, the object store and the game-service bridge.
  GameLanch::ResetStatics();
  SetDataKeyOverride("");
  ResManager::isLoadAssetBundle = true;
  ResManager::mFileWriteBaseUrl.clear();
  ResManager::AssetbundleBaseURL.clear();
  AliyunOss::Reset();
  GameServiceBridge::Install(nullptr);
  // Kit and data: the touch handler's pointer test, the next equipment unit number.
  TouchHandle::SetPointerOverUITest(nullptr);
  EquipmentUnit::SetNextNumWithValue(0);
  // Engine: the log switch (the launcher turns it off) and the file-write test hook.
  engine::Log::Reset();
  engine::SetAtomicWriteHookForTests(nullptr);

  return engine::Engine::Reset();
}
