// The platform side of the game-service bridge: it takes calls by method name ("Init", "Login",
// "Logout", "Save", "Load") and answers later by named messages on the scene object "CallBack".
// One bridge object is installed per run; without one, bridge calls have no effect.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct BridgeBytes {
  std::string bytes;
};
using BridgeArg = std::variant<std::string, BridgeBytes>;

struct GameCenterPlayer {
  std::string name;
  std::string id;
  bool underage = false;
};

class GameServiceBridge {
 public:
  virtual ~GameServiceBridge() = default;
  virtual void Call(const std::string& method, const std::vector<BridgeArg>& args) = 0;
  // The game centre's sign-in of the local player; nothing where the platform has none.
  virtual std::optional<GameCenterPlayer> AuthenticateLocalPlayer() { return std::nullopt; }

  // The installed bridge object, or null.
  static GameServiceBridge* instance();
  // Replaces the bridge object; null removes it (tests).
  static void Install(std::unique_ptr<GameServiceBridge> bridge);
};
