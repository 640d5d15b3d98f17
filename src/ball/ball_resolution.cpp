// The shot resolution: from the attached shot ball, the match, the reactions of special balls, the
// pops, the drop, the board slide, and the board freed for the next shot.
#include <algorithm>

#include "ball/BoardRules.h"
#include "ball/ObstacleHooks.h"
#include "ball/PopEffects.h"
#include "ball/PowerBallHooks.h"
#include "ball/ball.h"
#include "ball/obstacles/ObstacleRules.h"
#include "board/BallCreator.h"
#include "board/ColorBallScript.h"
#include "engine/core/Engine.h"
#include "fx/SoundBase.h"
#include "level/LevelData.h"
#include "play/GamePlay.h"
#include "play/PlayServices.h"
#include "play/mainscript.h"

namespace {
ball* ballOf(const BallRef& r) {
  engine::GameObject* o = r.get();
  return o ? o->getComponent<ball>() : nullptr;
}

void clearWalked() {
  for (const BallRef& ref : BallCreator::allBubbles)
    if (ball* b = ballOf(ref)) b->walked = false;
}

void removeBall(BallList& list, engine::GameObject* o) {
  list.erase(std::remove_if(list.begin(), list.end(), [o](const BallRef& r) { return r.get() == o; }), list.end());
}

// The predicate receives null for a ball that is gone, so it has to test its argument before using
// it.
template <class Pred>
void removeIf(BallList& list, Pred pred) {
  list.erase(std::remove_if(list.begin(), list.end(), [&](const BallRef& r) { return pred(ballOf(r)); }), list.end());
}

void play(engine::AudioClip SoundBase::*clip) {
  if (SoundBase* s = SoundBase::Instance) s->Play(s->*clip);
}

bool anyNeighbourIn(ball& b, const BallList& match) {
  for (auto [r, c] : NeighbourCells(b.layout_row, b.layout_col))
    if (engine::GameObject* o = BallCreator::GetBallObject(r, c); o && mainscript::findInArray(match, o)) return true;
  return false;
}

// The pop flashes of turned two-colour balls, one every 0.05 s.
engine::Routine turnFlashes(BallList turned) {
  // The routine owns its copy of the list, because the caller's goes out of scope while the
  // flashes are still running.
  for (const BallRef& ref : turned) {
    if (engine::GameObject* o = ref.get()) {
      SpawnPopFlash(o->engine(), o->position(), BallCreator::scalerate);
      play(&SoundBase::newclear);
    }
    co_await engine::wait(0.05);
  }
}
}  // namespace

// Runs on the shot ball once its flight has ended. BallCreator::checking has been true since
// fire() and makes update() refuse taps throughout. The match list is gathered first, then either
// the miss branch or the pop branch runs, and both meet again in the common tail.
engine::Routine ball::checkTheShoot() {
  engine::Engine& e = engine();
  mainscript* m = mainscript::Instance;
  BallCreator* creator = BallCreator::Instance;
  BallList& match = BallCreator::connectedMatchBubbles;
  engine::GameObject* S = gameObject();

  // Has to come first: it enters the shot in the board table, and the neighbour searches below
  // start from the row and column it landed on.
  attach();

  BallCreator::sixConnectedBubbles.clear();
  match.clear();
  BallCreator::droppedBubbles.clear();
  for (BallList& g : BallCreator::connectedBubbles) g.clear();
  BallCreator::connectedBubbles.clear();
  BallCreator::forFindConnectes.clear();
  clearWalked();

  // Started without being awaited, so the ripple plays while the match is worked out.
  startRoutine(PushEffect());

  GetSixConnectedBubbles(S);
  // A copy, because the shared list is rewritten by later neighbour searches and food is erased
  // from N below.
  BallList N = BallCreator::sixConnectedBubbles;
  BallRef D;
  for (const BallRef& n : N)
    if (isDeadBall(n.get())) {
      // A dead ball beside the shot counts towards the three needed for a match. D remembers it so
      // that a miss can show its effect too.
      match.push_back(n);
      D = n;
    }

  const BallColor k = ball_color;
  const int r = layout_row;
  bool K = false;
  // A shot of kind color matches each colour found around it, with one walk per colour. Beside a
  // red ball and a red-blue one it walks twice, for red and for blue. The shot joins both walks,
  // so it is taken out after each and added once at the end.
  if (k == BallColor::color) {
    play(&SoundBase::newcolor);
    std::vector<BallColor> colours;
    auto add = [&](BallColor c) {
      if (std::find(colours.begin(), colours.end(), c) == colours.end()) colours.push_back(c);
    };
    for (const BallRef& n : N) {
      ball* b = ballOf(n);
      if (!b) continue;
      if (::IsBubbleWithColor(b->ball_color) && !b->chainBall) add(b->ball_color);
      if (IsTwoColor(b->ball_color)) {
        auto [first, second] = TwoColorParts(b->ball_color);
        add(first);
        add(second);
      }
    }
    for (BallColor c : colours) {
      // Without this, balls refused in the walk for one colour would be passed over in the walk
      // for the next.
      clearWalked();
      findMatchedBubbles(S, c);
      removeBall(match, S);
    }
    match.push_back(S);
  } else if (IsBlastKind(k)) {
    FirePowerBall(*this, BlastCause::Shot, k);
  } else {
    // Remembers a kill ball beside the shot: if the shot turns out to be a miss, it is destroyed
    // instead of staying on the board.
    K = std::any_of(N.begin(), N.end(), [](const BallRef& n) {
      ball* b = ballOf(n);
      return b && b->ball_color == BallColor::kill;
    });
    findMatchedBubbles(S, k);
  }

  // Food beside the shot is collected, and the shot pops at once.
  bool food = false;
  for (auto it = N.begin(); it != N.end();) {
    ball* b = ballOf(*it);
    if (b && b->ball_color == BallColor::food) {
      match.push_back(*it);
      it = N.erase(it);
      food = true;
    } else {
      ++it;
    }
  }
  // The shot may also be in the match list; popStarted keeps the later destroy() from popping it a
  // second time.
  if (food) DestroySingle(S, 0);

  // Power balls touched by the shot fire: line balls, then bombs, then up balls.
  for (BallColor kind : {BallColor::line, BallColor::bomb, BallColor::up})
    for (const BallRef& n : N)
      if (ball* b = ballOf(n); b && b->ball_color == kind) FirePowerBall(*b, BlastCause::Touched, k);

  // One level of chain reaction for a power shot.
  {
    // The chain is worked out once from these snapshots, and balls fired by it are not fed back
    // in, which keeps the reaction to one level.
    std::vector<engine::GameObject*> before, touched;
    for (const BallRef& x : match) before.push_back(x.get());
    for (const BallRef& n : N) touched.push_back(n.get());
    for (engine::GameObject* o : ChainReaction(k, S, before, touched))
      if (ball* b = ballOf(o)) FirePowerBall(*b, BlastCause::Chained, k);
  }

  // Duplicates must go before the count below: the shot plus one ball listed twice would otherwise
  // pass for three.
  BallList unique;
  for (const BallRef& x : match)
    if (x.get() && !mainscript::findInArray(unique, x.get())) unique.push_back(x);
  match = unique;
  removeIf(match, [](ball* b) { return b && b->chainBall; });

  isDeadBallShowed = false;
  // Two blue balls are a miss for a plain shot, but a boost, collected food, a color shot or a
  // blast kind takes the pop branch whatever the count.
  bool isMatch = match.size() >= 3 || boost_type > 0 || food || k == BallColor::color || IsBlastKind(k);

  if (!isMatch) {
    if (ball* d = ballOf(D)) {
      showDeadBallEffect(*d);
      isDeadBallShowed = true;
    }
    bool company = false;
    // Looks for another ball in the row where the shot landed. Only if it is alone there, with no
    // kill ball beside it, does the board slide after a miss.
    for (int c = 0; c < BallCreator::columns; ++c)
      if (engine::GameObject* o = BallCreator::GetBallObject(r, c); o && o != S) company = true;
    if (company || K) {
      if (K) DestroySingle(S, 0);
      if (m) m->forNextShoot();
    } else if (creator) {
      creator->MoveLevelDown();
      BallCreator::maxrowidx = std::max(BallCreator::maxrowidx, r);
    }
    if (m) m->setComboCount(-1);
    PlayServices::Instance().setBoostCombo(-1);
  } else {
    // These kinds are removed only now, so they have helped to reach the count of three but are
    // not popped.
    removeIf(match, [](ball* b) {
      return b && (b->ball_color == BallColor::boss || b->ball_color == BallColor::kill ||
                   b->ball_color == BallColor::metal);
    });
    for (const BallRef& x : match)
      if (isDeadBall(x.get())) {
        if (ball* d = ballOf(x)) showDeadBallEffect(*d);
        isDeadBallShowed = true;
        break;
      }

    // A two-colour ball hit by one of its colours turns into the other and stays: a red shot
    // leaves a red-blue ball blue. The turned balls are taken out after the loop, since erasing
    // from match inside it would break the iteration.
    if (IsPlainColor(static_cast<int>(k))) {
      BallList turned;
      for (const BallRef& x : match) {
        ball* b = ballOf(x);
        if (!b || !b->twoColorBall) continue;
        BallColor other = TwoColorOther(b->ball_color, k);
        if (other == BallColor::none) continue;
        if (auto* look = x->getComponent<ColorBallScript>()) look->ChangeTwoColorBallToNormalWithEffect(other);
        b->twoColorBall = false;
        turned.push_back(x);
      }
      for (const BallRef& t : turned) removeBall(match, t.get());
      if (!turned.empty()) startRoutine(turnFlashes(turned));
    }

    // Glass takes the first hit. The ball stays on the board unless shouldDestory is set, and with
    // glassBall cleared the next match treats it as an ordinary ball.
    BallList keepGlass;
    for (const BallRef& x : match)
      if (ball* b = ballOf(x); b && b->glassBall) {
        BreakGlass(*b);
        b->glassBall = false;
        if (!b->shouldDestory) keepGlass.push_back(x);
      }
    for (const BallRef& g : keepGlass) removeBall(match, g.get());

    for (const BallRef& x : match)
      if (ball* b = ballOf(x); b && b->lockCoreBall) {
        UnlockCore(*b);
        // Frees the whole row of the core. Chained balls were taken out of match earlier, so
        // unlocking them does not add them to this pop.
        for (int c = 0; c < BallCreator::columns; ++c)
          if (ball* chained = ballOf(BallRef(BallCreator::GetBallObject(b->layout_row, c)))) chained->chainBall = false;
      }

    // destroy() staggers the pops in list order, so this makes them run from the lowest row up and
    // from right to left. With 11 columns, row 4 column 2 gives 46 and goes before row 3 column 10
    // with 43.
    std::stable_sort(match.begin(), match.end(), [](const BallRef& a, const BallRef& b) {
      ball* x = ballOf(a);
      ball* y = ballOf(b);
      int ix = x ? x->layout_row * BallCreator::columns + x->layout_col : -1;
      int iy = y ? y->layout_row * BallCreator::columns + y->layout_col : -1;
      return ix > iy;
    });

    // Has to run before destroy(), which empties the cells that the neighbour search reads.
    for (engine::GameObject* o : e.findAllWithTag("cloud")) {
      ball* b = o->getComponent<ball>();
      if (!b) continue;
      if (mainscript::findInArray(match, o))
        UncoverCloud(*b, 0.1f);
      else if (anyNeighbourIn(*b, match))
        UncoverCloud(*b, 1.0f);
    }

    BallList ice;
    std::vector<BallColor> iceKinds;
    for (engine::GameObject* o : e.findAllWithTag("ice")) {
      ball* b = o->getComponent<ball>();
      if (!b) continue;
      for (auto [rr, cc] : NeighbourCells(b->layout_row, b->layout_col)) {
        engine::GameObject* n = BallCreator::GetBallObject(rr, cc);
        if (n && mainscript::findInArray(match, n)) {
          ice.push_back(o);
          // ice and iceKinds run in parallel: each ice ball is listed once, with the colour of the
          // first matched neighbour found.
          iceKinds.push_back(n->getComponent<ball>()->ball_color);
          break;
        }
      }
    }
    if (!ice.empty()) ChangeIceballColors(*this, ice, iceKinds);

    // Kinds 7 to 13 leave through StartFall(), where 0.1 is the delay of a target's flight to the
    // icon. The other balls are checked for marks, and one carrying both counts as minus only.
    std::vector<engine::GameObject*> effects;
    int minusMarks = 0, addMarks = 0;
    for (const BallRef& x : match) {
      ball* b = ballOf(x);
      if (!b) continue;
      int kind = static_cast<int>(b->ball_color);
      if (kind >= 8 && kind <= 12) {
        ShowBareAnimal(*b);
        b->notconsider = true;
        b->StartFall(0.1f);
      } else if (kind == 7 || kind == 13) {
        b->notconsider = true;
        b->StartFall(0.1f);
      } else if (b->minusBall) {
        effects.push_back(GetMinusEffect(*b));
        minusMarks += 1;
      } else if (b->addBall) {
        effects.push_back(GetAddEffect(*b));
        addMarks += 1;
      }
    }
    if (!effects.empty()) {
      hasAddOrMinusBall = true;
      ShowMinusAddEffect(effects, MoveChangeOfMarks(minusMarks, addMarks));
    }

    if (m) {
      // Raised before destroy(), which reads the combo for its bonus. A miss sets it to -1, so the
      // first match after one brings it to 0.
      m->setComboCount(m->ComboCount() + 1);
      PlayServices::Instance().setBoostCombo(m->ComboCount());
      m->resetColorsMaybe();
    }

    destroy(BallList(match), BallCreator::paopaopoliedelaytime);

    // Depends on destroy() having emptied the matched cells; before that, the hanging balls would
    // still look supported.
    checkDroppedBubbles(S);
    for (const BallRef& x : BallCreator::droppedBubbles)
      if (ball* b = ballOf(x)) {
        b->notconsider = true;
        ResetFlagOnBoard(x.get());
      }
    // Copied because the shared list could change during the wait. The balls have left the grid
    // already, though they pop only half a second later.
    BallList dropped = BallCreator::droppedBubbles;
    co_await engine::wait(0.5);
    if (m) m->destroy(dropped);
    co_await engine::wait(0.1);
    if (creator) creator->MoveLevelDown();
  }

  // Applies to misses too, as a pair that was too small to pop is still in the list.
  if (!match.empty()) co_await engine::wait(0.2);
  for (const BallRef& x : BallList(mainscript::changeballs))
    if (engine::GameObject* o = x.get())
      if (auto* look = o->getComponent<ColorBallScript>()) look->ChangeRandomColorWithEffect();
  for (const BallRef& x : BallList(mainscript::closeBalls))
    if (engine::GameObject* o = x.get(); o && o->find("Effect")) ToggleCloseBall(o);
  // Searched again because the pops and the drop have changed the surroundings since N was taken.
  // Clouds beside the shot are uncovered even after a miss.
  GetSixConnectedBubbles(S);
  for (const BallRef& n : BallList(BallCreator::sixConnectedBubbles))
    if (ball* b = ballOf(n); b && b->cloudBall) UncoverCloud(*b, 1.0f);
  if (LevelData::mode == ModeGame::Boss && BossSpawnDue(BallCreator::steps, GamePlay::GameStatus() == GameState::Win))
    BossModeSpawn(*this);
  // After a dead ball effect or a change of marks the flag stays set here, so update() goes on
  // refusing shots when this routine ends.
  if (!hasAddOrMinusBall && !isDeadBallShowed) BallCreator::checking = false;
  co_await engine::endOfFrame();
}
