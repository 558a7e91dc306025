// The drama's arithmetic: a value combined with another by a kLogicalSymbolType, and the
// comparisons of the tests. Plain functions of their inputs.
#pragma once
#include "foundation/data/RecordCodes.h"

// Plus, Minus and Muti (64-bit, saturated to int32), Divide in single precision (a zero divisor
// keeps value1, logged); any other symbol gives value2. Never infinite or NaN.
float ValueComputerWithValue1(int value1, kLogicalSymbolType symbol, int value2);
// The same in whole numbers: a quotient truncated toward zero, every result saturated to int32.
int ValueComputerToInt(int value1, kLogicalSymbolType symbol, int value2);
// quantity <symbol> value for the comparisons 4 to 8; any other symbol fails.
bool CompareWithSymbol(int quantity, int symbol, int value);
