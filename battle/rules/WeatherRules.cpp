// The weather draw of a player turn start.
#include "battle/rules/WeatherRules.h"

#include <string>

#include "engine/Log.h"

namespace WeatherRules {

// Picks the next weather by a weighted step through the table's rows. UpdateWeather makes its
// single draw before any check, lets WeatherRowFor turn it into a row, and reads the column given
// by the tag.
int WeatherRowFor(int currentWeather, int draw) {
  int row = currentWeather + 1;
  if (draw <= currentWeather)
    row = currentWeather - 1;
  else if (draw == currentWeather + 1)
    row = currentWeather;
  // From Rain (2), draws 0 to 2 lead to row 1, 3 to row 2 and 4 to 6 to row 3. From Sun (0), only
  // draw 0 reaches -1 and wraps.
  return row == -1 ? 5 : row;
}

WeatherChange UpdateWeather(WeatherType current, WeatherConfigTag tag, const WeatherTable& weathers,
                            engine::Random& random) {
  WeatherChange unchanged{false, current};
  int draw = random.Range(0, 7);
  int row = WeatherRowFor(current, draw);
  if (row < 0 || row >= static_cast<int>(weathers.size())) {
    engine::Log::Warning("Weather " + std::to_string(current) + " has no row " + std::to_string(row) +
                         " in the weather table; the weather stays");
    return unchanged;
  }
  const std::vector<int>& codes = weathers[static_cast<size_t>(row)];
  if (tag < 0 || tag >= static_cast<int>(codes.size())) {
    engine::Log::Warning("Weather tag " + std::to_string(tag) + " is outside row " + std::to_string(row) +
                         " of the weather table; the weather stays");
    return unchanged;
  }
  auto next = static_cast<WeatherType>(codes[static_cast<size_t>(tag)]);
  if (next == current) return unchanged;
  return {true, next};
}

}  // namespace WeatherRules
