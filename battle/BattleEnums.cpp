// Names of the battle's enumerations for logs.
#include "battle/BattleEnums.h"

const char* OwnerName(int owner) {
  switch (owner) {
    case OwnerPlayer: return "OwnerPlayer";
    case OwnerFriend: return "OwnerFriend";
    case OwnerEnemy: return "OwnerEnemy";
    default: return "OwnerNone";
  }
}
