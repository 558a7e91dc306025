// The battle's weather: drawn anew at every player turn within the battle's configuration, shown
// by an effect over the view and the HUD's icon.
#pragma once
#include "battle/rules/WeatherRules.h"

class Weather {
 public:
  // Starts sunny and draws the first weather at once.
  explicit Weather(int tag);

  int weatherTag = 0;  // WeatherConfigTag
  int weather = 0;     // WeatherType

  // Draws the next weather from the gameplay stream; true when it changed.
  bool UpdateWeather();
  // Sets the weather and its visuals; WeatherTypeNone is ignored.
  void SetCurrentWeather(int type);
  int CurrentWeather() const { return weather; }
  int CurrentWeatherConfig() const { return weatherTag; }
};
