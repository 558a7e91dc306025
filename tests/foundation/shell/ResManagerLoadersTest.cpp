// The resource service's smaller loaders: XML texts, built-in resources and pictures from the web.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "LocalHttpServer.h"
#include "engine/Engine.h"
#include "engine/FileIO.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "foundation/data/GameReset.h"
#include "foundation/shell/ResManager.h"
#include "foundation/shell/TextAsset.h"
#include "tests/fixtures/TempFolder.h"

namespace {

// The signature and header of a PNG picture; enough for the picture checks.
std::string PngBytes(int width, int height, size_t size = 64) {
  // The length 16 is passed because the literal contains zero bytes, at which the string would
  // otherwise end.
  std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  // Width and height follow as four bytes each, highest first: 64 becomes 0, 0, 0, 64.
  for (int value : {width, height})
    for (int shift : {24, 16, 8, 0}) bytes += static_cast<char>((value >> shift) & 0xFF);
  // Pads with zeros to the wanted size; the max keeps a small size from cutting off the 24 bytes
  // of header.
  bytes.resize(std::max(size, bytes.size()), '\0');
  return bytes;
}

// These tests use the shared ResManager::Instance() and not one of their own, because fetching a
// picture needs the engine to run frames.
class ResManagerLoaders : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must come before the first Instance() call, since the manager is made then with the folders
    // the engine has.
    ResetGameForTests().folders() = engine::Folders{temp_ / "persistent", temp_ / "builtin"};
    std::filesystem::create_directories(temp_ / "builtin");
  }
  void TearDown() override { ResetGameForTests(); }

  void Put(const std::filesystem::path& file, const std::string& bytes) {
    ASSERT_TRUE(engine::WriteFileAtomic(file, bytes));
  }
  // Runs the fetch frame by frame until it ends (bounded).
  void Fetch(const std::string& url, engine::Image* image, int width, int height) {
    ResManager* res = ResManager::Instance();
    auto routine = engine::StartRoutine(res, res->LoadImageFromUrl(url, image, width, height));
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Each RunFrame moves the routine on, and the short sleep leaves time for the transfer. After
    // ten seconds the loop gives up, so a fetch that hangs fails the check below and does not
    // block the test run.
    while (routine.IsRunning() && std::chrono::steady_clock::now() < deadline) {
      engine::Engine::Get().RunFrame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(routine.IsRunning());
  }

  TempFolder temp_;
};

TEST_F(ResManagerLoaders, LoadXmlDataPrefersThePersistentFile) {
  Put(temp_ / "builtin/Data/Rules.xml", "<rules built-in/>");
  ResManager* res = ResManager::Instance();
  engine::LogCapture log;
  // XML texts are stored plain, unlike the JSON data texts, and come back byte for byte.
  EXPECT_EQ(res->LoadXmlData("Data/Rules"), "<rules built-in/>");
  EXPECT_TRUE(log.Contains("LoadResources : Data/Rules"));

  Put(temp_ / "persistent/AssetBundle/Data/Rules.xml", "<rules downloaded=\"是\"/>");
  // The override is found under its dotted name, and at once, although the built-in text was
  // already served for this path.
  EXPECT_EQ(res->LoadXmlData("Data/Rules"), "<rules downloaded=\"是\"/>");

  engine::LogCapture missing;
  // A missing XML text gives an empty string, so the log is what tells it from an empty file.
  EXPECT_EQ(res->LoadXmlData("Data/None"), "");
  EXPECT_TRUE(missing.Contains("Data/None"));
}

TEST_F(ResManagerLoaders, LoadFromResourcesReadsTheBuiltInStoreOnly) {
  Put(temp_ / "builtin/Text/Note.txt", "built-in");
  // An archive override of the same path is not consulted.
  Put(temp_ / "persistent/AssetBundle/text.note", "not an archive");
  // The request carries no extension; the built-in store matches Note.txt to it.
  auto note = ResManager::Instance()->LoadFromResources<TextAsset>("Text/Note");
  ASSERT_TRUE(note);
  EXPECT_EQ(note->text, "built-in");
  EXPECT_FALSE(ResManager::Instance()->LoadFromResources<TextAsset>("Text/Other"));
}

TEST_F(ResManagerLoaders, PictureFromTheWebBecomesTheImagesSprite) {
  std::string picture = PngBytes(64, 32);
  // The handler uses `picture` by reference, so the string is declared before the server and
  // outlives it. The page answers 200 with something that is no picture, and the huge one has a
  // good PNG header but is one byte over the cap, so each is refused for a single reason.
  LocalHttpServer server([&](const LocalHttpServer::Request& request) {
    if (request.path == "/pic.png") return LocalHttpServer::Response{200, {}, picture, true, false};
    if (request.path == "/page") return LocalHttpServer::Response{200, {}, "<html>no picture</html>", true, false};
    if (request.path == "/huge.png")
      return LocalHttpServer::Response{200, {}, PngBytes(8, 8, ResManager::kWebImageMaxBytes + 1), true, false};
    return LocalHttpServer::Response{404, {}, "missing", true, false};
  });
  auto* image = engine::CreateGameObject("Picture")->AddComponent<engine::Image>();

  Fetch(server.Url("/pic.png"), image, 40, 30);
  ASSERT_TRUE(image->sprite);
  // The region is the size passed to the fetch, 40 by 30, and not the picture's own 64 by 32.
  EXPECT_EQ(image->sprite->region, (engine::Rect{0, 0, 40, 30}));
  EXPECT_EQ(image->sprite->pivot, (engine::Vec2{0, 0}));
  // The renderer reads the picture through the engine's assets.
  EXPECT_EQ(ResManager::Instance()->LoadBytes(image->sprite->texture), picture);

  // Kept to compare pointers: after each failed fetch the image must still hold this very sprite.
  auto shown = image->sprite;
  for (const char* path : {"/missing.png", "/page", "/huge.png"}) {
    SCOPED_TRACE(path);
    engine::LogCapture log;
    Fetch(server.Url(path), image, 10, 10);
    EXPECT_EQ(image->sprite, shown);
    EXPECT_TRUE(log.Contains("LoadImageFromUrl " + server.Url(path))) << log.All();
  }

  // A second fetch of the address replaces the first picture.
  std::string oldPath = shown->texture;
  // The new picture gets a texture path of its own, and the old path stops loading, so repeated
  // fetches do not pile up pictures.
  Fetch(server.Url("/pic.png"), image, 64, 32);
  EXPECT_NE(image->sprite->texture, oldPath);
  EXPECT_FALSE(ResManager::Instance()->LoadBytes(oldPath));
}

TEST_F(ResManagerLoaders, ImageDestroyedDuringTheFetchIsLeftAlone) {
  LocalHttpServer server([](const auto&) { return LocalHttpServer::Response{200, {}, PngBytes(4, 4), true, false}; });
  auto* image = engine::CreateGameObject("Picture")->AddComponent<engine::Image>();
  engine::Destroy(image->gameObject());
  // There is no check here beyond the one in Fetch, that the routine comes to an end with its
  // image gone.
  Fetch(server.Url("/pic.png"), image, 4, 4);
}

}  // namespace
