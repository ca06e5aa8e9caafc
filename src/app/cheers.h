#pragma once

#include "engine/random.h"

#include <string>

namespace pellumire {

/// Recordings "001.mp3", "002.mp3" and so on, any of which will do, so that praise does not wear out.
struct Cheers {
    const char* folder;
    int count;

    std::string path(int number) const {
        const std::string digits = std::to_string(number);
        return "assets/audio/soundefx/" + (folder + std::string(3 - digits.size(), '0')) + digits + ".mp3";
    }
    std::string any(Random& random) const { return path(random.between(1, count)); }
};

inline constexpr Cheers shortCheers{"winner/short/", 24};
inline constexpr Cheers longCheers{"winner/long/", 25};
inline constexpr Cheers shortComforts{"loser/short/", 14};
inline constexpr Cheers longComforts{"loser/long/", 20};

} // namespace pellumire
