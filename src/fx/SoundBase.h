#pragma once
// The sound bank of a screen: one clip per game sound, played as one-shots on its audio source.
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace engine {
class AudioSource;
class FieldReader;
}

class SoundBase : public engine::Behaviour {
 public:
  static inline SoundBase* Instance = nullptr;

  engine::AudioClip newadd{"newadd"}, newanimal{"newanimal"}, newbomb{"newbomb"}, newboostdown{"newboostdown"},
      newboostup{"newboostup"}, newboostreward{"newboostreward"}, newboss{"newboss"}, newclear{"newclear"},
      newcoin{"newcoin"}, newcolor{"newcolor"}, newcount{"newcount"}, newfail{"newfail"}, newfall{"newfall"},
      newfood{"newfood"}, newice{"newice"}, newline{"newline"}, newpopupin{"newpopupin"},
      newpopupout{"newpopupout"}, newreadygo{"newreadygo"}, newrecord{"newrecord"}, newshoot{"newshoot"},
      newstar1{"newstar1"}, newstar2{"newstar2"}, newstar3{"newstar3"}, newswitch{"newswitch"}, newtap{"newtap"},
      newtenleft{"newtenleft"}, newunlocklevel{"newunlocklevel"}, newwin{"newwin"}, newup{"newup"},
      newhit{"newhit"}, newground{"newground"};
  engine::AudioSource* audioSource = nullptr;  // the bank's source (made when the object has none)

  // Reads clip overrides by name.
  void readFields(engine::FieldReader& r);
  // Becomes Instance; volume from "Sound".
  void awake() override;
  void onDestroy() override;

  // Plays a clip once on the bank's source.
  void Play(const engine::AudioClip& clip);
  // Plays newtap.
  void PlayTap() { Play(newtap); }
  // Sets the bank's volume (0 or 1).
  void SetVolume(float v);

  // Plays a clip once on the current bank, if there is one.
  static void PlayOnce(const engine::AudioClip& clip);
};
