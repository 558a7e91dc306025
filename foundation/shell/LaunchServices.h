// The services the launcher starts that live in later layers (audio facade, platform bridges, the
// UI framework). Each is a small interface whose implementation the program puts in GameHooks; a
// step whose service is not there is skipped with an info line.
#pragma once
#include <string>

namespace engine {
class Transform;
}

class LaunchAudio {
 public:
  virtual ~LaunchAudio() = default;
  // AudioEngine::InitAudioController, then AudioEngine::SetStartMusicVolum.
  virtual void InitAudioController() = 0;
  virtual void SetStartMusicVolum() = 0;
  // Music sources follow this transform (the main camera's).
  virtual void SetMusicParent(engine::Transform* parent) = 0;
};

class LaunchPlatform {
 public:
  virtual ~LaunchPlatform() = default;
  // AliyunOss::Init: the object-store client.
  virtual void InitObjectStore() = 0;
  // Sdk::Instance (binding the backend on "CallBack") and Sdk::Init.
  virtual void InitGameService() = 0;
};

// Opens a panel by its template path (UIManager::OpenUI with no arguments), and queues the short
// messages lower layers tell the player (UIManager::ShowMessage; none without the framework).
class PanelOpener {
 public:
  virtual ~PanelOpener() = default;
  virtual void OpenUI(const std::string& path) = 0;
  virtual void ShowMessage(const std::string&) {}
};
