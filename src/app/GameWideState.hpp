// GameWideState.hpp - the game's state that outlives an engine: static fields of the game's
// classes, the single instances and the installed advert service. A game starts with it reset,
// and so does every test that builds one. State of this kind that you add is reset here.
#pragma once

namespace tamborly::app {

void resetGameWideState();

}  // namespace tamborly::app
