// Synthesised sounds: a short distinct effect for every "Se<n>" and "Se_m_<n>", looping music
// tracks, and the audio controller template that names them all.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/artgen/Recipe.h"

namespace artgen {

constexpr int kSampleRate = 22050;

std::vector<int16_t> SynthesizeUnitSound(int number);
std::vector<int16_t> SynthesizeEffectSound(int number);
// A seamless loop: its end runs straight into its start.
std::vector<int16_t> SynthesizeMusic(const std::string& name);

struct SoundItem {
  std::string name;      // the name the game plays: "Se12", "Se_m_3", "title"
  std::string clip;      // the resource path of its file: "sound/se12"
  std::string category;  // "SFX" or "Music"
  float volume;
  bool loop;
};

std::vector<SoundItem> SoundItems(const ArtRecipe& recipe);
// The "prefab/audiocontroller" template: a controller node with one child per sound item.
std::string AudioControllerTemplate(const std::vector<SoundItem>& items);

}  // namespace artgen
