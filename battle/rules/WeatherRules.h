// The battle weather: its kinds, the battle's weather configuration, and the draw of the next weather
// at the start of a player turn from the weather table.
#pragma once
#include <vector>

#include "engine/Random.h"

enum WeatherType : int {
  WeatherTypeNone = -1,
  WeatherTypeSun = 0,
  WeatherTypeCloud = 1,
  WeatherTypeRain = 2,
  WeatherTypeRainstorm = 3,
  WeatherTypeSnow = 4,
};

// Chosen by the battle script; it picks the column of the weather table.
enum WeatherConfigTag : int {
  WeatherConfigTagCommon = 0,
  WeatherConfigTagSun = 1,
  WeatherConfigTagRain = 2,
  WeatherConfigTagLittleSnow = 3,
  WeatherConfigTagBigSnow = 4,
};

// Rows of weather codes, one code per configuration tag (the hub's `weathers`).
using WeatherTable = std::vector<std::vector<int>>;

// The outcome of one draw: whether the weather changed, and the weather after it.
struct WeatherChange {
  bool changed = false;
  WeatherType weather = WeatherTypeNone;
};

namespace WeatherRules {

// The table row that draw r (0 to 6) leads to from the current weather: one below, the same or one
// above; below sunny wraps to the last row, 5.
int WeatherRowFor(int currentWeather, int draw);

// Draws r from 0 to 6 and looks up the next weather. A row or tag outside the table gives no change,
// logged, so a bad script or save cannot index past it.
WeatherChange UpdateWeather(WeatherType current, WeatherConfigTag tag, const WeatherTable& weathers,
                            engine::Random& random);

}  // namespace WeatherRules
