// The battle weather on a fresh battle: the draw through the gameplay stream over the hub's table,
// and what each weather shows (the effect under the camera, the HUD's icon, the log).
#include "battle/Weather.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Log.h"
#include "engine/Random.h"
#include "tests/battle/TurnFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

// Replaces both of the engine's random streams with scripted ones, so a test can name each weather
// draw and also show that the cosmetic stream was left alone. BuildWithWeather has to run before a
// test touches `map`, and further draws need their number pushed first.
class WeatherTest : public TurnFixture {
 protected:
  void SetUp() override {
    TurnFixture::SetUp();
    auto draws = std::make_unique<engine::ScriptedRandom>();
    // The engine takes over the stream in the next line, so the plain pointer is kept now for
    // pushing numbers later.
    random = draws.get();
    engine::Engine::Get().SetRandom(std::move(draws));
    auto cosmetic = std::make_unique<engine::ScriptedRandom>();
    cosmeticRandom = cosmetic.get();
    engine::Engine::Get().SetCosmeticRandom(std::move(cosmetic));
    // Icons reach `weatherSprites` only while the HUD is open; the closed case is tested at the
    // end.
    hud.open = true;
  }
  // Builds a battle under the weather tag whose first draw is `draw`.
  void BuildWithWeather(int tag, int draw) {
    ScriptBuilder script;
    // The tag travels in the script's global 1, from where the battle's weather takes it.
    script.PlaceName(1).Global(1, tag).Players({{.x = 3, .y = 10}}).Story(7).Story(8);
    // The battle draws its first weather while it is being built, so the number has to be waiting
    // before Build.
    random->PushInt(draw);
    Build(script);
    // ShownEffects reads the map and the three effects without checking them, so they are required
    // here.
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->rainHeavy, nullptr);
    ASSERT_NE(map->rainLight, nullptr);
    ASSERT_NE(map->snowLight, nullptr);
  }
  // Names the active effects in a fixed order, each followed by a space. Comparing the whole
  // string also proves that the other effects are hidden, and an empty string means that none is
  // shown.
  std::string ShownEffects() const {
    std::string shown;
    if (map->rainHeavy->activeSelf()) shown += "heavy ";
    if (map->rainLight->activeSelf()) shown += "light ";
    if (map->snowLight->activeSelf()) shown += "snow ";
    return shown;
  }

  // Borrowed from the engine, which owns both streams; they hold only until another stream is set
  // in their place.
  engine::ScriptedRandom* random = nullptr;
  engine::ScriptedRandom* cosmeticRandom = nullptr;
};

TEST_F(WeatherTest, ABattleStartsWithADrawFromSunnyUnderItsScriptsTag) {
  // From sunny, r 2 under the big snow tag gives snow, so the tag and the draw both show in the
  // result.
  BuildWithWeather(WeatherConfigTagBigSnow, 2);
  EXPECT_EQ(map->weather->weatherTag, WeatherConfigTagBigSnow);
  EXPECT_EQ(map->weather->weather, WeatherTypeSnow);
  EXPECT_EQ(ShownEffects(), "snow ");
  EXPECT_EQ(random->RemainingInts(), 0u);
  EXPECT_EQ(cosmeticRandom->Draws(), 0);
}

TEST_F(WeatherTest, EachDrawGoesThroughTheGameplayStreamOverTheHubsTable) {
  BuildWithWeather(WeatherConfigTagCommon, 0);  // sunny stays sunny
  Weather& weather = *map->weather;
  ASSERT_EQ(weather.weather, WeatherTypeSun);
  hud.weatherSprites.clear();
  // The build has already drawn, so the four steps are counted from here.
  int draws = random->Draws();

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
    // The icon is set again only on a change: the second step takes its number but adds no sprite.
    EXPECT_EQ(hud.weatherSprites.size(), spritesBefore + (step.changed ? 1 : 0));
  }
  EXPECT_EQ(random->Draws(), draws + 4);
  EXPECT_EQ(cosmeticRandom->Draws(), 0);
}

TEST_F(WeatherTest, AWeatherOrTagOutsideTheTableChangesNothing) {
  BuildWithWeather(WeatherConfigTagCommon, 0);
  Weather& weather = *map->weather;
  // Written straight into the field, so the weather is out of range without any look having been
  // applied.
  weather.weather = 9;
  random->PushInt(6);
  EXPECT_FALSE(weather.UpdateWeather());
  EXPECT_EQ(weather.weather, 9);

  // This weather draws once on construction and once in UpdateWeather, hence a number before each.
  random->PushInt(6);
  Weather badTag(7);
  EXPECT_EQ(badTag.weather, WeatherTypeSun);
  random->PushInt(6);
  EXPECT_FALSE(badTag.UpdateWeather());
  EXPECT_EQ(ShownEffects(), "");
}

TEST_F(WeatherTest, EachWeatherShowsItsEffectIconAndLogLine) {
  // What one weather must show; `effects` is written the way ShownEffects spells it, trailing
  // space included.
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
  BuildWithWeather(WeatherConfigTagCommon, 0);
  Weather& weather = *map->weather;
  for (const Look& look : looks) {
    SCOPED_TRACE(look.logText);
    weather.SetCurrentWeather(WeatherTypeRainstorm);  // something shown before
    // Capturing starts after the rainstorm was set, so the line found comes from the next call.
    // For the rainstorm row this also shows that setting the same weather again still logs it.
    engine::LogCapture log;
    weather.SetCurrentWeather(look.type);
    EXPECT_EQ(weather.weather, look.type);
    EXPECT_EQ(ShownEffects(), look.effects);
    EXPECT_EQ(hud.weatherSprites.back(), look.icon);
    EXPECT_TRUE(log.Contains(look.logText));
  }
}

TEST_F(WeatherTest, NoneIsIgnoredAndAnUnknownWeatherClearsTheEffectsWithTheSunnyIcon) {
  BuildWithWeather(WeatherConfigTagCommon, 0);
  Weather& weather = *map->weather;
  // Snow has an effect and an icon of its own, so a reaction to the ignored value would be
  // noticed.
  weather.SetCurrentWeather(WeatherTypeSnow);
  size_t sprites = hud.weatherSprites.size();

  weather.SetCurrentWeather(WeatherTypeNone);
  EXPECT_EQ(weather.weather, WeatherTypeSnow);
  EXPECT_EQ(ShownEffects(), "snow ");
  EXPECT_EQ(hud.weatherSprites.size(), sprites);

  engine::LogCapture log;
  // Unlike none, an unknown value is stored as it is; it clears the effects and falls back to the
  // sunny icon, but writes no weather line.
  weather.SetCurrentWeather(5);
  EXPECT_EQ(weather.weather, 5);
  EXPECT_EQ(ShownEffects(), "");
  EXPECT_EQ(hud.weatherSprites.back(), "Image/UI/sunny");
  EXPECT_FALSE(log.Contains("Current Weather"));
}

TEST_F(WeatherTest, AClosedHudGetsNoIcon) {
  BuildWithWeather(WeatherConfigTagCommon, 0);
  hud.open = false;
  hud.weatherSprites.clear();
  // The effects belong to the map, so they follow the weather even when no HUD is there to take
  // the icon.
  map->weather->SetCurrentWeather(WeatherTypeRainstorm);
  EXPECT_TRUE(hud.weatherSprites.empty());
  EXPECT_EQ(ShownEffects(), "heavy ");
}

}  // namespace

#endif
