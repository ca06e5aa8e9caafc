#pragma once

#include "Skyletters/flyer.h"
#include "Skyletters/mydata.h"

#include <map>

namespace pellumire::skyletters {

/// How a run can end. The field goes on moving after each of them.
struct Outcomes {
    std::function<void()> won;
    std::function<void()> crashed;
    /// The last letter has drifted by, and not all were caught.
    std::function<void()> lost;
};

/// Everything that moves and collides in a level. It stands still until it is started.
class PlayField {
public:
    PlayField(AppScene& scene, const LevelDef& level, RunRecord& run, Outcomes outcomes);
    PlayField(const PlayField&) = delete;
    PlayField& operator=(const PlayField&) = delete;

    /// The grass or the waves scroll for the whole visit, also behind the dialogs.
    void show() { strips_.scroll(scene_.visit()); }
    void start();
    void pause();
    /// Every period starts afresh, so nothing comes at the child straight after a pause.
    void resume() { run(level_.treat.drifter.period); }
    void flap() { flyer_.flap(); }

    // The scene sorts these in among its dialogs.
    const Ref<Group>& letterLayer() const { return letterLayer_; }
    const Ref<Sprite>& flyer() const { return flyer_.sprite; }
    const Ref<Group>& layer(Depth depth) const { return layers_.at(depth); }

private:
    /// A letter, a treat or an obstacle on its way across.
    struct Drifter {
        Ref<Node> node;
        float step;
    };

    static std::map<Depth, Ref<Group>> addLayers(Group& parent);

    void run(Duration treatPeriod);
    void tick();
    void setAdrift(const Ref<Node>& node, float step, BodyDef body, std::function<void(const Body&)> onTouch);
    Ref<Node> launch(const DrifterDef& def, std::function<void(const Body&)> onTouch);
    void launchLetter();
    void launchObstacle(const DrifterDef& def);
    void catchLetter(Letter letter);
    void catchTreat();
    void crash();
    void passLastLetter();
    bool won() const { return run_.score == letterCount; }

    AppScene& scene_;
    const LevelDef& level_;
    RunRecord& run_;
    Outcomes outcomes_;
    PhysicsWorld world_{scene_.visit()};
    Scope runTimers_{scene_.visit()};

    // From back to front.
    Backdrop backdrop_;
    std::map<Depth, Ref<Group>> layers_;
    Strips strips_;
    Ref<Group> letterLayer_;
    Flyer flyer_;

    std::vector<Drifter> drifters_;
    Letter nextLetter_;
    Ref<Node> lastLetter_;
    Hazards hazards_;
};

} // namespace pellumire::skyletters
