/*
 * Animates an animal by working out the frame from the game clock instead of counting frames. The
 * type chooses the list: the bare frames, or the set numbered randidx among those of a ball
 * colour. When frame 0 comes up, a coloured animal may rest on it for up to 3 seconds and then go
 * on with a newly drawn set. The default names come from one shared table, and scene fields may
 * replace them.
 */
#include "board/AnimalBall.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldReader.h"

namespace {
// Two sets of four frames: frame 2 of set 1 for blue is "animal_blue_1_2".
std::vector<SpritesArrayClass> colourSets(const std::string& colour) {
  std::vector<SpritesArrayClass> sets(2);
  for (int s = 0; s < 2; ++s)
    for (int f = 0; f < 4; ++f)
      sets[s].spriteframes.push_back("animal_" + colour + "_" + std::to_string(s) + "_" + std::to_string(f));
  return sets;
}

// The frame names an animal has until its fields say otherwise: the same for every animal, so they
// are spelt once (every ball of a board carries an animal).
struct DefaultFrames {
  std::vector<std::string> bare;
  std::vector<SpritesArrayClass> blue = colourSets("blue"), green = colourSets("green"), red = colourSets("red"),
                                 violet = colourSets("violet"), yellow = colourSets("yellow");
  DefaultFrames() {
    for (int f = 0; f < 4; ++f) bare.push_back("animal_bare_" + std::to_string(f));
  }
};

const DefaultFrames& defaultFrames() {
  static const DefaultFrames frames;
  return frames;
}

void readSets(engine::FieldReader& r, const char* field, std::vector<SpritesArrayClass>& sets) {
  // A missing field keeps the default sets, while a present but empty one leaves none, and
  // framesOfType then answers null for that colour.
  if (!r.has(field)) return;
  sets.clear();
  r.each(field, [&](engine::FieldReader& set) { sets.push_back({set.sprites("spriteframes")}); });
}
}  // namespace

AnimalBall::AnimalBall() {
  const DefaultFrames& d = defaultFrames();
  sprites = d.bare;
  spritesblue = d.blue;
  spritesgreen = d.green;
  spritesred = d.red;
  spritesviolet = d.violet;
  spritesyellow = d.yellow;
}

void AnimalBall::readFields(engine::FieldReader& r) {
  if (r.has("sprites")) sprites = r.sprites("sprites");
  readSets(r, "spritesblue", spritesblue);
  readSets(r, "spritesgreen", spritesgreen);
  readSets(r, "spritesred", spritesred);
  readSets(r, "spritesviolet", spritesviolet);
  readSets(r, "spritesyellow", spritesyellow);
  r.read("framesPerSecond", framesPerSecond);
  r.read("type", type);
}

const std::vector<SpritesArrayClass>* AnimalBall::setsOfType() const {
  switch (type) {
    case 1: return &spritesblue;
    case 2: return &spritesgreen;
    case 3: return &spritesred;
    case 4: return &spritesviolet;
    case 5: return &spritesyellow;
    default: return nullptr;
  }
}

const std::vector<std::string>* AnimalBall::framesOfType() const {
  if (type == 0) return &sprites;
  const auto* sets = setsOfType();
  // The type can change after the set was drawn, and colours may have different numbers of sets,
  // so the index is checked on each use.
  if (!sets || randidx < 0 || randidx >= static_cast<int>(sets->size())) return nullptr;
  return &(*sets)[randidx].spriteframes;
}

void AnimalBall::pickSet() {
  const auto* sets = setsOfType();
  int count = sets ? static_cast<int>(sets->size()) : 0;
  randidx = engine().random().range(0, count);
}

void AnimalBall::start() {
  sr = gameObject()->getComponent<engine::SpriteRenderer>();
  pickSet();
}

void AnimalBall::update() {
  double now = engine().time().time;
  // The bare animal does not rest: type 0 passes here even with the flag set.
  if (pauseflag && type != 0) {
    if (now < pausetime) return;
    pauseflag = false;
  }
  const auto* frames = framesOfType();
  if (!sr || !frames || frames->empty()) return;
  int count = static_cast<int>(frames->size());
  // At 8 frames per second and 1.3 s, 10.4 is cut to 10, and 10 % 4 shows frame 2. The clock runs
  // on during a pause, so the animation may resume on any frame.
  int i = static_cast<int>(static_cast<long long>(std::trunc(now * framesPerSecond)) % count);
  sr->setSprite((*frames)[i]);
  // Drawn on every update that shows frame 0, so a loop that holds this frame for several updates
  // pauses more often than every second time.
  if (i == 0 && engine().random().value() < 0.5f) {
    pauseflag = true;
    pausetime = static_cast<float>(now) + 3 * engine().random().range(0.0f, 1.0f);
    // The old set's frame 0 stays on screen during the pause; the new set shows only afterwards.
    pickSet();
  }
}

void AnimalBall::InvokeTypeNow() {
  // This may run before start(), so the renderer is fetched if needed. Set the type first, since
  // the set and the frame both depend on it.
  if (!sr) sr = gameObject()->getComponent<engine::SpriteRenderer>();
  pickSet();
  const auto* frames = framesOfType();
  if (sr && frames && !frames->empty()) sr->setSprite(frames->front());
}
