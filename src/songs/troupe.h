#pragma once

#include "app/app_scene.h"

namespace pellumire::songs {

/// One song's scenery and dancers. Its constructor sets the stage; what it starts ends with the visit.
class Troupe {
public:
    virtual ~Troupe() = default;

    /// The scene has come on screen.
    virtual void takePlaces() = 0;
    /// The song starts.
    virtual void dance() = 0;
};

std::unique_ptr<Troupe> spiderTroupe(AppScene& scene);
std::unique_ptr<Troupe> birdTroupe(AppScene& scene);
std::unique_ptr<Troupe> elephantTroupe(AppScene& scene);
std::unique_ptr<Troupe> jellyfishTroupe(AppScene& scene);

/// She also stands on the songs menu.
inline Ref<Sprite> addUmbrellaBird(Group& parent, const ImageDef& look) {
    return parent.addSprite({"assets/images/umbrellabirdsprite.png", {378, 600}},
                            {{.name = "drumming", .count = 2, .time = 1000ms, .bounce = true}}, look);
}

} // namespace pellumire::songs
