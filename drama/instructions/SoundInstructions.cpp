// The music and sound steps.
#include "drama/instructions/SoundInstructions.h"

#include "drama/instructions/DramaSteps.h"
#include "drama/interpreter/DramaMessageControl.h"
#include "foundation/data/DataCache.h"
#include "foundation/kit/AudioEngine.h"

void AddPlayBGMWithFileName(DramaMessageControl& dmc, const std::string& filename, bool isLoop, bool isEnd) {
  ActionUnionPtr au = NewDramaStep(dmc, "Play BGM", false);
  au->action = [filename, isEnd] {
    DataCache& data = DataCache::GetInstance();
    // The name is saved with the game, so a load resumes the same music.
    if (isEnd) {
      data.BGMName = "";
      AudioEngine::GetInstance().StopMusic(0);
    } else {
      AudioEngine::GetInstance().PlayMusic(filename);
      data.BGMName = filename;
    }
  };
}

void AddPlayAudioWithFileName(DramaMessageControl& dmc, const std::string& filename, bool isLoop, bool isEnd) {
  ActionUnionPtr au = NewDramaStep(
      dmc, "Play Audio Effect " + filename + " isLoop " + FlagText(isLoop) + " isEnd " + FlagText(isEnd), false);
  au->action = [filename, isLoop, isEnd] {
    AudioEngine& audio = AudioEngine::GetInstance();
    // A looping clip plays on the music channel without becoming the saved music.
    if (isEnd)
      audio.StopMusic(0);
    else if (isLoop)
      audio.PlayMusic(filename);
    else
      audio.PlayEffect(filename, nullptr, 1);
  };
}
