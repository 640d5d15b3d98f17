#pragma once
// Spending an owned boost on the game screen and buying boosts with coins.
#include "level/BallColor.h"
#include "play/boosts/BoostType.h"

namespace engine {
class Engine;
class GameObject;
}

// Moves a boost brings (the extra-moves boost is sold and spent in this quantity).
inline constexpr int kMovesPerBoost = 5;

// The ball waiting in the launcher slot, or null.
engine::GameObject* LauncherBallObject();
// True for the power kinds a boost or the combo meter gives a launcher ball (line, colour, bomb, up).
bool IsPowerKind(BallColor c);

// The owned count of a kind (0 for kinds that are not counted).
int BoostCount(BoostType type);
// Spends one boost of the kind: false (nothing taken, no sound) when it cannot take effect — the
// launcher ball is missing or already a power ball (its button shakes then), or the aim or
// third-slot boost is already on.
bool SpendBoost(BoostType type);
// The boost's bottom-bar button shakes: the boost cannot apply now (a power ball is loaded already)
// and nothing was charged.
void ShakeRefusedBoost(engine::Engine& e, BoostType type);
// Takes price coins and adds buycnt to the owned count (FullLifes refills the lives instead);
// refused (false, nothing changes) when the coins are too few.
bool BuyBoost(BoostType type, int buycnt, int price);
// The "+5" of the move counter ("Main Camera/Change/Moves") pops up, rises and fades; nothing when
// the screen has none.
void PlayMovesAnimation(engine::Engine& engine);
// The shop's buy button: with too few coins opens the coin shop ("Canvas/GemsShop"), or says that
// the screen has none, and charges nothing; else buys, and an extra-moves purchase is spent at once.
bool BuyBoostInShop(engine::Engine& engine, BoostType type, int buycnt, int price);
