// The program's start-up for screen tests: the first scene on the built demo content (real
// templates, the generated skin, the demo tables), the drama components, and every screen class
// and screen hook through RegisterScreens, as app/main.cpp does. Time runs on the manual clock.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "drama/DramaComponents.h"
#include "foundation/ui/UIManager.h"
#include "screens/RegisterScreens.h"
#include "tests/battle/support/BattleProgram.h"

#ifdef WARBANNER_DEMO_RESOURCES

class ScreenFixture : public ::testing::Test, protected BattleProgram {
 protected:
  void SetUp() override {
    Start();
    RegisterDramaComponents();
    RegisterScreens();
  }
  void TearDown() override { Stop(); }

  static UIManager& Manager() { return UIManager::Instance(); }
  template <class T>
  static T* Open(const std::string& path, const UIArgs& args = {}) {
    return dynamic_cast<T*>(Manager().OpenUI(path, args));
  }
  template <class T>
  static T* OpenPop(const std::string& path, const UIArgs& args = {}) {
    return dynamic_cast<T*>(Manager().OpenPopUI(path, args));
  }
};

#endif
