// The battle weather: the draw at each player turn over the data hub's weather table, and its
// visuals (one effect object under the camera, the HUD's icon).
#include "battle/Weather.h"

#include <string>

#include "battle/BattleHud.h"
#include "battle/GameScene.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "foundation/data/DataCache.h"

namespace {

// UpdateWeather asks the rules for a draw and passes a changed result to SetCurrentWeather, which
// stores the value before it touches the scene, so the weather holds even with no scene or open
// HUD to show it. LookOf supplies the log line, effect and icon word, with a null effect when the
// kind has none or there is no map. Construction already runs one draw, so a log line and visuals
// can appear from it.
struct WeatherLook {
  const char* logText;  // none for a value outside the kinds
  engine::GameObject* effect;
  const char* iconWord;
};

WeatherLook LookOf(int type, const GameLayer* map) {
  switch (type) {
    case WeatherTypeSun: return {"Current Weather:Sun", nullptr, "sunny"};
    case WeatherTypeCloud: return {"Current Weather:Cloud", nullptr, "cloudy"};
    case WeatherTypeRain: return {"Current Weather:Rain", map ? map->rainLight : nullptr, "rain"};
    case WeatherTypeRainstorm: return {"Current Weather:Rainstorm", map ? map->rainHeavy : nullptr, "storm"};
    case WeatherTypeSnow: return {"Current Weather:Snow", map ? map->snowLight : nullptr, "snow"};
    default: return {nullptr, nullptr, "sunny"};
  }
}

}  // namespace

Weather::Weather(int tag) : weatherTag(tag), weather(WeatherTypeSun) { UpdateWeather(); }

bool Weather::UpdateWeather() {
  static const WeatherTable noTable;
  const std::optional<WeatherTable>& table = DataCache::GetInstance().weathers;
  WeatherChange change =
      WeatherRules::UpdateWeather(static_cast<WeatherType>(weather), static_cast<WeatherConfigTag>(weatherTag),
                                  table ? *table : noTable, engine::Engine::Get().random());
  // An unchanged draw ends here: nothing is logged and no visual is touched.
  if (!change.changed) return false;
  SetCurrentWeather(change.weather);
  return true;
}

void Weather::SetCurrentWeather(int type) {
  if (type == WeatherTypeNone) return;
  weather = type;
  GameScene* scene = GameScene::Current();
  GameLayer* map = scene ? scene->gameLayer.Get() : nullptr;
  if (map) {
    // The old effect goes off before the new one goes on, so a change from rain to snow leaves
    // just snowLight active.
    for (engine::GameObject* effect : {map->rainHeavy, map->rainLight, map->snowLight})
      if (effect) effect->SetActive(false);
  }
  WeatherLook look = LookOf(type, map);
  if (look.logText) engine::Log::Info(look.logText);
  if (look.effect) look.effect->SetActive(true);
  BattleHud& hud = BattleHud::Current();
  if (hud.IsOpen()) hud.SetWeatherSprite(std::string("Image/UI/") + look.iconWord);
}
