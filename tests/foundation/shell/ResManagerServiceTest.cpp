// ResManager as the scene service: made on first use with the engine's folders.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/FileIO.h"
#include "foundation/data/GameReset.h"
#include "foundation/shell/CryptoHelper.h"
#include "foundation/shell/DataKey.h"
#include "foundation/shell/ResManager.h"
#include "foundation/shell/ResManagerAssetSource.h"
#include "tests/fixtures/TempFolder.h"

namespace {

// Checks ResManager as the one service of the scene: the first Instance() call makes it, later
// calls return the same one, and an asset source stops answering once it is destroyed. SetUp
// points the engine at temporary folders first, because the service takes them over when it is
// made.
class ResManagerService : public ::testing::Test {
 protected:
  void SetUp() override { ResetGameForTests().folders() = engine::Folders{temp_ / "persistent", temp_ / "builtin"}; }
  void TearDown() override { ResetGameForTests(); }
  TempFolder temp_;
};

}  // namespace

TEST_F(ResManagerService, FirstUseRecordsThePersistentFolderAtOnce) {
  ASSERT_TRUE(engine::WriteFileAtomic(temp_ / "persistent/AssetBundle/Data/ConfigDatajson",
                                      *CryptoHelper::AesEncrypt("{\"override\":1}", DataKey())));
  ResManager* res = ResManager::Instance();
  EXPECT_EQ(res->gameObject()->name(), "ResManager");
  // No frame runs between Instance() and this call, so the folders must be recorded while the
  // component is being made.
  EXPECT_EQ(res->LoadText("Data/ConfigData", "json"), "{\"override\":1}") << "no start step needed";
  EXPECT_EQ(ResManager::Instance(), res);
}

TEST_F(ResManagerService, SecondComponentLeavesTheFirstInCharge) {
  ResManager* first = ResManager::Instance();
  // The Ref turns false once its object is destroyed, which lets the test look at it safely
  // afterwards.
  engine::Ref<engine::GameObject> other(engine::CreateGameObject("Extra"));
  // A second ResManager takes its whole game object with it, not just the component.
  other->AddComponent<ResManager>();
  EXPECT_FALSE(other);
  EXPECT_EQ(ResManager::Instance(), first);
}

TEST_F(ResManagerService, EngineAssetSourceStopsServingWhenTheServiceIsGone) {
  ASSERT_TRUE(engine::WriteFileAtomic(temp_ / "builtin/prefab/ui/a.json", "{}"));
  ResManagerAssetSource source(ResManager::Instance());
  EXPECT_EQ(source.Read("Prefab/UI/A"), "{}");
  engine::Destroy(ResManager::Instance()->gameObject());
  // The file is still on disk, so the empty result comes from the service being gone.
  EXPECT_FALSE(source.Read("Prefab/UI/A"));
}
