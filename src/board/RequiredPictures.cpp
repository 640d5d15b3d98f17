/*
 * Gathers the picture names that code needs and reports those the built art lacks.
 * CheckRequiredPictures logs the lines of MissingPictureReport, which joins two sources: the names
 * from RequiredPictures that are absent from the loader's sprite list, and the unknown-sprite
 * errors found by checking the data files. Both depend on a known sprite list; without one the
 * report is a single line saying so. Names written out here have to be kept in step with the code
 * that shows the pictures.
 */
#include "board/RequiredPictures.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "board/AnimalBall.h"
#include "board/BallMarks.h"
#include "board/ColorBallScript.h"
#include "board/PowerBallLooks.h"
#include "engine/core/Log.h"
#include "engine/scene/LoadError.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SpriteList.h"
#include "play/Perfect.h"

namespace fs = std::filesystem;

namespace {

// Frame numbers start at 0, so base "pop" with count 6 adds pop_0 to pop_5.
void addFrames(std::set<std::string>& out, const std::string& base, int count) {
  for (int i = 0; i < count; ++i) out.insert(base + "_" + std::to_string(i));
}

// Empty entries are skipped because a list may hold "" for a kind without a picture, as
// DefaultSprites does for none; it would otherwise be reported as missing.
void addAll(std::set<std::string>& out, const std::vector<std::string>& names) {
  for (const std::string& n : names)
    if (!n.empty()) out.insert(n);
}

// The default frame lists of the looks and marks, read from fresh instances so they follow the code.
void addLookDefaults(std::set<std::string>& out) {
  addAll(out, ColorBallScript::DefaultSprites());
  addAll(out, RowBall().sprites);
  addAll(out, BombBall().sprites);
  addAll(out, UpBall().sprites);
  AnimalBall animal;
  addAll(out, animal.sprites);
  // The loop goes over pointers to the five lists to avoid copying them, so animal has to be a
  // named object that outlives the loop.
  for (const auto* sets : {&animal.spritesblue, &animal.spritesgreen, &animal.spritesred, &animal.spritesviolet,
                           &animal.spritesyellow})
    for (const SpritesArrayClass& set : *sets) addAll(out, set.spriteframes);
  // Single names go in directly, without the empty-name filter of addAll, so these defaults are
  // expected to be real picture names.
  out.insert(MarkChange().change_sprite);
  out.insert(MarkMinus().minusSprite);
  out.insert(MarkAdd().addSprite);
  out.insert(MarkChain().chainSprite);
  out.insert(MarkCloud().cloudSprite);
  MarkGlass glass;
  out.insert(glass.glassSprite);
  addAll(out, glass.GlassSprites);
  addAll(out, MarkClose().sprites);
  addAll(out, MarkLockCore().sprites);
  addAll(out, Perfect::DefaultImages());
}

// Searching backwards from position 0 can match only at the very start, which makes this a prefix
// test. It relies on the wording of the checker's message: if that text changes, sprite problems
// in data files drop out of the report.
bool isSpriteProblem(const engine::LoadError& e) { return e.message.rfind("unknown sprite", 0) == 0; }

}  // namespace

// The set removes repeats and gives the sorted order, so the order of the insertions below does
// not matter.
std::vector<std::string> RequiredPictures() {
  std::set<std::string> out;
  addLookDefaults(out);
  // A bare animal after its bubble pops; the freed pieces flying to the target icon.
  for (const char* n : {"ball_animal", "food_free", "boss_free", "cherry_monster", "cherry_monster_happy"}) out.insert(n);
  // Aim line dots by the launcher ball's kind, the strong-aim glow, the launcher at rest and aiming.
  for (const char* kind : {"default", "blue", "green", "red", "violet", "yellow", "line", "color", "bomb", "up", "glow"})
    out.insert(std::string("pointer_") + kind);
  // Each part gives six names: normal, tap and fire_0 to fire_3.
  for (const char* part : {"inner", "outer"}) {
    out.insert(std::string("launcher_") + part + "_normal");
    out.insert(std::string("launcher_") + part + "_tap");
    addFrames(out, std::string("launcher_") + part + "_fire", 4);
  }
  addFrames(out, "aim_flash", 6);
  // What a power ball would take; the moves it adds or takes flying to the counter.
  for (const char* n : {"boost_mark", "boost_mark_empty", "minus_effect", "add_effect"}) out.insert(n);
  // Pops, power ball effects, smoke, stars and the combo fire.
  addFrames(out, "pop", 6);
  addFrames(out, "icepop", 6);
  addFrames(out, "bomb_effect", 8);
  addFrames(out, "line_effect", 6);
  addFrames(out, "up_effect", 4);
  addFrames(out, "dead_smoke", 4);
  addFrames(out, "fire_effect", 4);
  addFrames(out, "win_effect", 6);
  addFrames(out, "pot_splash", 4);
  out.insert("dark_cloud");
  // This name is needed both as a single picture and as the base of the frames target_star_0 to
  // target_star_3.
  out.insert("target_star");
  addFrames(out, "target_star", 4);
  // The target icon of each Target, in Target order.
  for (const char* t : {"Top", "Cherry", "Animal", "Food", "Boss"}) out.insert(std::string("target_") + t);
  // The panda family.
  out.insert("mama");
  addFrames(out, "mama_laugh", 4);
  addFrames(out, "mama_tail", 4);
  addFrames(out, "mama_blink", 3);
  addFrames(out, "baby_jump", 6);
  addFrames(out, "leaf", 4);
  for (const char* n : {"baby_down", "baby_glow"}) out.insert(n);
  return {out.begin(), out.end()};
}

std::vector<std::string> MissingRequiredPictures(const engine::SpriteList& sprites) {
  std::vector<std::string> missing;
  // An unknown list gives an empty result, the same as complete art, so a caller has to test
  // known() itself to tell the two apart, as MissingPictureReport does.
  if (!sprites.known()) return missing;
  for (const std::string& n : RequiredPictures())
    if (!sprites.contains(n)) missing.push_back(n);
  return missing;
}

std::vector<std::string> MissingPictureReport(engine::SceneLoader& loader) {
  std::vector<std::string> lines;
  const engine::SpriteList& sprites = loader.types().sprites;
  // Returning here also skips the data files, so a missing list is reported once and not as a long
  // run of missing pictures.
  if (!sprites.known()) {
    lines.push_back("no sprite list in " + (fs::path(loader.assetsDir()) / "sprites" / "sprites.txt").string() +
                    " (build the assets): no picture can be checked");
    return lines;
  }
  for (const std::string& n : MissingRequiredPictures(sprites)) lines.push_back("missing picture '" + n + "'");
  // Problems are compared by their full text, so an identical line appears once, while the same
  // sprite named in another file keeps its own line.
  std::set<std::string> seen;
  for (const std::string& file : engine::SceneLoader::dataFiles(loader.assetsDir())) {
    // A fresh report for each file keeps errors of earlier files from being read again. Errors
    // other than sprite problems are dropped here.
    engine::LoadReport report;
    loader.checkFile(file, report);
    for (const engine::LoadError& e : report.errors())
      if (isSpriteProblem(e) && seen.insert(e.toString()).second) lines.push_back(e.toString());
  }
  return lines;
}

// The result counts report lines, not pictures: a missing sprite list gives 1 however many
// pictures are needed.
int CheckRequiredPictures(engine::SceneLoader& loader) {
  std::vector<std::string> lines = MissingPictureReport(loader);
  for (const std::string& line : lines) engine::Log::error("Art: " + line);
  return static_cast<int>(lines.size());
}
