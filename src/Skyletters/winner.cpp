/*
 * Plays the celebration that follows a won level. A balloon drifts up until a press bursts it,
 * which shows the hidden chicks and changes the gravity. Depending on the definition's exit, the
 * chicks then leave at once or when they touch the ground. The results open by a timeout if nobody
 * bursts the balloon, and otherwise when the leading chick's run ends.
 */
#include "Skyletters/celebrations.h"
#include "Skyletters/scenes.h"
#include "Skyletters/sounds.h"
#include "engine/physics.h"
#include "ui/hide_rule.h"

namespace pellumire::skyletters {
namespace {

// Up is negative y, so this gravity lifts the bodies until the balloon bursts.
constexpr Vec buoyancy{0, -1.25F};
constexpr Vec gravity{0, 10};
constexpr Vec hop{0, -50};
constexpr Vec pogoForce{0, -8000};

/// After a won run a balloon rises, with chicks hidden in it for a child who bursts it.
class Celebration final : public AppScene {
public:
    Celebration(App& app, CelebrationDef def) : AppScene(app), def_(std::move(def)) {
        addStage(def_.stage);
        addBalloon(def_.stage);
        // At least one place is needed: a pop cancels the timeout, and after that only the leading
        // chick opens the results.
        for (const Vec place : def_.chickPlaces) addChick(place);
    }

private:
    // The first chick added leads: it runs off to the left, and the end of its run opens the
    // results. The others are mirrored and run off to the right.
    struct Chick {
        Ref<Sprite> sprite;
        Body body;
        bool leads;
    };

    void addStage(const StageDef& stage) {
        stage.panorama.addTo(view(), centre().x + stage.panoramaX);
        for (const auto& [left, width] : stage.strips) {
            view().addImage(picture(grass.file),
                            {.size = {width, grass.size.height}, .at = {left, screenBottom - 105}, .anchor = {0, 0}});
        }
        ground_ = world_.add(view().addGroup({.at = stage.ground.centre()}),
                             {.type = BodyType::fixed, .box = stage.ground.size(), .friction = 0.2F, .bounce = 0});
    }

    void addBalloon(const StageDef& stage) {
        // Its body lies at the group's origin, far from the picture, and so stays clear of the chicks inside.
        const auto group = view().addGroup();
        const Vec at = centre() + Vec{0, 150};
        balloon_ = group->addSprite({picture(stage.balloon), {694, 672}},
                                    {{.name = "hold"}, {.name = "pop", .count = 4, .time = 150ms, .loops = 1}},
                                    {.at = at, .scale = 0.65F});
        word_ = group->addText("Winner", {.size = 70, .at = at, .color = stage.wordColor});
        group->onPress([this] { pop(); });
        // The body belongs to the group, so the picture and the word rise together.
        world_.add(group, {.radius = 100, .density = 0.1F, .friction = 0, .bounce = 0.9F});
    }

    void addChick(Vec place) {
        const auto sprite = view().addSprite(def_.chick.sheet(), {def_.chick.sequence("run")},
                                             {.at = centre() + place, .scale = def_.chickScale, .visible = false});
        // Whether the list is empty is read before this chick joins it, so only the first one
        // leads.
        const Chick chick{sprite, world_.add(sprite, {.density = 0.1F, .friction = 0, .bounce = 0.9F}),
                          chicks_.empty()};
        if (!chick.leads) sprite->scale.x *= -1;
        chicks_.push_back(chick);
        // Swimmers are sent off by the pop itself and need no ground.
        if (def_.exit == Exit::swim) return;
        // The chick is captured by value, because the local one is gone by the time a contact
        // comes.
        chick.body.onContact([this, chick](const Contact& contact) {
            if (contact.other == ground_ && contact.phase != ContactPhase::pressing) meetGround(chick, contact.phase);
        });
    }

    void willShow() override {
        world_.setGravity(buoyancy);
        world_.start();
        scenes().remove(levelScene(def_.level));
    }

    void didShow() override {
        audio().play(audio().load("assets/audio/soundefx/winner/clap.mp3"), channel::celebration);
        // Kept in a member so that a pop can cancel it.
        timeout_ = visit().after(def_.timeout, [this] { scenes().open(resultsScene); });
    }

    void willHide() override { silenceChannels(*this); }

    void pop() {
        audio().play(audio().load(plopSound), channel::effect);
        word_->hide();
        balloon_->play("pop");
        // From here the leader's run ends the scene, and the timeout must not cut that run short.
        timeout_.cancel();
        // Swimmers get no gravity at all; the others fall until meetGround takes over.
        world_.setGravity(def_.exit == Exit::swim ? Vec{} : gravity);
        for (const Chick& chick : chicks_) {
            chick.sprite->show();
            if (def_.exit != Exit::swim) continue;
            chick.sprite->play("run");
            sendOff(chick);
        }
    }

    // Called for each ground contact phase except pressing. With the run exit, every such call
    // throws the chick up again and sends it off. With the other exit that gets here, only the
    // beginning of a contact does so, and the rest return before the run and the sound.
    void meetGround(const Chick& chick, ContactPhase phase) {
        if (def_.steadies) chick.body.stopSpin();
        if (def_.exit == Exit::run) {
            chick.body.setVelocity(hop);
            chick.sprite->play();
        } else if (phase == ContactPhase::began) {
            // Like a flap it starts from rest; on top of the bounce it would throw the chick out of the picture.
            chick.body.setVelocity({});
            chick.body.applyForce(pogoForce);
        } else {
            return;
        }
        sendOff(chick);
        playIfIdle(audio(), audio().load(def_.landingSound), chick.leads ? channel::effect : channel::speech);
    }

    /// Each call starts another run from where the chick is now. The first one to end closes the scene.
    void sendOff(const Chick& chick) {
        // With a content width of 960 the leader heads for x -700 and the others for 1460, both
        // well outside the content area. The time is the same whatever distance is left, so a run
        // restarted closer to its goal is slower.
        Motion run{.time = def_.exitTime, .x = chick.leads ? -700 : mydataG().deviceW + 500};
        if (chick.leads) run.then = [this] { scenes().open(resultsScene); };
        visit().animate(chick.sprite, run);
    }

    CelebrationDef def_;
    PhysicsWorld world_{visit()};
    Body ground_;
    Ref<Sprite> balloon_;
    Ref<Text> word_;
    std::vector<Chick> chicks_;
    Handle timeout_;
};

} // namespace

// The definition is built only when the scene is made, because it depends on the centre of the
// app's content area.
SceneFactory winner(int number) {
    return [number](App& app) {
        return std::make_unique<Celebration>(app, celebrationDef(number, app.engine.content().centre().x));
    };
}

// This definition needs no app, so it is built at once and copied into each scene that the factory
// makes.
SceneFactory winner1backup() {
    return sceneOf<Celebration>(backupCelebrationDef());
}

} // namespace pellumire::skyletters
