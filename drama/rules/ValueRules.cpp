// The drama's arithmetic and comparisons.
#include "drama/rules/ValueRules.h"

float ValueComputerWithValue1(int value1, kLogicalSymbolType symbol, int value2) { return 0.0f; }

int ValueComputerToInt(int value1, kLogicalSymbolType symbol, int value2) { return 0; }

bool CompareWithSymbol(int quantity, int symbol, int value) { return false; }
