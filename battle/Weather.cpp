// The battle weather and its visuals.
#include "battle/Weather.h"

Weather::Weather(int tag) : weatherTag(tag), weather(WeatherTypeSun) {}
bool Weather::UpdateWeather() { return false; }
void Weather::SetCurrentWeather(int type) {
  if (type != WeatherTypeNone) weather = type;
}
