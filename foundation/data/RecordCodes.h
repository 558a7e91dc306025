// Codes a general's record understands: state changes from battle steps and scripts, the
// attributes a script may edit and the operations it applies.
#pragma once

// Each lowering code is its raising code plus 6: attack is 0 and 6, move 5 and 11.
// ChangeCharStateWith ignores Miss and None.
enum CharStateChange {
  CharStateChangeBuffAttack = 0,
  CharStateChangeBuffDefend = 1,
  CharStateChangeBuffErupt = 2,
  CharStateChangeBuffMorale = 3,
  CharStateChangeBuffAll = 4,
  CharStateChangeBuffMove = 5,
  CharStateChangeUnBuffAttack = 6,
  CharStateChangeUnBuffDefend = 7,
  CharStateChangeUnBuffErupt = 8,
  CharStateChangeUnBuffMorale = 9,
  CharStateChangeUnBuffAll = 10,
  CharStateChangeUnBuffMove = 11,
  CharStateChangeRecover = 12,
  CharStateChangeMiss = 13,
  CharStateChangePoison = 14,
  CharStateChangeChaos = 15,
  CharStateChangeStop = 16,
  CharStateChangeSilent = 17,
  CharStateChangeReAction = 18,
  CharStateChangeNone = 19,
};

// SetAttribute treats these in groups: 0 to 6 edit added parts, 7 and 8 the current HP and MP, 9
// goes through the level rules, and 10 to 15 change the hero's own values.
enum kAttributeType {
  kAttributeTypeAttack = 0,
  kAttributeTypeDefend = 1,
  kAttributeTypeWillpower = 2,
  kAttributeTypeErupt = 3,
  kAttributeTypeMoral = 4,
  kAttributeTypeMaxHP = 5,
  kAttributeTypeMaxMP = 6,
  kAttributeTypeCurHP = 7,
  kAttributeTypeCurMP = 8,
  kAttributeTypeLv = 9,
  kAttributeTypeForce = 10,
  kAttributeTypeCommand = 11,
  kAttributeTypeIntelligence = 12,
  kAttributeTypeAgile = 13,
  kAttributeTypeLuck = 14,
  kAttributeTypeHeadNum = 15,
};

// For stats with an added part, Plus and Minus apply to that part, while the other codes are
// computed on the total.
enum kLogicalSymbolType {
  kLogicalSymbolTypePlus = 0,
  kLogicalSymbolTypeMinus = 1,
  kLogicalSymbolTypeMuti = 2,
  kLogicalSymbolTypeDivide = 3,
  kLogicalSymbolTypeEqual = 4,
  kLogicalSymbolTypeGreater = 5,
  kLogicalSymbolTypeLess = 6,
  kLogicalSymbolTypeGreaterEqual = 7,
  kLogicalSymbolTypeLessEqual = 8,
};
