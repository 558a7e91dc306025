// SoundArt: tiny additive and noise synthesis, seeded per sound so every file is repeatable.
#include "tools/artgen/SoundArt.h"

#include <algorithm>
#include <cmath>

#include "engine/AssetSource.h"
#include "engine/Json.h"
#include "tools/artgen/Rng.h"

namespace artgen {

namespace {
// Each sound is mixed as floats: a Buffer starts silent, Tone, Noise and Clang add voices into it,
// and Finish scales the sum to a chosen peak and turns it into 16-bit samples. The three
// Synthesize functions each build a private Rng from a prefix plus the number or name, so sounds
// share no state, but within one sound an added or removed draw changes whatever is drawn after
// it. SoundItems lists the recipe's sounds under their names and clip paths, and
// AudioControllerTemplate writes that list as JSON nodes.
constexpr float kTwoPi = 6.2831853f;

struct Buffer {
  std::vector<float> samples;
  // The sample count is truncated, so 0.3 s gives 6615 samples. They start at zero because every
  // voice is added on top of what is there.
  explicit Buffer(float seconds) : samples(static_cast<size_t>(seconds * kSampleRate), 0.0f) {}
  float Seconds() const { return static_cast<float>(samples.size()) / kSampleRate; }
};

// Rises linearly to 1 at `attack`, then falls along a squared curve to 0 at `length`. With attack
// 0.01 and length 0.3, t = 0.155 is halfway down, so the gain is 0.5 squared, 0.25. The small
// floor keeps the division finite when attack equals length.
float Envelope(float t, float attack, float length) {
  if (t < 0 || t > length) return 0;
  if (t < attack) return t / attack;
  float rest = (t - attack) / std::max(1e-4f, length - attack);
  return std::pow(1.0f - rest, 2.0f);
}

// A tone whose pitch slides from f0 to f1; `shape` 0 sine, 1 soft square, 2 saw.
void Tone(Buffer& b, float start, float length, float f0, float f1, float gain, int shape = 0, float attack = 0.01f,
          bool wrap = false) {
  float phase = 0;
  size_t n = static_cast<size_t>(length * kSampleRate);
  size_t first = static_cast<size_t>(start * kSampleRate);
  for (size_t i = 0; i < n; ++i) {
    float t = static_cast<float>(i) / kSampleRate;
    float f = f0 + (f1 - f0) * (t / length);
    // The phase is summed sample by sample because the frequency changes as it goes; computing
    // sin(2πft) from the current f would bend the slide and miss the end pitch f1.
    phase += kTwoPi * f / kSampleRate;
    float v = std::sin(phase);
    // The tanh flattens the peaks of the sine towards a square; 0.7 keeps the result within about
    // ±0.7, since the fuller wave sounds louder at equal height.
    if (shape == 1) v = std::tanh(3.0f * v) * 0.7f;
    if (shape == 2) v = std::fmod(phase / kTwoPi, 1.0f) * 2.0f - 1.0f;
    size_t at = first + i;
    // A wrapped voice carries its tail on from the start of the buffer, which is what makes the
    // music loop. Without wrap the tail is cut at the end of the buffer.
    if (wrap)
      at %= b.samples.size();
    else if (at >= b.samples.size())
      break;
    // Voices add up and may pass 1.0 here; Finish brings the sum back into range.
    b.samples[at] += v * gain * Envelope(t, attack, length);
  }
}

// Noise through a one-pole low-pass whose cut-off slides from c0 to c1 (0..1).
void Noise(Buffer& b, Rng& rng, float start, float length, float c0, float c1, float gain, float attack = 0.005f,
           bool wrap = false) {
  float state = 0;
  size_t n = static_cast<size_t>(length * kSampleRate);
  size_t first = static_cast<size_t>(start * kSampleRate);
  for (size_t i = 0; i < n; ++i) {
    float t = static_cast<float>(i) / kSampleRate;
    float cut = c0 + (c1 - c0) * (t / length);
    // Each step moves the state by the fraction `cut` towards a fresh value in [-1, 1). A cut of 1
    // passes the noise unchanged, while 0.05 follows it slowly and leaves a dull rumble. One
    // number is drawn per sample, so changing a noise's length also shifts every later draw from
    // the same Rng.
    state += cut * ((rng.Real() * 2 - 1) - state);
    size_t at = first + i;
    if (wrap)
      at %= b.samples.size();
    else if (at >= b.samples.size())
      break;
    b.samples[at] += state * gain * Envelope(t, attack, length);
  }
}

// Metal: a few inharmonic partials ringing down.
void Clang(Buffer& b, float start, float f, float length, float gain) {
  // Higher partials are quieter and die sooner. For f = 620, length 0.55 and gain 0.6, the second
  // one rings at about 1711 Hz for 0.39 s at gain 0.3. At f = 820 the top one is near 7323 Hz,
  // still under the 11025 Hz limit of this sample rate.
  const float partials[] = {1.0f, 2.76f, 5.40f, 8.93f};
  for (int i = 0; i < 4; ++i)
    Tone(b, start, length / (1 + i * 0.4f), f * partials[i], f * partials[i], gain / (1 + i), 0, 0.001f);
}

// The loudest sample is scaled to `peak`, so the gains inside one sound only balance its voices
// against each other, and `peak` alone sets how loud it ends up: 0.8 gives a top sample of 26214.
// The tiny starting maximum avoids dividing by zero for a silent buffer.
std::vector<int16_t> Finish(const Buffer& b, float peak) {
  float max = 1e-6f;
  for (float v : b.samples) max = std::max(max, std::fabs(v));
  std::vector<int16_t> out;
  out.reserve(b.samples.size());
  for (float v : b.samples)
    out.push_back(static_cast<int16_t>(std::lround(std::clamp(v / max * peak, -1.0f, 1.0f) * 32767.0f)));
  return out;
}

// Twelve semitones double the frequency: Note(12) is 880 Hz and Note(-12) is 220 Hz.
float Note(int semitonesFromA4) { return 440.0f * std::pow(2.0f, semitonesFromA4 / 12.0f); }
}  // namespace

// The number is the starting value of the hash, so different numbers get different streams.
// Numbers with their own case have a designed sound; any other number falls to the default blip.
// Each buffer is a little longer than its last voice, so envelopes can reach zero before the end.
std::vector<int16_t> SynthesizeUnitSound(int number) {
  Rng rng(HashOf("se", static_cast<uint64_t>(number)));
  switch (number) {
    case 7: {
      Buffer b(0.3f);
      Noise(b, rng, 0, 0.28f, 0.05f, 0.5f, 1.0f, 0.08f);
      return Finish(b, 0.8f);
    }
    case 8: {
      Buffer b(0.2f);
      Noise(b, rng, 0, 0.18f, 0.1f, 0.3f, 1.0f, 0.05f);
      return Finish(b, 0.6f);
    }
    case 11: {
      Buffer b(0.7f);
      const int steps[] = {3, 7, 10, 15};
      // Four rising notes overlap: each starts 0.1 s after the last and holds 0.3 s, so the final
      // one ends at 0.6 s, inside the 0.7 s buffer.
      for (int i = 0; i < 4; ++i) Tone(b, i * 0.1f, 0.3f, Note(steps[i]), Note(steps[i]), 0.5f, 1);
      return Finish(b, 0.8f);
    }
    case 12: {
      Buffer b(0.6f);
      for (int i = 0; i < 3; ++i) Tone(b, i * 0.09f, 0.35f, Note(7 + i * 7), Note(7 + i * 7), 0.5f, 1);
      Tone(b, 0.25f, 0.3f, Note(26), Note(26), 0.25f);
      return Finish(b, 0.8f);
    }
    case 13: {
      Buffer b(0.9f);
      // All four voices slide up five semitones together, so the chord keeps its intervals while
      // it rises; the slow 0.2 s attack makes it swell.
      for (int i : {0, 4, 7, 12}) Tone(b, 0, 0.85f, Note(i - 2), Note(i + 3), 0.3f, 0, 0.2f);
      return Finish(b, 0.8f);
    }
    case 14:
    case 41: {
      Buffer b(0.5f);
      // Sound 41 is sound 14 with a third note on top: 19, 24 and then 29 semitones above A4.
      int count = number == 41 ? 3 : 2;
      for (int i = 0; i < count; ++i) Tone(b, i * 0.09f, 0.3f, Note(19 + i * 5), Note(19 + i * 5), 0.5f);
      return Finish(b, 0.75f);
    }
    case 16: {
      Buffer b(0.6f);
      for (int i = 0; i < 3; ++i) Tone(b, i * 0.14f, 0.2f, Note(5 - i * 4), Note(5 - i * 4), 0.5f, 1);
      return Finish(b, 0.7f);
    }
    case 17: {
      Buffer b(0.45f);
      Noise(b, rng, 0, 0.42f, 0.4f, 0.03f, 1.0f, 0.05f);
      return Finish(b, 0.6f);
    }
    case 18: {
      Buffer b(0.7f);
      Tone(b, 0, 0.6f, 70, 45, 0.8f, 0, 0.005f);
      Noise(b, rng, 0, 0.5f, 0.05f, 0.01f, 0.7f);
      return Finish(b, 0.85f);
    }
    case 19: {
      Buffer b(0.7f);
      for (int i = 0; i < 18; ++i) Noise(b, rng, rng.Range(0, 0.6f), 0.03f, 0.6f, 0.3f, rng.Range(0.3f, 1.0f), 0.001f);
      Noise(b, rng, 0, 0.7f, 0.02f, 0.02f, 0.5f, 0.1f);
      return Finish(b, 0.7f);
    }
    case 22: {
      Buffer b(0.9f);
      Tone(b, 0, 0.85f, 220, 70, 0.6f, 2, 0.01f);
      Noise(b, rng, 0, 0.4f, 0.1f, 0.02f, 0.4f);
      return Finish(b, 0.75f);
    }
    case 23:
    case 24:
    case 25:
    case 26:
    case 27:
    case 28:
    case 29: {
      Buffer b(number == 29 ? 0.45f : 0.3f);
      int hits = number == 24 ? 3 : 2;
      for (int i = 0; i < hits; ++i) {
        // Sound 24 packs three hits 0.08 s apart; the others place two hits 0.12 s apart. Sound 29
        // has the longest hit, 0.25 s, so its second ends at 0.37 s and needs the 0.45 s buffer.
        float at = i * (number == 24 ? 0.08f : 0.12f);
        switch (number) {
          case 23:
            Tone(b, at, 0.06f, 110, 70, 0.8f);
            Noise(b, rng, at, 0.05f, 0.2f, 0.05f, 0.4f);
            break;
          case 24:
            Tone(b, at, 0.05f, 500, 380, 0.5f);
            Noise(b, rng, at, 0.04f, 0.5f, 0.2f, 0.4f);
            break;
          case 25:
            Noise(b, rng, at, 0.12f, 0.04f, 0.02f, 1.0f, 0.02f);
            Tone(b, at, 0.12f, 60, 55, 0.4f);
            break;
          case 26: Noise(b, rng, at, 0.09f, 0.5f, 0.3f, 0.8f, 0.01f); break;
          case 27: Noise(b, rng, at, 0.12f, 0.7f, 0.4f, 0.6f, 0.03f); break;
          case 28:
            Noise(b, rng, at, 0.1f, 0.3f, 0.1f, 0.8f, 0.01f);
            Tone(b, at, 0.08f, 700, 300, 0.25f);
            break;
          // Only 29 gets here, because the outer cases admit just 23 to 29.
          default:
            Noise(b, rng, at, 0.25f, 0.35f, 0.05f, 1.0f, 0.01f);
            Tone(b, at, 0.2f, 500, 180, 0.3f);
            break;
        }
      }
      return Finish(b, 0.6f);
    }
    case 30:
    case 31: {
      Buffer b(number == 31 ? 0.6f : 0.45f);
      Clang(b, 0, number == 31 ? 620.0f : 820.0f, number == 31 ? 0.55f : 0.4f, 0.6f);
      Noise(b, rng, 0, 0.04f, 0.8f, 0.5f, 0.6f, 0.001f);
      return Finish(b, 0.8f);
    }
    case 32:
    case 34:
    case 37:
    case 33: {
      Buffer b(number == 33 ? 0.55f : 0.3f);
      if (number == 37) {
        Tone(b, 0, 0.28f, 180, 175, 0.8f, 2, 0.001f);  // the string's twang
        Noise(b, rng, 0.02f, 0.12f, 0.5f, 0.3f, 0.3f, 0.02f);
      } else {
        // 32 and 33 share the duller sweep and 34 opens up brighter. 33 then adds a low thud at
        // 0.2 s, as the sweep dies away.
        float bright = number == 34 ? 0.7f : 0.35f;
        Noise(b, rng, 0, 0.22f, 0.05f, bright, 1.0f, 0.06f);
        if (number == 33) {
          Tone(b, 0.2f, 0.3f, 90, 40, 1.0f, 0, 0.005f);
          Noise(b, rng, 0.2f, 0.3f, 0.3f, 0.02f, 0.8f);
        }
      }
      return Finish(b, 0.8f);
    }
    case 35:
    case 36: {
      Buffer b(number == 36 ? 0.45f : 0.3f);
      Tone(b, 0, number == 36 ? 0.35f : 0.2f, 150, 50, 1.0f, 0, 0.002f);
      Noise(b, rng, 0, 0.12f, 0.4f, 0.05f, 0.8f, 0.002f);
      return Finish(b, 0.85f);
    }
    default: {
      // Interface and other sounds: short blips, each with its own pitch, slide and shape.
      Buffer b(0.18f);
      float f = Note(rng.Int(0, 30));
      float length = rng.Range(0.05f, 0.1f);
      Tone(b, 0, length, f, f * rng.Range(0.75f, 1.35f), 0.6f, rng.Int(0, 2), 0.003f);
      // Half the blips get a second note a fifth higher, starting while the first still fades. At
      // the longest length, 0.1 s, it ends at 0.15 s, within the buffer.
      if (rng.Int(0, 2) == 0) Tone(b, length * 0.8f, 0.07f, f * 1.5f, f * 1.5f, 0.45f, 0, 0.003f);
      return Finish(b, 0.6f);
    }
  }
}

std::vector<int16_t> SynthesizeEffectSound(int number) {
  Rng rng(HashOf("se_m", static_cast<uint64_t>(number)));
  float length = 0.6f + (number % 4) * 0.12f;
  Buffer b(length + 0.05f);
  // Multiplying by 7, which shares no factor with 24, gives 24 consecutive numbers 24 different
  // pitches. Number 5 gives 35 % 24 = 11, so Note(-1), about 415 Hz, with a length of 0.72 s.
  // Family, length and pitch together repeat only after 120 numbers.
  float base = Note(-12 + (number * 7) % 24);
  switch (number % 5) {
    case 0:  // earth: a rumble rising to a crack
      Tone(b, 0, length, base / 2, base / 3, 0.8f, 0, 0.05f);
      Noise(b, rng, 0, length, 0.02f, 0.2f, 0.7f, 0.2f);
      break;
    case 1:  // fire: a roar with crackles
      Noise(b, rng, 0, length, 0.05f, 0.3f, 0.9f, 0.15f);
      for (int i = 0; i < 10; ++i) Noise(b, rng, rng.Range(0, length - 0.05f), 0.03f, 0.7f, 0.5f, 0.6f, 0.001f);
      break;
    case 2:  // wind: a sweeping whistle
      Noise(b, rng, 0, length, 0.03f, 0.4f, 0.8f, 0.3f);
      Tone(b, 0, length, base * 2, base * 3, 0.2f, 0, 0.3f);
      break;
    case 3:  // water: bubbles
      for (int i = 0; i < 12; ++i) {
        float at = rng.Range(0, length - 0.08f), f = rng.Range(300, 900);
        Tone(b, at, 0.07f, f, f * 1.8f, 0.4f, 0, 0.005f);
      }
      Noise(b, rng, 0, length, 0.1f, 0.05f, 0.3f, 0.05f);
      break;
    default:  // light: a sparkling arpeggio
      // A factor of 1.26 is very nearly four semitones, so three steps climb about an octave.
      for (int i = 0; i < 6; ++i)
        Tone(b, i * length / 7, length / 2, base * std::pow(1.26f, i), base * std::pow(1.26f, i), 0.35f, 0, 0.01f);
      break;
  }
  return Finish(b, 0.75f);
}

std::vector<int16_t> SynthesizeMusic(const std::string& name) {
  Rng rng(HashOf("music:" + name));
  const float bpm = 96 + rng.Int(0, 4) * 8.0f;
  const float beat = 60.0f / bpm;
  const int bars = 4, beatsPerBar = 4;
  // Exactly sixteen beats, with nothing spare for tails: at 96 bpm that is 10 s. Every voice below
  // must pass wrap = true, or its tail would be cut at the seam.
  Buffer b(beat * bars * beatsPerBar);
  const int roots[] = {-9, -7, -5, -4, -2, 0};
  int root = roots[rng.Int(0, 6)];
  const int scale[] = {0, 2, 4, 7, 9, 12, 14, 16};  // major pentatonic over two octaves
  // These are indexes into chordRoot, not semitones: {0, 5, 3, 4} becomes roots 0, 9, 5 and 7
  // semitones above the key.
  const int progressions[][4] = {{0, 5, 3, 4}, {0, 3, 4, 0}, {5, 3, 0, 4}, {0, 4, 5, 3}};
  const int* chords = progressions[rng.Int(0, 4)];
  const int chordRoot[] = {0, 2, 4, 5, 7, 9};
  // For "title" the test stops before the draw, so its melody starts from an earlier point in the
  // stream. Other tracks have drums two times in three.
  bool drums = name != "title" && rng.Int(0, 3) != 0;
  for (int bar = 0; bar < bars; ++bar) {
    int degree = chordRoot[chords[bar] % 6];
    float barStart = bar * beatsPerBar * beat;
    // Pad: the chord, held through the bar.
    for (int offset : {0, 4, 7})
      Tone(b, barStart, beat * beatsPerBar, Note(root + degree + offset), Note(root + degree + offset), 0.12f, 0, 0.3f,
           true);
    // Bass on every beat.
    for (int k = 0; k < beatsPerBar; ++k)
      Tone(b, barStart + k * beat, beat * 0.9f, Note(root + degree - 24), Note(root + degree - 24), 0.35f, 1, 0.01f,
           true);
    if (drums)
      for (int k = 0; k < beatsPerBar * 2; ++k) {
        float at = barStart + k * beat / 2;
        // k counts eighths, so the low beat lands on the first and third beats and the noise tick
        // fills the other six.
        if (k % 4 == 0)
          Tone(b, at, 0.15f, 110, 45, 0.6f, 0, 0.002f, true);
        else
          Noise(b, rng, at, 0.05f, 0.9f, 0.8f, 0.12f, 0.001f, true);
      }
  }
  // Melody: a walk over the scale in eighths, with rests.
  int index = rng.Int(2, 5);
  for (int step = 0; step < bars * beatsPerBar * 2; ++step) {
    // A rest leaves index alone, so the walk resumes from the last note played.
    if (rng.Int(0, 5) == 0) continue;
    // Moves by at most two scale steps either way; the clamp keeps index inside the eight entries
    // of scale.
    index = std::clamp(index + rng.Int(-2, 3), 0, 7);
    float at = step * beat / 2;
    float len = beat * (rng.Int(0, 3) == 0 ? 1.0f : 0.5f);
    Tone(b, at, len, Note(root + scale[index] + 12), Note(root + scale[index] + 12), 0.22f, name == "title" ? 0 : 1,
         0.01f, true);
  }
  return Finish(b, 0.55f);
}

// Numbered sounds come out in ascending order without repeats because they are sets; music keeps
// the recipe's order and any repeats. Only music loops.
std::vector<SoundItem> SoundItems(const ArtRecipe& recipe) {
  std::vector<SoundItem> items;
  for (int n : recipe.sounds) {
    std::string name = "Se" + std::to_string(n);
    items.push_back({name, engine::AssetKey("Sound/" + name), "SFX", 0.9f, false});
  }
  for (int n : recipe.magicSounds) {
    std::string name = "Se_m_" + std::to_string(n);
    items.push_back({name, engine::AssetKey("Sound/" + name), "SFX", 0.9f, false});
  }
  for (const auto& name : recipe.music) items.push_back({name, engine::AssetKey("Music/" + name), "Music", 0.7f, true});
  return items;
}

std::string AudioControllerTemplate(const std::vector<SoundItem>& items) {
  using engine::Json;
  Json root;
  root["name"] = "AudioController";
  root["active"] = true;
  Json controller;
  controller["type"] = "AudioController";
  // These names must match the category strings SoundItems assigns.
  controller["categories"] =
      Json::array({Json{{"name", "SFX"}, {"volume", 1.0}}, Json{{"name", "Music"}, {"volume", 1.0}}});
  root["components"] = Json::array({controller});
  Json children = Json::array();
  for (const auto& item : items) {
    Json component;
    component["type"] = "SoundItem";
    component["category"] = item.category;
    component["clip"] = item.clip;
    // Widening 0.9f to double gives 0.89999998; rounding to hundredths writes a clean 0.9.
    component["volume"] = std::round(item.volume * 100.0) / 100.0;
    component["loop"] = item.loop;
    Json node;
    node["name"] = item.name;
    node["active"] = true;
    node["components"] = Json::array({component});
    children.push_back(node);
  }
  root["children"] = children;
  return root.dump(2) + "\n";
}

}  // namespace artgen
