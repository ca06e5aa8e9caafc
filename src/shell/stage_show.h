#pragma once

#include "app/app_scene.h"
#include "shell/show_clock.h"
#include "shell/stage_cast.h"

namespace pellumire::shell {

/// The band on the main menu's stage. It lasts as long as the menu, and keeps its place while it is paused.
class StageShow {
public:
    /// Who is behind the stage front goes into `backstage`, which the menu keeps behind its buttons.
    StageShow(AppScene& menu, Group& backstage);

    void pause();
    void resume();

private:
    struct Performer {
        Ref<Sprite> sprite;
        std::vector<Cue> cues;
    };

    void runCues(int second);
    void perform(const Ref<Sprite>& sprite, const Cue& cue);

    Scope animationBlock_;
    ShowClock clock_;
    std::vector<Performer> performers_;
};

} // namespace pellumire::shell
