#pragma once

#include "support/player.h"

#include <gtest/gtest.h>

namespace pellumire {

/// From the songs menu through song 1 to 4 and back.
inline void hearSong(Player& player, int number) {
    player.tapText("Song #" + std::to_string(number));
    ASSERT_TRUE(player.waitUntil([&] { return player.scene() != "alphabetsongmenu"; }, 1s));
    ASSERT_TRUE(player.waitForScene("alphabetsongmenu", 45s));
}

} // namespace pellumire
