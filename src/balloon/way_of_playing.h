#pragma once

#include "balloon/field.h"

namespace pellumire::balloon {

class Game;

/// What one kind of level adds to the game: its cues, the letters that it releases and its answer to a pop.
class WayOfPlaying {
public:
    WayOfPlaying() = default;
    WayOfPlaying(const WayOfPlaying&) = delete;
    WayOfPlaying& operator=(const WayOfPlaying&) = delete;
    virtual ~WayOfPlaying() = default;

    virtual void willShow() {}
    virtual void start() = 0;
    virtual void judge(const Pop& pop) = 0;
    virtual void pause() {}
    virtual void resume() {}
};

std::unique_ptr<WayOfPlaying> popAll(Game& game);
std::unique_ptr<WayOfPlaying> alphabetOrder(Game& game);
std::unique_ptr<WayOfPlaying> caseMatch(Game& game);
std::unique_ptr<WayOfPlaying> spellWord(Game& game);

} // namespace pellumire::balloon
