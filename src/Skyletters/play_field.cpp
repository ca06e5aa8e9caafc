/*
 * Runs a flying level: timers launch letters, treats and obstacles beyond the right edge, a tick
 * moves them left, and contacts with the flyer become catches or crashes. start() and resume()
 * both set the timers through run() and pause() cancels them, while the letter counter, the
 * drifters and the hazards carry over. Obstacles leave notes in the hazards, which the level's
 * height function reads for later letters. A win is judged from the score in the shared run
 * record, and the outcomes tell the owner how the run ended.
 */
#include "Skyletters/play_field.h"

#include "Skyletters/sounds.h"
#include "ui/palette.h"

namespace pellumire::skyletters {
namespace {

constexpr Duration letterPeriod = 3000ms;
constexpr float letterLead = 200;
// The letters' colour stands out poorly against the grass for a child who tells red from green poorly.
constexpr float letterOutline = 5;
/// The run is over when "z" is this far left of the middle, well behind the flyer.
constexpr float finishLine = 400;
constexpr Duration hookZoneTime = 6000ms;
constexpr Look hearts{.file = "hearts.png", .frame = {178, 268}, .frames = 4, .time = 450ms, .loops = 1};

/// The game has brighter takes of its own for some of the names.
std::string namePath(Letter letter) {
    const bool ownTake = std::string_view{"bcegimopstuvwyz"}.find(letter.lower()) != std::string_view::npos;
    return (ownTake ? "Skyletters/assets/audio/letter" : "assets/audio/letter") + letter.lower() + ".mp3";
}

// Only the body goes. The hidden node drifts on in drifters_, so a caught last letter can still
// cross the finish line and set off passLastLetter().
void takeAway(const Body& caught) {
    caught.node()->hide();
    caught.remove();
}

} // namespace

// Members are initialised in the order the class declares them, and the visible ones add their
// nodes to the view in turn, so that order also decides what is drawn in front.
PlayField::PlayField(AppScene& scene, const LevelDef& level, RunRecord& run, Outcomes outcomes)
    : scene_(scene), level_(level), run_(run), outcomes_(std::move(outcomes)),
      backdrop_(scene.view(), scene.centre().x, level.habitat.panorama, level.decor), layers_(addLayers(scene.view())),
      strips_(scene.view(), level.habitat.strips), letterLayer_(scene.view().addGroup()), flyer_(scene, world_, level) {
}

std::map<Depth, Ref<Group>> PlayField::addLayers(Group& parent) {
    std::map<Depth, Ref<Group>> layers;
    for (const Depth depth : {Depth::behindTreats, Depth::treats, Depth::beforeTreats, Depth::foremost})
        layers[depth] = parent.addGroup();
    return layers;
}

void PlayField::start() {
    const TreatDef& treat = level_.treat;
    // With an opening period of 4 s, treats come every 4.75 to 5.25 s. The extra is drawn once
    // here, and resume() goes over to the regular period.
    run(treat.openingPeriod ? *treat.openingPeriod + 1ms * scene_.random().between(750, 1250) : treat.drifter.period);
    backdrop_.startBursts(scene_.visit());
    flyer_.takeOff();
}

void PlayField::run(Duration treatPeriod) {
    runTimers_.every(stepTime, [this] { tick(); });
    // The timer keeps a reference to def, so the level must outlive it.
    for (const DrifterDef& def : level_.obstacles) runTimers_.every(def.period, [this, &def] { launchObstacle(def); });
    runTimers_.every(treatPeriod, [this] {
        launch(level_.treat.drifter, [this](const Body& treat) {
            takeAway(treat);
            catchTreat();
        });
    });
    runTimers_.every(letterPeriod, [this] { launchLetter(); });
    world_.start();
}

void PlayField::pause() {
    world_.pause();
    runTimers_.cancel();
}

void PlayField::tick() {
    backdrop_.scroll();
    const float leftEdge = scene_.app().engine.content().visible().left;
    for (const auto& [node, step] : drifters_) {
        node->position.x -= step;
        if (node->bounds().right < leftEdge) node->remove();
    }
    // Removed nodes leave empty references behind. They are swept after the loop, since erasing
    // inside it would invalidate its iterator.
    std::erase_if(drifters_, [](const Drifter& drifter) { return !drifter.node; });
    // The finish line must lie inside the left edge: a last letter removed there first would never
    // be seen to pass.
    if (lastLetter_ && lastLetter_->position.x < scene_.centre().x - finishLine) passLastLetter();
}

void PlayField::setAdrift(const Ref<Node>& node, float step, BodyDef body, std::function<void(const Body&)> onTouch) {
    drifters_.push_back({node, step});
    // tick() does the moving, so the body is fixed whatever the caller passed.
    body.type = BodyType::fixed;
    world_.add(node, body).onContact([onTouch = std::move(onTouch)](const Contact& contact) {
        if (contact.phase == ContactPhase::began) onTouch(contact.self);
    });
}

Ref<Node> PlayField::launch(const DrifterDef& def, std::function<void(const Body&)> onTouch) {
    Random& random = scene_.random();
    const Vec at{scene_.mydataG().deviceW + random.units(def.lead - def.scatter, def.lead + def.scatter),
                 random.units(def.highest, def.lowest)};
    const auto sprite = addLook(*layer(def.depth), def.look, {.at = at});
    setAdrift(sprite, def.step, {.outline = def.outline, .friction = 0.2F, .bounce = 0.1F, .sensor = !def.solid},
              std::move(onTouch));
    return sprite;
}

void PlayField::launchLetter() {
    // The timer keeps firing after the last letter, when the index stands at letterCount + 1.
    if (nextLetter_.index > letterCount) return;
    const Letter letter{nextLetter_.index++};
    const Vec at{scene_.mydataG().deviceW + letterLead,
                 static_cast<float>(level_.letterHeight(letter, hazards_, scene_.random()))};
    const auto text = letterLayer_->addText(letter.lower(), {.size = 120,
                                                             .at = at,
                                                             .color = level_.habitat.letterColor,
                                                             .outlineWidth = letterOutline,
                                                             .outline = palette::plum});
    setAdrift(text, level_.letterStep, {.sensor = true}, [this, letter](const Body& body) {
        takeAway(body);
        catchLetter(letter);
    });
    if (letter.index == letterCount) lastLetter_ = text;
}

void PlayField::launchObstacle(const DrifterDef& def) {
    // The launch timers run on after a win, and a new obstacle could still cause a crash.
    if (won()) return;
    const auto obstacle = launch(def, [this](const Body&) { crash(); });
    if (def.warning == Warning::jellyBand) hazards_.jellyfishAt(static_cast<int>(obstacle->position.y));
    if (def.warning == Warning::hookZone) {
        hazards_.hookZone = true;
        // Timed on the visit, because pause() cancels runTimers_ and would leave the flag set.
        scene_.visit().after(hookZoneTime, [this] { hazards_.hookZone = false; });
    }
}

void PlayField::catchLetter(Letter letter) {
    Audio& audio = scene_.audio();
    audio.play(level_.habitat.saysNames ? audio.load(namePath(letter)) : scene_.sfx().alphasound(letter),
               channel::speech);
    ++run_.score;
    // Each letter is launched once and loses its body when caught, so the score reaches
    // letterCount only once. The clearing below empties whole layers, with whatever else shares
    // those depths.
    if (!won()) return;
    // Their bodies go too, so that a run once won cannot end in a crash.
    for (const DrifterDef& obstacle : level_.obstacles) layer(obstacle.depth)->removeChildren();
    outcomes_.won();
}

void PlayField::catchTreat() {
    const TreatDef& treat = level_.treat;
    if (treat.showsHearts) addLook(scene_.view(), hearts, {.at = flyer_.sprite->position - Vec{0, 150}});
    scene_.audio().play(scene_.audio().load(treatSound), treat.channel);
    ++run_.treats;
    if (treat.logsTotal) scene_.log("Treat total is now" + std::to_string(run_.treats));
}

void PlayField::crash() {
    // A hidden flyer marks a crash already reported, so touching a second obstacle does nothing.
    if (!flyer_.sprite->visible) return;
    flyer_.sprite->hide();
    outcomes_.crashed();
}

void PlayField::passLastLetter() {
    // Cleared first, or the following ticks would report the end again.
    lastLetter_ = {};
    if (!won()) {
        outcomes_.lost();
    } else if (level_.freezesAfterWin) {
        flyer_.freeze();
        scene_.audio().pause(channel::speech);
    }
}

} // namespace pellumire::skyletters
