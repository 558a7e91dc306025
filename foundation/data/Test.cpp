// Test scene component.
#include "foundation/data/Test.h"

#include "foundation/data/DataCache.h"

void Test::Start() { DataCache::GetInstance().AddBaseDatas(); }
