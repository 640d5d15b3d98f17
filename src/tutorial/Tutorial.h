#pragma once
// The help page "Tutorial" under the game screen's "Canvas": a picture and a text for some levels.
// When the level starts, a level with a page shows it and any other level hides the whole help
// object; opened later from the settings panel's info button it shows the level's page, or the
// how-to-play viewer for a level without one, and never touches the game state.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class FieldReader;
class Image;
class Text;
}

class Tutorial : public engine::Behaviour {
 public:
  engine::Text* label = nullptr;
  engine::Image* picture = nullptr;
  std::vector<std::string> labels;    // one text per page (13)
  std::vector<std::string> pictures;  // one picture per page (13)

  // The page of a level: levels 1..8 pages 0..7, levels 11, 15, 17, 26, 41 pages 8..12; else -1.
  static int PageIndex(int level);

  // Reads the page's text and picture objects and the pages.
  void readFields(engine::FieldReader& r);
  // At the level's start: its page, or the help object hidden; later: the page or the viewer.
  void onEnable() override;
  // Hides the help object once none of its pages is shown (closed by a button or the back key).
  void update() override;
  // The page's close button: hides the page (a help page opened with the game in Tutorial goes back to Playing).
  void PlayTutorial();

 private:
  // Shows the child named page (hiding the others) with the level's text and picture.
  void showPage(int index);
  void showChild(const std::string& name);
  bool started_ = false;
};
