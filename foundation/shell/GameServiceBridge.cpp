// The installed game-service bridge object.
#include "foundation/shell/GameServiceBridge.h"

namespace {

// Holds the one installed bridge in a function-local static, created on first use; installing
// another destroys the previous one.
std::unique_ptr<GameServiceBridge>& Installed() {
  static std::unique_ptr<GameServiceBridge> bridge;
  return bridge;
}

}  // namespace

GameServiceBridge* GameServiceBridge::instance() { return Installed().get(); }

void GameServiceBridge::Install(std::unique_ptr<GameServiceBridge> bridge) { Installed() = std::move(bridge); }
