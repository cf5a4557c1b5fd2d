#pragma once
// Scene-singleton base of the throw-and-hit game: the arcade games' base under the game's own
// name. A class that declares its own Awake or Start replaces that step, registration
// included; Instance still finds it.

#include "minigames/arcade/Singleton.h"

namespace ThrowGame {

template <class T>
using Singleten = DiaperGame::Singleton<T>;

}  // namespace ThrowGame
