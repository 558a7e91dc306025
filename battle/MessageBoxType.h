// The kinds of message box the battle and the dramas open; the box picks its look by kind.
#pragma once

enum kMessageBoxType {
  kMessageBoxTypeMagicName = 0,
  kMessageBoxTypeHeroLvUp = 1,
  kMessageBoxTypeEquipLvUp = 2,
  kMessageBoxTypeMassWord = 3,
  kMessageBoxTypeMapMsg = 4,
};
