// Saves in a fresh data folder on a fixed wall clock, with the helpers that read and plant files.
#pragma once
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/Json.h"
#include "foundation/shell/DataKey.h"
#include "foundation/shell/SaveCodec.h"
#include "tests/fixtures/TempFolder.h"
#include "tests/foundation/data/RecordFixture.h"

class SaveFileTest : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    engine::Engine::Get().folders().persistent = folder.Path();
    engine::Engine::Get().SetWallClock(std::make_unique<engine::FixedWallClock>(1772874300));  // 03/07 09:05
    hub().languageDic["38"] = "序章";
  }

  std::string FileText(const std::string& name) {
    std::ifstream in(folder / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void WriteRaw(const std::string& name, const std::string& bytes) {
    std::ofstream out(folder / name, std::ios::binary);
    out << bytes;
  }
  // The deciphered save parsed; null (and a test failure) when it does not decipher.
  engine::Json ReadSave(const std::string& name) {
    auto text = SaveCodec::Decode(FileText(name), DataKey());
    EXPECT_TRUE(text.has_value());
    return text ? engine::Json::parse(*text) : engine::Json();
  }

  TempFolder folder;
};
