// In-memory data texts for data-hub tests: a fresh engine and a hub that reads these texts.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "foundation/data/DataCache.h"
#include "foundation/data/GameReset.h"

// Texts by "url.format" ("Data/HeroData.json"); counts every read.
struct MemoryTexts {
  std::map<std::string, std::string> files;
  std::map<std::string, int> reads;

  void Set(const std::string& url, const std::string& text, const std::string& format = "json") {
    files[url + "." + format] = text;
  }
  int Reads(const std::string& url, const std::string& format = "json") const {
    auto found = reads.find(url + "." + format);
    return found == reads.end() ? 0 : found->second;
  }
  DataCache::TextLoader Loader() {
    return [this](const std::string& url, const std::string& format) -> std::optional<std::string> {
      std::string name = url + "." + format;
      ++reads[name];
      auto found = files.find(name);
      if (found == files.end()) return std::nullopt;
      return found->second;
    };
  }
};

class DataHubTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameForTests();
    built_ = false;
    texts = std::make_shared<MemoryTexts>();
    // Empty language tables and configuration keep unrelated tests free of missing-file errors.
    texts->Set("Data/Language_zh", "{}");
    texts->Set("Data/Language_zhtw", "{}");
    texts->Set("Data/ConfigData", "[]");
  }
  void TearDown() override { ResetGameForTests(); }

  // The singleton hub, built now over the texts set so far.
  DataCache& Hub() {
    if (!built_) {
      DataCache::BuildNextWith(texts->Loader());
      built_ = true;
    }
    return DataCache::GetInstance();
  }

  std::shared_ptr<MemoryTexts> texts;

 private:
  bool built_ = false;
};
