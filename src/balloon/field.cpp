/*
 * Keeps one game's balloons as bodies in a physics world, from release until they are discarded.
 * The level's gravity lifts them, and a touch marks the nearest one popped and hands its letter,
 * position and place to the callback given at construction. Touches, contacts, the fade and the
 * counting all search the same list, where popped balloons stay until the cleanup check or
 * removeBalloons takes them out. Contacts find their entry by its body, so an entry must hold its
 * balloon's current body.
 */
#include "balloon/field.h"

#include "balloon/balloon_parts.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace pellumire::balloon {
namespace {

constexpr float radius = 100;
constexpr std::array colours{"red", "blue", "green", "purple"};

} // namespace

Field::Field(AppScene& scene, const Level& level, std::function<void(const Pop&)> onPop)
    : scene_(scene), level_(level), size_(scene.app().engine.content().size), onPop_(std::move(onPop)),
      layer_(scene.view().addGroup()), bonuses_(scene.view().addGroup()) {
    layer_->onTouch([this](const Touch& event) { return touch(event); });
    addBounds();
    addBumper();
}

void Field::addBounds() {
    const auto [width, height] = size_;
    const auto add = [this](const Bound& bound) { addBound(world_, *layer_, bound); };
    add({.at = {-20, height / 2}, .size = {10, height + 3000}});
    add({.at = {width + 20, height / 2}, .size = {10, height + 2000}});
    // An open level's floor lies 600 below the screen, under both the release height (250 below)
    // and the bumper's restart height (400 below). Any higher, it could keep balloons from rising
    // into view.
    add({.at = {width / 2, height + (enclosed() ? 20.F : 600.F)}, .size = {width + 1000, 40}, .bounce = 1.25F});
    if (enclosed()) add({.at = {width / 2, -20}, .size = {width + 1000, 40}, .friction = 0.2F, .bounce = 0.2F});
}

/// Keeps the balloons off the back button.
void Field::addBumper() {
    BodyDef bumper = balloonBody(radius);
    bumper.type = BodyType::fixed;
    onBalloonPressing(world_.add(layer_->addGroup({.at = scene_.corner()}), bumper), &Field::meetBumper);
}

void Field::onBalloonPressing(const Body& obstacle, void (Field::*meet)(Balloon&)) {
    obstacle.onContact([this, meet](const Contact& contact) {
        if (contact.phase != ContactPhase::pressing) return;
        // Searches anew at each contact, since entries move as the list grows and shrinks.
        // Anything that is not a balloon is not found, and is ignored.
        const auto balloon = std::ranges::find(balloons_, contact.other, &Balloon::body);
        if (balloon != balloons_.end()) (this->*meet)(*balloon);
    });
}

/// A balloon that comes up from beneath the bumper starts again on the other side.
void Field::meetBumper(Balloon& balloon) {
    if (balloon.group->position.y <= scene_.corner().y + 150 || balloon.relocation.active()) return;
    // Captures the group and the body by value, because the entry that `balloon` refers to may
    // have moved or gone when the timer fires.
    balloon.relocation = motion_.after(20ms, [this, group = balloon.group, body = balloon.body] {
        group->position = {scene_.centre().x + 300, size_.height + 400};
        body.applyImpulse({-20, 0});
    });
}

/// A balloon bounces off a bug, but slips past when it comes up against one again. Bugs never move, so a few of them
/// could otherwise dam the balloons up for good, below the screen, in a game that can neither be won nor lost.
void Field::meetBug(Balloon& balloon) {
    constexpr Duration oneBounce = 1s;
    const Duration now = scene_.app().engine.now();
    if (!balloon.firstMetBug) balloon.firstMetBug = now;
    // The second counts from the first touch of any bug and never restarts. First met at 4 s, a
    // balloon still bounces at 4.6 s; its next contact from 5 s on makes it a sensor, which
    // overlaps things without being pushed.
    if (now - *balloon.firstMetBug < oneBounce) return;
    BodyDef ghost = balloonBody(radius);
    ghost.sensor = true;
    balloon.body.remove();
    balloon.body = world_.add(balloon.group, ghost);
}

void Field::start() {
    world_.setGravity({0, level_.gravity});
    world_.start();
}

void Field::release(Letter letter) {
    constexpr int margin = 70;
    Random& random = scene_.random();
    const float x = random.units(margin, static_cast<int>(size_.width) - margin);
    const auto group = layer_->addGroup({.at = {x, size_.height + (enclosed() ? -150.F : 250.F)}});
    const auto sprite = addBalloonSprite(*group, random.pick(colours));
    // Hides the letter along with the picture. A hidden balloon takes no more touches, but
    // countAbove still counts it.
    sprite->onSequenceEnd([group] { group->hide(); });
    group->addText(level_.capitals ? letter.upper() : letter.lower(), {.size = 90});
    const Body body = world_.add(group, balloonBody(radius));
    body.applyImpulse({random.units(-40, 40), 0});
    balloons_.push_back({.correctOrdernum = letter, .group = group, .sprite = sprite, .body = body});
}

/// The clear corners of one balloon's picture reach over its neighbours, so a touch goes to the nearest.
bool Field::touch(const Touch& touch) {
    if (!touchable_ || !touch.began()) return false;
    const auto distance = [&](const Balloon& balloon) { return length(balloon.group->position - touch.position); };
    Balloon* nearest = nullptr;
    for (Balloon& balloon : balloons_) {
        if (!balloon.group->visible || !balloon.sprite->bounds().contains(touch.position)) continue;
        if (nearest == nullptr || distance(balloon) < distance(*nearest)) nearest = &balloon;
    }
    // A popped balloon competes for touches while it is visible, so a second tap on it does not
    // pop its neighbour.
    if (nearest == nullptr || nearest->popped) return false;

    // Its body stays, and still pushes the others.
    nearest->popped = true;
    nearest->sprite->play("pop");
    // Must stay the last use of `nearest`: a wrong pop can lose the game, which empties the list
    // during this call. The place is the index plus one, so the third entry gives 3.
    onPop_({nearest->correctOrdernum, nearest->group->position, static_cast<int>(nearest - balloons_.data()) + 1});
    return true;
}

void Field::rollBonus(const Pop& pop) {
    constexpr int bugRoll = 7;
    constexpr int heartsRoll = 8;
    const ImageDef above{.at = pop.at - Vec{0, 150}};
    const int roll = scene_.random().between(1, 15);
    if (roll == bugRoll) {
        const auto bug = bonuses_->addSprite({"Skyletters/assets/images/bug.png", {160, 126}},
                                             {{.name = "fly", .count = 2, .time = 325ms}}, above);
        bug->play();
        const Body body =
            world_.add(bug, {.type = BodyType::kinematic, .density = 0.1F, .friction = 0, .bounce = 0.9F});
        onBalloonPressing(body, &Field::meetBug);
    } else if (roll == heartsRoll) {
        bonuses_
            ->addSprite({"Skyletters/assets/images/hearts.png", {178, 268}},
                        {{.name = "heartsfloat", .count = 4, .time = 450ms, .loops = 1}}, above)
            ->play();
    }
}

void Field::keepInSight(Vec place) {
    constexpr float seeThrough = 0.55F;
    constexpr float fadeDistance = 60;
    motion_.onFrame([this, place] {
        for (const Balloon& balloon : balloons_) {
            // Measured from the balloon's edge: 130 away from the place, the gap is 30, half the
            // fade, and alpha is 0.775. Up to 100 away it is 0.55, and from 160 on it is 1.
            const float gap = length(balloon.group->position - place) - radius;
            balloon.sprite->alpha = std::lerp(seeThrough, 1.F, std::clamp(gap / fadeDistance, 0.F, 1.F));
        }
    });
}

void Field::startCleanupCheck() {
    motion_.every(100ms, [this] {
        const auto gone =
            std::ranges::find_if(balloons_, [](const Balloon& one) { return one.group->position.y < -250; });
        // At most one balloon goes per tick. Erasing it moves later entries down, which lowers the
        // place their pops report, and countAbove no longer sees it.
        if (gone == balloons_.end()) return;
        gone->group->remove();
        balloons_.erase(gone);
    });
}

int Field::countAbove(float y) const {
    return static_cast<int>(
        std::ranges::count_if(balloons_, [y](const Balloon& balloon) { return balloon.group->position.y < y; }));
}

void Field::removeBalloons() {
    for (const Balloon& balloon : balloons_) balloon.group->remove();
    balloons_.clear();
}

} // namespace pellumire::balloon
