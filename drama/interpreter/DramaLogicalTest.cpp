// The trigger tester.
#include "drama/interpreter/DramaLogicalTest.h"

#include "drama/interpreter/DramaLogicalTestUnit.h"

void DramaLogicalTest::SetData(const SDramaData& sDramaData) {}

bool DramaLogicalTest::BeginTestCondition(TestType testType, int checkIndex) { return false; }

bool DramaLogicalTest::TestCondition(TestType testType) { return false; }

void DramaLogicalTest::Update() {}
