// The launcher's platform step on the desktop: the object store from settings, and the game
// service through our own bridge (the desktop service on "CallBack").
#pragma once
#include <utility>

#include "foundation/shell/DesktopGameService.h"
#include "foundation/shell/LaunchServices.h"

class DesktopPlatform : public LaunchPlatform {
 public:
  // textOf says the desktop service's failures in the game's language.
  explicit DesktopPlatform(DesktopGameService::TextOf textOf = {}) : textOf_(std::move(textOf)) {}
  // AliyunOss::Init over the persistent folder.
  void InitObjectStore() override;
  // Installs the desktop service unless a bridge is installed, puts the backend component on
  // "CallBack" when it has none, then Sdk::Instance and Sdk::Init.
  void InitGameService() override;

 private:
  DesktopGameService::TextOf textOf_;
};
