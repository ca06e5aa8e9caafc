#pragma once

#include "engine/group.h"

namespace pellumire::skyletters {

/// The path of one of the game's own pictures.
inline std::string picture(std::string_view name) {
    return "Skyletters/assets/images/" + std::string{name};
}

/// One of the game's pictures: still, or a loop through all the frames of its sheet.
struct Look {
    const char* file = nullptr;
    Size frame;
    int frames = 1;
    Duration time = 1s;
    int loops = forever;
    bool bounce = false;

    Sheet sheet() const { return {picture(file), frame}; }
    Sequence sequence(std::string name) const {
        return {
            .name = std::move(name), .count = frames, .time = time, .loops = loops, .bounce = bounce, .sheet = sheet()};
    }
};

/// Adds the picture, already playing.
inline Ref<Sprite> addLook(Group& parent, const Look& look, const ImageDef& def) {
    auto sprite = parent.addSprite(look.sheet(), {look.sequence("loop")}, def);
    sprite->play();
    return sprite;
}

} // namespace pellumire::skyletters
