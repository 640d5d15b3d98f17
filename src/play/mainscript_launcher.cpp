// The launcher slots: filling them, advancing the queue after a shot, swapping on request, the third
// slot, and refilling after moves were granted. `BallCreator::changing` is held while balls move.
#include <charconv>

#include "ball/ball.h"
#include "board/BallCreator.h"
#include "board/ColorBallScript.h"
#include "play/PlayServices.h"
#include "board/Grid.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteAnimation.h"
#include "fx/SoundBase.h"
#include "level/LevelData.h"
#include "play/SlotPath.h"
#include "play/mainscript.h"

namespace {

// Null has two meanings here: the slot has no Grid, or its Grid holds nothing. Code that is about
// to fill a slot therefore tests SlotOf as well.
engine::GameObject* busyOf(engine::GameObject* slot) {
  Grid* g = mainscript::SlotOf(slot);
  return g ? g->Busy() : nullptr;
}

void setBusy(engine::GameObject* slot, engine::GameObject* b) {
  if (Grid* g = mainscript::SlotOf(slot)) g->setBusy(b);
}

void playSwitchSound() {
  if (SoundBase* s = SoundBase::Instance) s->Play(s->newswitch);
}

}  // namespace

void mainscript::SetNewBall(engine::GameObject* o, bool value) {
  if (ball* b = o ? o->getComponent<ball>() : nullptr) b->newBall = value;
}

void mainscript::ArrivalPulse(engine::GameObject* o) {
  if (!o) return;
  if (auto* anim = o->getComponent<engine::SpriteAnimation>()) anim->play();
  engine::TweenManager& tw = engine().tweens();
  // The scale at the moment of the call is taken as the resting scale that the second half returns
  // to. A pulse begun while another is still running would take a swollen scale as its rest.
  engine::Vec3 s = o->localScale();
  float half = animscaletime * 0.5f;
  engine::Sequence& seq = tw.sequence();
  seq.append(tw.scale(o, {s.x * animscale, s.y * animscale, s.z}, half).setEase(engine::Ease::Linear));
  seq.append(tw.scale(o, s, half).setEase(engine::Ease::Linear));
}

// Only the picture moves here; callers hand over the slot's Busy entry themselves. The ball keeps
// its own z, which is copied to every node, so the path's depth never changes its drawing order.
void mainscript::MoveAlongPath(engine::GameObject* o, engine::GameObject* path, engine::GameObject* toSlot) {
  if (!o || !toSlot) return;
  engine::Vec3 to = toSlot->position();
  to.z = o->position().z;
  auto nodes = SlotPath::NodesOf(path, o->position(), to);
  for (auto& n : nodes) n.z = to.z;
  engine().tweens().path(o, std::move(nodes), BallCreator::changespeed, engine::PathType::Linear)
      .setEase(engine::Ease::Linear);
}

// Returns null when the slot has no Grid, is already occupied, or no ball could be made, so
// calling it on a full slot changes nothing. Only a ball made in boxCatapult is marked as newBall.
engine::GameObject* mainscript::CreateInSlot(engine::GameObject* slot, bool pulse) {
  if (!SlotOf(slot) || busyOf(slot)) return nullptr;
  engine::GameObject* o = createFirstBall(slot->position());
  if (!o) return nullptr;
  setBusy(slot, o);
  SetNewBall(o, slot == boxCatapult);
  if (pulse) ArrivalPulse(o);
  return o;
}

void mainscript::prepareNextBubbles(bool animflag) { startRoutine(NextBubblesCor(animflag)); }

// With the catapult already loaded this does no more than hold the lock to the end of the frame.
// Otherwise it either advances the queue or, when the second slot is empty too, fills the slots
// from scratch.
engine::Routine mainscript::NextBubblesCor(bool animflag) {
  BallCreator::changing = true;
  if (!busyOf(boxCatapult)) {
    if (busyOf(boxSecond)) {
      // The lock is held until the advanced balls have arrived, so a swap cannot meet them moving.
      double arrival = engine().time().time + BallCreator::changespeed;
      // TwoToOne may itself wait half of changespeed, which is why the arrival time was taken
      // before this call. With a changespeed of 0.2 and a refill, about 0.1 passes inside it and
      // only the remainder is waited out afterwards.
      co_await TwoToOne(animflag);
      auto arrived = [this, arrival] { return engine().time().time >= arrival; };
      co_await engine::waitUntil(arrived);
    } else if (LevelData::LimitAmount() > 1) {
      CreateInSlot(boxCatapult, animflag);
      CreateInSlot(boxSecond, false);
      if (BallCreator::switch3 && LevelData::LimitAmount() > 2) CreateInSlot(boxThird, false);
    }
  }
  co_await engine::endOfFrame();
  BallCreator::changing = false;
}

// Expects an empty catapult and a ball in the second slot, as NextBubblesCor has checked: the
// catapult's entry is overwritten without a look and next is used without a null test. Busy
// entries change before the tweens start, so the slots already report the final arrangement while
// the balls are still travelling.
engine::Routine mainscript::TwoToOne(bool animflag) {
  engine::GameObject* next = busyOf(boxSecond);
  setBusy(boxCatapult, next);
  setBusy(boxSecond, nullptr);
  MoveAlongPath(next, path21, boxCatapult);
  if (animflag) ArrivalPulse(next);
  SetNewBall(next, true);

  engine::GameObject* refill = boxSecond;
  // Counts the balls still in the slots after the advance; a new one is made only when the limit
  // exceeds that. With the third slot in use and a limit of 2, the two advanced balls are the last
  // ones and boxThird stays empty; with a limit of 3 it is refilled.
  float needed = 1;
  if (BallCreator::switch3) {
    engine::GameObject* third = busyOf(boxThird);
    if (!third) {
      co_await engine::nextFrame();
      co_return;
    }
    setBusy(boxSecond, third);
    setBusy(boxThird, nullptr);
    MoveAlongPath(third, path32, boxSecond);
    refill = boxThird;
    needed = 2;
  }
  if (LevelData::LimitAmount() <= needed) {
    co_await engine::nextFrame();
    co_return;
  }
  // The ball that left the refill slot is still on its way, so half the travel time passes before
  // a new one appears in its place.
  co_await engine::wait(BallCreator::changespeed * 0.5f);
  CreateInSlot(refill, false);
  co_await engine::nextFrame();
}

void mainscript::handleAddNewBalls(bool animflag) { startRoutine(HandleAddNewBallsCor(animflag)); }

engine::Routine mainscript::HandleAddNewBallsCor(bool animflag) {
  BallCreator::changing = true;
  std::vector<engine::GameObject*> empty;
  // The order matters when moves are short: n cuts the list from the back, so the catapult is
  // served first. With three empty slots and a limit of 2, the catapult and second slot are filled
  // and the third is left. A limit of zero or less fills nothing.
  for (engine::GameObject* slot : {boxCatapult, boxSecond, boxThird}) {
    if (slot == boxThird && !BallCreator::switch3) continue;
    if (SlotOf(slot) && !busyOf(slot)) empty.push_back(slot);
  }
  int n = std::min(static_cast<int>(empty.size()), static_cast<int>(LevelData::LimitAmount()));
  for (int i = 0; i < n; ++i) {
    engine::GameObject* o = CreateInSlot(empty[i], animflag && empty[i] == boxCatapult);
    // While the combo meter shows its reward ball, a launcher ball refilled here takes that kind.
    BallColor reward = PlayServices::Instance().launcherRewardKind();
    if (o && empty[i] == boxCatapult && reward != BallColor::none)
      if (auto* look = o->getComponent<ColorBallScript>()) look->SetColor(static_cast<int>(reward));
  }
  co_await engine::wait(BallCreator::changespeed);
  BallCreator::changing = false;
}

void mainscript::EnableThirdBall() {
  // switch3 is not consulted here, unlike in the other fills, so the caller decides that the third
  // slot is in use. lanzibu is hidden whether or not a ball was made.
  if (LevelData::LimitAmount() > 2 && SlotOf(boxThird) && !busyOf(boxThird)) CreateInSlot(boxThird, true);
  if (lanzibu) lanzibu->setActive(false);
}

void mainscript::SwitchBalls(bool animflag) {
  if (BallCreator::checking || BallCreator::changing) return;
  // Taken before the routine starts, so a second request is refused from this moment on, however
  // soon the routine gets to run.
  BallCreator::changing = true;
  startRoutine(SwitchCor(animflag));
}

// With three balls the slots rotate: A, B, C from the catapult onwards become B, C, A. With two in
// front they trade places, which also happens when switch3 is on but the third slot is empty. With
// fewer, nothing moves and no sound plays.
engine::Routine mainscript::SwitchCor(bool animflag) {
  BallCreator::changing = true;
  engine::GameObject* first = busyOf(boxCatapult);
  engine::GameObject* second = busyOf(boxSecond);
  engine::GameObject* third = busyOf(boxThird);
  bool moved = false;
  if (BallCreator::switch3 && first && second && third) {
    playSwitchSound();
    setBusy(boxCatapult, second);
    setBusy(boxSecond, third);
    setBusy(boxThird, first);
    MoveAlongPath(second, path21, boxCatapult);
    if (animflag) ArrivalPulse(second);
    SetNewBall(second, true);
    MoveAlongPath(third, path32, boxSecond);
    MoveAlongPath(first, path13, boxThird);
    SetNewBall(first, false);
    moved = true;
  } else if (first && second) {
    playSwitchSound();
    setBusy(boxCatapult, second);
    setBusy(boxSecond, first);
    MoveAlongPath(second, path21, boxCatapult);
    if (animflag) ArrivalPulse(second);
    SetNewBall(second, true);
    MoveAlongPath(first, path12, boxSecond);
    SetNewBall(first, false);
    moved = true;
  }
  // The lock outlasts the tweens, so neither a further swap nor a started refill meets a ball
  // between slots. Without a move it is let go after one frame.
  if (moved) co_await engine::wait(BallCreator::changespeed);
  co_await engine::nextFrame();
  BallCreator::changing = false;
}

// Gives up the slot without destroying the ball, which lives on as the shot. The emptied catapult
// is what lets NextBubblesCor advance the queue.
void mainscript::ShootOne() {
  if (engine::GameObject* b = busyOf(boxCatapult)) {
    SetNewBall(b, false);
    setBusy(boxCatapult, nullptr);
  }
}

void mainscript::forNextShoot() {
  newBall = nullptr;
  newBall2 = nullptr;
  SetColorsForNewBall();
}

// The result has three entries in the order catapult, second, third. A slot that is empty, or
// whose object has no ball component, gives 0, so positions never shift.
std::vector<int> mainscript::LauncherKinds() const {
  std::vector<int> out;
  for (engine::GameObject* slot : {boxCatapult, boxSecond, boxThird}) {
    ball* b = busyOf(slot) ? busyOf(slot)->getComponent<ball>() : nullptr;
    out.push_back(b ? static_cast<int>(b->ball_color) : 0);
  }
  return out;
}

// All or nothing: kinds are gathered in a local list and moved into launcherColors only once the
// whole text has passed, so a bad item leaves the earlier setting intact.
bool mainscript::ParseLauncherColors(const std::string& text, std::string& error) {
  std::vector<int> kinds;
  size_t start = 0;
  // Equality is let through so that an empty last item is examined too. For "1," the second round
  // starts at 2, the text's length, and rejects the empty item; an empty text fails the same way.
  // After a valid last item start is one past the length and the loop ends.
  while (start <= text.size()) {
    size_t end = text.find(',', start);
    if (end == std::string::npos) end = text.size();
    std::string item = text.substr(start, end - start);
    int v = 0;
    auto [p, ec] = std::from_chars(item.data(), item.data() + item.size(), v);
    // from_chars stops at the first character it cannot use and still reports success, so "3x" is
    // caught only by comparing p with the item's end.
    if (item.empty() || ec != std::errc() || p != item.data() + item.size() || v < 1 || v >= kBallColorCount) {
      error = "--launcher-colors needs ball kinds 1.." + std::to_string(kBallColorCount - 1) +
              " separated by commas, not '" + item + "'";
      return false;
    }
    kinds.push_back(v);
    start = end + 1;
  }
  launcherColors = std::move(kinds);
  return true;
}
