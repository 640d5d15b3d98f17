// What the end of a combo does, the praise picture, and the floating numbers.
#include <unistd.h>

#include <filesystem>

#include "../colors/BoardFixture.h"
#include "engine/scene/GameTypes.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "play/Perfect.h"

TEST(Praise, PictureByCombo) {
  // The fixed seed makes the random draws below the same on every run.
  engine::Random r(3);
  struct Case {
    int combo, picture;  // five pictures; the boost bar gives idx = combo - 3
  };
  // The index is held at the last picture: combo 7 gives 7 - 3 = 4, the fifth picture, and combo 8
  // would give 5 but stays at 4.
  for (Case c : {Case{3, 0}, Case{4, 1}, Case{7, 4}, Case{8, 4}, Case{20, 4}})
    EXPECT_EQ(Perfect::PictureIndex(c.combo - 3, 5, r), c.picture) << "combo " << c.combo;
  // An index of -1 may give any of the five pictures, so only the range is checked, over many
  // draws.
  for (int i = 0; i < 50; ++i) {
    int p = Perfect::PictureIndex(-1, 5, r);
    EXPECT_GE(p, 0);
    EXPECT_LT(p, 5);
  }
  // With no pictures the result is -1, which a caller must not use as an index.
  EXPECT_EQ(Perfect::PictureIndex(2, 0, r), -1);
}

namespace {
// A creature that counts the times it was sent away.
class CountingBug : public engine::Behaviour {
 public:
  int sent = 0;
  // The handler is registered on waking, so the bug counts only messages sent after it was added
  // to its object.
  void awake() override { onMessage("MoveOut", [this] { ++sent; }); }
};
}  // namespace

class Score : public BoardFixture {};

TEST_F(Score, EndOfACombo) {
  engine::GameObject* fire = e.createObject("FireEffect", camera);
  m->FireEffect = fire;
  // Starts above 1 so that the reset to 1 further down can be seen; a combo of 2 must leave it
  // alone.
  mainscript::doubleScore = 3;
  m->setComboCount(2);
  EXPECT_EQ(m->ComboCount(), 2);
  EXPECT_EQ(mainscript::doubleScore, 3);
  EXPECT_TRUE(fire->activeSelf());

  m->setComboCount(-1);  // no creatures: only the fire and the multiplier change
  EXPECT_EQ(m->ComboCount(), -1);
  EXPECT_EQ(mainscript::doubleScore, 1);
  EXPECT_FALSE(fire->activeSelf());

  engine::GameObject* spiders = e.createObject("Spiders");
  std::vector<CountingBug*> bugs;
  for (int i = 0; i < 3; ++i) {
    engine::GameObject* holder = e.createObject("Holder" + std::to_string(i), spiders);
    bugs.push_back(e.createObject("Bug", holder)->addComponent<CountingBug>());
  }
  // A holder without a creature must be passed over without trouble.
  e.createObject("EmptyHolder", spiders);
  m->setComboCount(0);
  // Two of the three creatures leave when the combo drops to 0. Only the sum is compared, so the
  // test does not fix which ones go.
  int sent = 0;
  for (auto* b : bugs) sent += b->sent;
  EXPECT_EQ(sent, 2);
}

class Popups : public BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    // The process id keeps test programs running at the same time out of each other's folders.
    dir = std::filesystem::temp_directory_path() / ("plinkora_popups_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    engine::SceneLoader& loader = engine::SceneLoader::install(e, dir.string());
    // The popup template names PopupRise, so the game's types are registered before any copy is
    // made. The templates come from the text below, and the folder itself stays empty.
    registerGameTypes(loader.types().behaviours, loader.types().handlers);
    const char* text = R"({"objects": [{"name": "Popup", "rect": {"sizeDelta": [200, 70]},
        "behaviours": [{"PopupRise": {}}],
        "children": [{"name": "Text", "components": [{"Text": {"text": "0"}}]}]}]})";
    loader.templates().preload("Prefabs/PopupScore", text);
    loader.templates().preload("Prefabs/PopupBonusScore", text);
    canvas = e.createObject("CanvasScore");
    canvas->addComponent<engine::Canvas>();
  }
  void TearDown() override {
    BoardFixture::TearDown();
    std::filesystem::remove_all(dir);
  }
  std::filesystem::path dir;
  engine::GameObject* canvas = nullptr;
};

TEST_F(Popups, TwoAtOnceBothCountAndBothGoAfterOneSecond) {
  m->PopupScore(10, {0, 0, 0});
  m->PopupBonusScore(250, {1, 2, 0});
  EXPECT_EQ(mainscript::score, 260);
  ASSERT_EQ(canvas->childCount(), 2u);
  // Handles can still be tested after their objects are destroyed, which plain pointers could not.
  engine::Handle<engine::GameObject> first(canvas->child(0)), second(canvas->child(1));
  EXPECT_EQ(first->find("Text")->getComponent<engine::Text>()->text, "10");
  EXPECT_EQ(second->find("Text")->getComponent<engine::Text>()->text, "250");
  EXPECT_EQ(first->localScale().x, 1.0f);
  e.runFrames(30);
  EXPECT_TRUE(first && second);
  EXPECT_GT(first->localPosition().y, 0.0f) << "the number floats up";
  // Both numbers are alive after 30 frames and gone after 62, a little over a second at 60 frames
  // a second.
  e.runFrames(32);
  EXPECT_FALSE(first);
  EXPECT_FALSE(second);
}
