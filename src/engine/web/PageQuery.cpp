// What the page's scripts may ask the running game (the browser test reads the game this way):
// plinkora_web_state("scene"), ("object PATH"), ("pref KEY"); each answer is one JSON object. And
// plinkora_web_save(), which the page calls when it is hidden or closed, as a window's close saves.
#include <emscripten/emscripten.h>

#include <nlohmann/json.hpp>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasLayout.h"
#include "engine/ui/RectTransform.h"

namespace {

using Json = nlohmann::json;

Json screenOf(engine::Engine& e) {
  engine::Vec2 s = e.input().screenSize();
  return Json::array({s.x, s.y});
}

Json sceneState(engine::Engine& e) {
  Json names = Json::array();
  for (engine::Scene* s : e.scenes().scenes()) names.push_back(s->name());
  return {{"scene", e.scenes().activeSceneName()},
          {"scenes", names},
          {"changing", e.scenes().changing()},
          {"frame", e.time().frameCount},
          {"pointer", Json::array({e.input().pointerPosition().x, e.input().pointerPosition().y})},
          {"screen", screenOf(e)}};
}

// Where an object is on the screen, in the engine's screen pixels (see "screen").
Json objectState(engine::Engine& e, const std::string& path) {
  engine::GameObject* o = e.find(path);
  Json out = {{"path", path}, {"found", o != nullptr}, {"screen", screenOf(e)}};
  if (!o) return out;
  out["active"] = o->activeInHierarchy();
  engine::Vec2 screen = e.input().screenSize();
  if (o->getComponent<engine::RectTransform>()) {
    engine::Rect r = engine::CanvasLayout::screenRectOf(*o, screen);
    out["x"] = r.x, out["y"] = r.y, out["w"] = r.w, out["h"] = r.h;
  } else if (engine::Camera* cam = engine::Camera::main(e)) {
    engine::Vec2 p = cam->worldToScreen(o->position().xy(), screen);
    out["x"] = p.x, out["y"] = p.y, out["w"] = 0, out["h"] = 0;
  }
  return out;
}

Json prefState(const std::string& key) {
  engine::Prefs& p = engine::Prefs::global();
  return {{"key", key}, {"has", p.hasKey(key)}, {"int", p.getInt(key, 0)}, {"string", p.getString(key, "")},
          {"unsaved", p.hasUnsavedChanges()}};
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* plinkora_web_state(const char* question) {
  static std::string answer;
  std::string q = question ? question : "";
  Json out;
  if (!engine::Engine::hasCurrent()) {
    out = {{"error", "the game has not started"}};
  } else if (q == "scene") {
    out = sceneState(engine::Engine::current());
  } else if (q.rfind("object ", 0) == 0) {
    out = objectState(engine::Engine::current(), q.substr(7));
  } else if (q.rfind("pref ", 0) == 0) {
    out = prefState(q.substr(5));
  } else {
    out = {{"error", "unknown question '" + q + "' (scene, object PATH, pref KEY)"}};
  }
  answer = out.dump();
  return answer.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE void plinkora_web_save() { engine::Prefs::global().save(); }
