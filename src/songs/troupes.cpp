/*
 * Builds the scenery and dancers of the four alphabet songs, one class for each, handed out as
 * Troupe by the functions at the end. The constructors add what stays, takePlaces puts the moving
 * parts at rest for a new showing, and dance sets them going with the song. Timers and tweens
 * belong to the scene's visit and end with it, wherever the dancers then are, which is why
 * takePlaces has to reset or rebuild them.
 */
#include "songs/troupe.h"
#include "ui/background.h"

#include <array>

namespace pellumire::songs {
namespace {

/// From coming on screen to the last note of the three shorter songs.
constexpr Duration lastNote = 24500ms;

std::vector<Sequence> drumming(Duration time, int loops = forever) {
    return {{.name = "drumming", .count = 2, .time = time, .loops = loops, .bounce = true}};
}

/// One of three pictures that differ only in a hat.
std::string anyOfThree(Random& random, const std::string& stem) {
    return "assets/images/" + stem + std::to_string(random.between(1, 3)) + ".png";
}

/// Eases to and fro between two values of one property, for the rest of the visit.
void swing(AppScene& scene, const Ref<Node>& node, std::optional<float> Motion::*property, float first, float second,
           Duration time) {
    // The two motions differ in the one property and leave the rest unset, so several swings can
    // share a node. Each way takes the given time: 1500 ms makes a full swing of 3 seconds.
    Motion there{.time = time, .easing = easing::inOutSine};
    Motion back = there;
    there.*property = first;
    back.*property = second;
    scene.visit().alternate(node, there, back);
}

/// Swings on her thread over a xylophone.
class Spider final : public Troupe {
public:
    explicit Spider(AppScene& scene) : scene_(scene) {
        addBackground(scene, "assets/images/bgblue2.jpg");
        addBackground(scene, "assets/images/abcsongworldol.png");
        scene.view().addImage("assets/images/xylophone.png", {.size = {664, 116}, .at = scene.centre() + Vec{0, 250}});
        spider_ = scene.view().addGroup({.at = scene.centre() + Vec{0, -150}});
    }

private:
    void takePlaces() override {
        constexpr Size frame{204, 416};
        // Anchored at the middle of the top edge, so turning the group swings her from the
        // thread's upper end.
        constexpr ImageDef hanging{.anchor = {0.5F, 0}};
        // Rebuilt at each showing, which draws a new head and drops the old sprites.
        spider_->removeChildren();
        spider_->rotation = 0;
        body_ = spider_->addSprite({"assets/images/spidersheetnohead.png", frame},
                                   {{.name = "drumming", .count = 4, .time = 350ms, .bounce = true}}, hanging);
        head_ = spider_->addSprite({anyOfThree(scene_.random(), "spidersheethead"), frame},
                                   {{.name = "bobbing", .count = 2, .time = 2000ms, .bounce = true}}, hanging);
        head_->play();
        // Counted from here rather than from dance, so the wait before the song is part of it.
        scene_.visit().after(lastNote, [this] {
            body_->pause();
            head_->pause();
        });
    }

    void dance() override {
        head_->play("bobbing");
        body_->play("drumming");
        swing(scene_, spider_, &Motion::rotation, 15, -15, 1500ms);
    }

    AppScene& scene_;
    Ref<Group> spider_;
    Ref<Sprite> body_;
    Ref<Sprite> head_;
};

/// Beatboxes in the jungle, while her neighbours peep out of the leaves.
class Bird final : public Troupe {
public:
    // The order of adding sets the depth: the bird and the first two neighbours lie behind the
    // second background picture, and gecko2 in front of it.
    explicit Bird(AppScene& scene) : scene_(scene) {
        addBackground(scene, "assets/images/abcsongbeatboxbg.jpg");
        bird_ = addUmbrellaBird(scene.view(), {.at = scene.centre() + Vec{0, 150}, .scale = 0.65F});
        addNeighbour("tropicalbird", {50, 7000, 16000, 23000});
        addNeighbour("gecko1", {1000, 3000, 8000, 12000, 17000, 19000});
        addBackground(scene, "assets/images/abcsongbeatboxol.png");
        addNeighbour("gecko2", {2000, 18000});
    }

private:
    struct Neighbour {
        Ref<Image> picture;
        /// In milliseconds of the song.
        std::vector<int> peeps;
    };

    void addNeighbour(const std::string& name, std::vector<int> peeps) {
        const auto picture =
            scene_.view().addImage("assets/images/" + name + ".png", {.size = fullPageSize, .at = scene_.centre()});
        neighbours_.push_back({picture, std::move(peeps)});
    }

    // A visit that ended in mid-dance can leave the bird tilted and a neighbour in view, so both
    // are undone.
    void takePlaces() override {
        bird_->rotation = 0;
        bird_->setSequence("drumming");
        for (const Neighbour& neighbour : neighbours_) neighbour.picture->alpha = 0;
    }

    void dance() override {
        // Starting at 5 makes the first swing, to -5, as wide as those that follow.
        bird_->rotation = 5;
        bird_->play();
        swing(scene_, bird_, &Motion::rotation, -5, 5, 500ms);
        for (const Neighbour& neighbour : neighbours_) {
            // A peep at 1000 fades in until 1080, stays until 1830 and is gone at 1910, so the
            // peeps of one neighbour need at least 910 ms between them. The reference holds
            // because neighbours_ grows only in the constructor.
            const auto duck = [this, &neighbour] {
                scene_.visit().animate(neighbour.picture, {.time = 80ms, .delay = 750ms, .alpha = 0});
            };
            for (const int peep : neighbour.peeps) {
                scene_.visit().animate(
                    neighbour.picture,
                    {.time = 80ms, .delay = std::chrono::milliseconds{peep}, .alpha = 1, .then = duck});
            }
        }
    }

    AppScene& scene_;
    Ref<Sprite> bird_;
    std::vector<Neighbour> neighbours_;
};

/// Strikes the gong while the frog drums, on a river bank that slides slowly by.
class Elephant final : public Troupe {
public:
    explicit Elephant(AppScene& scene) : scene_(scene) {
        addBackground(scene, "assets/images/bgblue2.jpg");
        addBackground(scene, "assets/images/abcsongasianol2.png");
        stage_ = scene.view().addGroup();
    }

private:
    void takePlaces() override {
        const Vec centre = scene_.centre();
        // Body and hat share frame size, place and sequence, so the hat keeps to the head when
        // both play on a beat.
        const auto addElephantPart = [&](const std::string& picture) {
            return stage_->addSprite({picture, {270, 254}}, drumming(400ms, 1), {.at = centre + Vec{35, 98}});
        };
        stage_->removeChildren();
        gongPlayers_[0] = stage_->addSprite({"assets/images/abcsonggongsprite.png", {408, 452}}, drumming(150ms, 10),
                                            {.at = centre + Vec{200, 110}, .scale = 0.5F});
        gongPlayers_[1] = addElephantPart("assets/images/elephantgongbase.png");
        frog_ = stage_->addSprite({"assets/images/frogbongo.png", {334, 508}}, drumming(350ms),
                                  {.at = centre + Vec{400, 70}, .scale = 0.3F});
        gongPlayers_[2] = addElephantPart(anyOfThree(scene_.random(), "elephantgonghat-"));
        stage_->addImage("assets/images/abcsongasianol.png", {.size = fullPageSize, .at = centre});

        stage_->position.x = 100;
        // The slide starts before the song and covers 300 units, from 100 to -200, carrying
        // everything on the stage with it.
        scene_.visit().animate(stage_, {.time = 26500ms, .x = -200});
        scene_.visit().after(lastNote, [this] { frog_->pause(); });
    }

    void dance() override {
        frog_->play();
        // Seconds less a thousandth: 5 gives 4995 ms and 21 gives 20979 ms after the song starts.
        // The gong players' sequences are finite, so each beat plays them anew.
        for (const int beat : {5, 10, 14, 21}) {
            scene_.visit().after(beat * 999ms, [this] {
                for (const auto& sprite : gongPlayers_) sprite->play("drumming");
            });
        }
    }

    AppScene& scene_;
    Ref<Group> stage_;
    /// The gong, the elephant and her hat.
    std::array<Ref<Sprite>, 3> gongPlayers_;
    Ref<Sprite> frog_;
};

/// Drifts over the reef while a crab dances below.
class Jellyfish final : public Troupe {
public:
    explicit Jellyfish(AppScene& scene) : scene_(scene) {
        addBackground(scene, "assets/images/abcsongwaterbg.jpg");
        jellyfish_ = scene.view().addImage("assets/images/j.png", {.size = {540, 464}, .scale = 0.75F});
        crab_ = scene.view().addSprite({"assets/images/crabdance.png", {276, 272}}, drumming(200ms), {.scale = 0.5F});
    }

private:
    void takePlaces() override {
        jellyfish_->position = scene_.centre() + Vec{0, 75};
        crab_->position = scene_.centre() + Vec{scene_.random().pick(std::array{250.F, -250.F}), 230};
        crab_->pause();
        scene_.visit().after(40s, [this] { crab_->pause(); });
        scene_.visit().after(41s, [this] { walk_.cancel(); });
    }

    void dance() override {
        const Vec centre = scene_.centre();
        // Three swings of unlike lengths, 650 ms, 16 s and 1.5 s there and back, run together
        // because each moves its own property.
        swing(scene_, jellyfish_, &Motion::y, centre.y + 35, centre.y + 75, 325ms);
        swing(scene_, jellyfish_, &Motion::x, centre.x + 250, centre.x - 250, 8000ms);
        swing(scene_, jellyfish_, &Motion::rotation, 20, 5, 750ms);
        const float side = crab_->position.x;
        // Mirrors the crab's side about the centre: with the centre at 512 and the crab at 762 it
        // walks to 262 and back.
        walk_.alternate(crab_, {.time = 6s, .x = 2 * centre.x - side, .easing = easing::inOutSine},
                        {.time = 6s, .x = side, .easing = easing::inOutSine});
        crab_->play();
    }

    AppScene& scene_;
    // A scope of its own lets the walk be cancelled at 41 s while the jellyfish drifts on. It is
    // made from scene_, which therefore has to be declared above it.
    Scope walk_{scene_.visit()};
    Ref<Image> jellyfish_;
    Ref<Sprite> crab_;
};

} // namespace

// These have one signature, since the table of songs holds them as function pointers.
std::unique_ptr<Troupe> spiderTroupe(AppScene& scene) {
    return std::make_unique<Spider>(scene);
}

std::unique_ptr<Troupe> birdTroupe(AppScene& scene) {
    return std::make_unique<Bird>(scene);
}

std::unique_ptr<Troupe> elephantTroupe(AppScene& scene) {
    return std::make_unique<Elephant>(scene);
}

std::unique_ptr<Troupe> jellyfishTroupe(AppScene& scene) {
    return std::make_unique<Jellyfish>(scene);
}

} // namespace pellumire::songs
