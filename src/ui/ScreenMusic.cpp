#include "ui/ScreenMusic.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/FieldReader.h"

void ScreenMusic::readFields(engine::FieldReader& r) { r.read("length", length); }

void ScreenMusic::start() {
  Instance = this;
  source_ = gameObject()->getComponent<engine::AudioSource>();
  if (source_) source_->loop = false;
}

void ScreenMusic::update() {
  if (!source_) return;
  // Music switched off in the settings: it stops now, and starts again from the top when back on.
  if (engine::Prefs::global().getInt("Music", 1) != 1) {
    if (startedAt_ >= 0) source_->stop();
    startedAt_ = -1;
    return;
  }
  double now = engine().time().unscaledTime;
  if (startedAt_ >= 0 && now - startedAt_ < length) return;
  source_->play();
  startedAt_ = now;
}

void ScreenMusic::onDestroy() {
  if (Instance == this) Instance = nullptr;
}

void ScreenMusic::Stop() {
  if (source_) source_->stop();
  source_ = nullptr;
}
