// The battle weather on the map: the draw through the gameplay stream over the hub's table, and
// what each weather shows (effect under the camera, HUD icon, log).
#include "battle/Weather.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Log.h"
#include "engine/Random.h"
#include "foundation/data/DataCache.h"
#include "tests/battle/TurnFixture.h"
#include "tests/fixtures/DemoContent.h"

namespace {

class WeatherTest : public TurnFixture {
 protected:
  void SetUp() override {
    TurnFixture::SetUp();
    DataCache::BuildNextWith(DemoContentText);
    auto draws = std::make_unique<engine::ScriptedRandom>();
    random = draws.get();
    engine::Engine::Get().SetRandom(std::move(draws));
    auto cosmetic = std::make_unique<engine::ScriptedRandom>();
    cosmeticRandom = cosmetic.get();
    engine::Engine::Get().SetCosmeticRandom(std::move(cosmetic));
    engine::GameObject* camera = engine::CreateGameObject("Main Camera effects");
    for (engine::GameObject** effect : {&map->rainHeavy, &map->rainLight, &map->snowLight}) {
      *effect = engine::CreateGameObject("effect", &camera->transform());
      (*effect)->SetActive(false);
    }
  }
  std::string ShownEffects() const {
    std::string shown;
    if (map->rainHeavy->activeSelf()) shown += "heavy ";
    if (map->rainLight->activeSelf()) shown += "light ";
    if (map->snowLight->activeSelf()) shown += "snow ";
    return shown;
  }

  engine::ScriptedRandom* random = nullptr;
  engine::ScriptedRandom* cosmeticRandom = nullptr;
};

TEST_F(WeatherTest, ABattleStartsWithADrawFromSunny) {
  random->PushInt(3);
  Weather weather(WeatherConfigTagCommon);
  EXPECT_EQ(weather.weatherTag, WeatherConfigTagCommon);
  EXPECT_EQ(weather.weather, WeatherTypeCloud);
  EXPECT_EQ(random->Draws(), 1);
  EXPECT_EQ(cosmeticRandom->Draws(), 0);
}

TEST_F(WeatherTest, EachPlayerTurnDrawsOnceFromTheGameplayStreamOverTheHubsTable) {
  random->PushInt(0);  // from sunny, r 0: row 5, sunny again under tag 0
  Weather weather(WeatherConfigTagCommon);
  ASSERT_EQ(weather.weather, WeatherTypeSun);
  hud.weatherSprites.clear();

  struct Step {
    int draw;
    bool changed;
    int weather;
  };
  // Sun r 2 → Cloud; Cloud r 2 stays; Cloud r 3 → Rain; Rain r 0 → Cloud.
  for (Step step : {Step{2, true, WeatherTypeCloud}, Step{2, false, WeatherTypeCloud}, Step{3, true, WeatherTypeRain},
                    Step{0, true, WeatherTypeCloud}}) {
    SCOPED_TRACE("r " + std::to_string(step.draw));
    random->PushInt(step.draw);
    size_t spritesBefore = hud.weatherSprites.size();
    EXPECT_EQ(weather.UpdateWeather(), step.changed);
    EXPECT_EQ(weather.weather, step.weather);
    EXPECT_EQ(hud.weatherSprites.size(), spritesBefore + (step.changed ? 1 : 0));
  }
  EXPECT_EQ(random->Draws(), 5);
  EXPECT_EQ(cosmeticRandom->Draws(), 0);
}

TEST_F(WeatherTest, AWeatherOrTagOutsideTheTableChangesNothing) {
  random->PushInt(0);
  Weather weather(WeatherConfigTagCommon);
  weather.weather = 9;
  random->PushInt(6);
  EXPECT_FALSE(weather.UpdateWeather());
  EXPECT_EQ(weather.weather, 9);

  random->PushInt(6);
  Weather badTag(7);
  EXPECT_EQ(badTag.weather, WeatherTypeSun);
  random->PushInt(6);
  EXPECT_FALSE(badTag.UpdateWeather());
  EXPECT_EQ(ShownEffects(), "");
}

TEST_F(WeatherTest, EachWeatherShowsItsEffectIconAndLogLine) {
  struct Look {
    int type;
    const char* effects;
    const char* icon;
    const char* logText;
  };
  const Look looks[] = {
      {WeatherTypeSun, "", "Image/UI/sunny", "Current Weather:Sun"},
      {WeatherTypeCloud, "", "Image/UI/cloudy", "Current Weather:Cloud"},
      {WeatherTypeRain, "light ", "Image/UI/rain", "Current Weather:Rain"},
      {WeatherTypeRainstorm, "heavy ", "Image/UI/storm", "Current Weather:Rainstorm"},
      {WeatherTypeSnow, "snow ", "Image/UI/snow", "Current Weather:Snow"},
  };
  Weather weather(WeatherConfigTagCommon);
  for (const Look& look : looks) {
    SCOPED_TRACE(look.logText);
    weather.SetCurrentWeather(WeatherTypeRainstorm);  // something shown before
    engine::LogCapture log;
    weather.SetCurrentWeather(look.type);
    EXPECT_EQ(weather.weather, look.type);
    EXPECT_EQ(ShownEffects(), look.effects);
    EXPECT_EQ(hud.weatherSprites.back(), look.icon);
    EXPECT_TRUE(log.Contains(look.logText));
  }
}

TEST_F(WeatherTest, NoneIsIgnoredAndAnUnknownWeatherClearsTheEffectsWithTheSunnyIcon) {
  Weather weather(WeatherConfigTagCommon);
  weather.SetCurrentWeather(WeatherTypeSnow);
  size_t sprites = hud.weatherSprites.size();

  weather.SetCurrentWeather(WeatherTypeNone);
  EXPECT_EQ(weather.weather, WeatherTypeSnow);
  EXPECT_EQ(ShownEffects(), "snow ");
  EXPECT_EQ(hud.weatherSprites.size(), sprites);

  engine::LogCapture log;
  weather.SetCurrentWeather(5);
  EXPECT_EQ(weather.weather, 5);
  EXPECT_EQ(ShownEffects(), "");
  EXPECT_EQ(hud.weatherSprites.back(), "Image/UI/sunny");
  EXPECT_FALSE(log.Contains("Current Weather"));
}

TEST_F(WeatherTest, AClosedHudGetsNoIcon) {
  hud.open = false;
  Weather weather(WeatherConfigTagCommon);
  weather.SetCurrentWeather(WeatherTypeRainstorm);
  EXPECT_TRUE(hud.weatherSprites.empty());
  EXPECT_EQ(ShownEffects(), "heavy ");
}

}  // namespace
