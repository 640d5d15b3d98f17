/*
 * Collects the state of the running game into a single JSON text. BuildHeadlessReport reads the
 * game's static members and singletons and the engine, and leaves scenes, dialogs, panels and
 * prefs to small helpers. Its ordered JSON type keeps keys in the order they are added, so the
 * order of the statements is the order of the output. WithShots works afterwards on the finished
 * text.
 */
#include "app/HeadlessReport.h"

#include <string_view>

#include "app/BoardHash.h"
#include "ball/ball.h"
#include "board/BallCreator.h"
#include "level/LevelData.h"
#include "play/GameObjects.h"
#include "platform/share/Handoff.h"
#include "play/GamePlay.h"
#include "play/mainscript.h"
#include "play/targets/TargetRules.h"
#include "platform/analytics/EventLog.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Canvas.h"

namespace {

// Tells a dialog by its name alone, with case counting: "MenuPause" and "ShopPanel" pass,
// "PanelTop" does not. A dialog named outside these patterns will be absent from the report.
bool isDialogName(std::string_view n) {
  // The length test comes first because the subtraction is unsigned and would wrap for a name
  // shorter than the tail.
  auto ends = [&](std::string_view tail) { return n.size() >= tail.size() && n.substr(n.size() - tail.size()) == tail; };
  return n.rfind("Menu", 0) == 0 || ends("Dialog") || ends("Panel") || ends("Popup") || ends("Tutorial") ||
         ends("Shop") || n.rfind("YinDao", 0) == 0;
}

}  // namespace

nlohmann::ordered_json LoadedScenes(engine::Engine& e) {
  nlohmann::ordered_json out = nlohmann::ordered_json::array();
  for (engine::Scene* s : e.scenes().scenes())
    if (s != &e.scenes().persistent()) out.push_back(s->name());
  return out;
}

// Looks only at direct children of active root canvases, so a dialog nested deeper is not listed.
// As the root is known to be active, the child's own flag is enough.
nlohmann::ordered_json OpenDialogs(engine::Engine& e) {
  nlohmann::ordered_json out = nlohmann::ordered_json::array();
  for (engine::Scene* s : e.scenes().scenes())
    for (const auto& root : s->roots()) {
      if (!root->activeInHierarchy() || !root->getComponent<engine::Canvas>()) continue;
      for (const auto& child : root->children())
        if (child->activeSelf() && isDialogName(child->name())) out.push_back(child->name());
    }
  return out;
}

// Names most of which isDialogName would not match, looked up by path. GemsShop ends in "Shop", so
// it can appear in both lists.
nlohmann::ordered_json OpenPanels(engine::Engine& e) {
  nlohmann::ordered_json out = nlohmann::ordered_json::array();
  for (const char* name : {"GemsShop", "StorePrompt", "BuyDone", "DailyReawrd", "LuckyBonus"})
    if (engine::GameObject* o = FindAny(e, std::string("Canvas/") + name); o && o->activeInHierarchy()) out.push_back(name);
  return out;
}

nlohmann::ordered_json PrefsJson() {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  // The visit stores each value with its own JSON type, so numbers do not turn into strings.
  for (const auto& entry : engine::Prefs::global().values())
    std::visit([&](const auto& v) { out[entry.first] = v; }, entry.second);
  return out;
}

std::string BuildHeadlessReport(engine::Engine& e, const HeadlessReportInput& in) {
  nlohmann::ordered_json j;
  mainscript* m = mainscript::Instance;
  BallCreator* creator = BallCreator::Instance;
  j["level"] = in.level;
  j["seed"] = in.seed;
  j["state"] = std::string(GameStateName(GamePlay::GameStatus()));
  // A level's figures only while its screen runs: the map or the home screen has none.
  if (m) {
    j["movesLeft"] = static_cast<int>(LevelData::LimitAmount());
    j["score"] = mainscript::score;
    j["stars"] = m->stars;
    // The counter as the player reads it ("4/6"): reached and needed.
    std::string counter = TargetCounterText(LevelData::mode, m->TargetCounter, m->TotalTargets);
    size_t slash = counter.find('/');
    // "4/6" becomes [4, 6]. stoi throws when it finds no digits, so TargetCounterText must keep a
    // number on both sides of the slash.
    j["targets"] = {std::stoi(counter.substr(0, slash)), std::stoi(counter.substr(slash + 1))};
    j["launcher"] = m->LauncherKinds();
  } else {
    // Null values keep the keys present, so a reader finds the same fields on each screen.
    for (const char* none : {"movesLeft", "score", "stars", "targets", "launcher"}) j[none] = nullptr;
  }

  // The board's cells belong to the game screen: read them only while it runs (after a restart
  // into another screen they still name the engine that is gone).
  int lowest = -1;
  // Finds the last row that holds a ball. With balls in rows 0 and 2 three rows are written, the
  // empty one included; with none, lowest stays -1 and the board is an empty array.
  for (int r = 0; creator && r < BallCreator::MAX_ROW; ++r)
    for (int c = 0; c < BallCreator::columns; ++c)
      if (BallCreator::GetBallObject(r, c)) lowest = r;
  nlohmann::ordered_json board = nlohmann::ordered_json::array();
  for (int r = 0; r <= lowest; ++r) {
    nlohmann::ordered_json row = nlohmann::ordered_json::array();
    // Odd rows have one cell fewer, so their last column is left out. A 0 in the row means no
    // ball.
    int cells = r % 2 == 0 ? BallCreator::columns : BallCreator::columns - 1;
    for (int c = 0; c < cells; ++c) {
      engine::GameObject* o = BallCreator::GetBallObject(r, c);
      ball* b = o ? o->getComponent<ball>() : nullptr;
      row.push_back(b ? static_cast<int>(b->ball_color) : 0);
    }
    board.push_back(row);
  }
  j["board"] = board;

  nlohmann::ordered_json g;
  g["screen"] = {in.screenWidth, in.screenHeight};
  g["ballradius"] = BallCreator::ballradius;
  g["cuowei"] = BallCreator::cuowei;
  g["baseBubbleX"] = creator ? creator->baseBubbleX() : 0.0f;
  g["baseBubbleY"] = creator ? creator->baseBubbleY() : 0.0f;
  // Prefers the launcher the game screen holds, then searches by name; if neither exists, the
  // position is reported as 0, 0.
  engine::GameObject* launcher = m && m->boxCatapult ? m->boxCatapult : e.find("boxCatapult");
  engine::Vec3 lp = launcher ? launcher->position() : engine::Vec3{};
  g["launcher"] = {lp.x, lp.y};
  g["leftWall"] = m ? m->leftWall : 0.0f;
  g["rightWall"] = m ? m->rightWall : 0.0f;
  g["topBorder"] = m ? m->topBorder : 0.0f;
  j["geometry"] = g;
  j["scene"] = LoadedScenes(e);
  j["dialogs"] = OpenDialogs(e);
  j["panels"] = OpenPanels(e);
  j["prefs"] = PrefsJson();
  j["events"] = in.events;
  // Events handed in by the caller take precedence over the log's recent ones.
  if (in.events.empty())
    if (platform::EventLog* log = platform::EventLog::Current()) j["events"] = log->recent();
  // What a window would have handed to the desktop (pages, mails, shared pictures), when anything.
  if (!Handoff::recorded.empty()) {
    nlohmann::ordered_json handoffs = nlohmann::ordered_json::array();
    for (const Handoff::Record& h : Handoff::recorded) {
      nlohmann::ordered_json one = {{"kind", h.kind}, {"target", h.target}};
      if (!h.type.empty()) one["type"] = h.type;
      handoffs.push_back(one);
    }
    j["handoffs"] = handoffs;
  }
  j["frame"] = e.time().frameCount;
  j["clock"] = engine::CalendarClock::formatIso(e.calendar().utcNow());
  j["boardHash"] = BoardHashText();
  return j.dump();
}

// Needs the text of a complete report, since parse throws on anything else. The shots are added at
// the end, and the four keys then move behind them.
std::string WithShots(const std::string& report, const std::vector<ShotOutcome>& shots) {
  auto j = nlohmann::ordered_json::parse(report);
  j["shots"] = ShotsJson(shots);
  for (const char* late : {"board", "state", "score", "stars"}) {
    // Assigning to an existing key would keep its old place, so it is erased and added again. v
    // has to be a copy, as a reference would not survive the erase.
    auto v = j[late];
    j.erase(late);
    j[late] = v;
  }
  return j.dump();
}
