#pragma once
// The curtain between screens: TransToScene loads the small "trans" scene on top, whose canvas
// closes the curtain, loads the next screen in place of the current ones, and opens it again. A
// request while a change runs is ignored; a screen that fails to load leaves the player where they
// were, with the curtain open again. The curtain moves on real time (a paused level stays still
// under it), and the next screen starts on normal time.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "economy/LevelEvents.h"

namespace engine {
class FieldReader;
class RectTransform;
}

class TransScene : public engine::Behaviour {
 public:
  static inline std::string toscenename = "map";
  static inline bool transing = false;
  // Raised once the new screen is uncovered (listeners may remove themselves).
  static inline LevelEvent LoadedDoneAction;

  engine::GameObject* cover = nullptr;
  engine::GameObject* leftleaf = nullptr;
  engine::GameObject* rightleaf = nullptr;
  engine::GameObject* maskObj = nullptr;   // the hole of the iris (type 1)
  engine::GameObject* masedObj = nullptr;  // the cover that closes the last of the hole (type 1)
  engine::GameObject* yt1 = nullptr;       // corner pieces (type 2): top-left, top-right,
  engine::GameObject* yt2 = nullptr;       // bottom-left, bottom-right
  engine::GameObject* yt3 = nullptr;
  engine::GameObject* yt4 = nullptr;
  float doorspeed = 0.5f;
  int transtype = 1;  // 0 doors from the sides, 1 a shrinking iris, 2 four corner pieces
  float xoffsetrate = 0.118f, yoffsetrate = 0.26f;  // closed places of the corner pieces, in their own size

  // Reads the curtain pieces, the speed and the type.
  void readFields(engine::FieldReader& r);
  // Survives the load it performs and starts the change.
  void start() override;

  // Starts a change to the named screen; ignored while one runs.
  static void TransToScene(const std::string& scenename);
  // Back to no change running (each process start and tests).
  static void Reset();

 private:
  engine::Routine run();
  // Places the curtain at once: 0 open, 1 closed.
  void place(float closed);
  // Moves the curtain to open (0) or closed (1) in doorspeed seconds.
  void animate(float closed);
  // True while a curtain piece moves.
  bool moving();
  // Every piece of the curtain, of all types.
  std::vector<engine::GameObject*> pieces() const;
  // The corner pieces in the order of their corners.
  std::vector<engine::GameObject*> corners() const { return {yt1, yt2, yt3, yt4}; }
  // Where corner piece i rests: closed (1) or just outside its corner (0), in canvas units.
  engine::Vec2 cornerAt(int i, float closed) const;
  // The iris hole's scale when open (0) or closed (1).
  static constexpr float kIrisOpenScale = 20;
};
