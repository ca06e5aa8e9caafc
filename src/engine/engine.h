#pragma once

#include "engine/audio.h"
#include "engine/content_area.h"
#include "engine/random.h"
#include "engine/scene_manager.h"
#include "engine/scheduler.h"
#include "engine/touch_dispatcher.h"

namespace pellumire {

/// The world that scenes live in. It has no loop of its own: the platform, or a test, steps it and feeds it events.
class Engine {
public:
    Engine(Platform platform, ContentArea content, std::uint32_t seed);

    Host& host() const { return platform_.host; }
    const ContentArea& content() const { return content_; }
    Duration now() const { return scheduler_.now(); }
    Assets& assets() { return assets_; }
    Audio& audio() { return audio_; }
    Random& random() { return random_; }
    SceneManager& scenes() { return scenes_; }
    const SceneManager& scenes() const { return scenes_; }
    TouchDispatcher& touches() { return touches_; }

    /// Moves the world on by `stepTime`. While the app is suspended, clock and sound stand still.
    void step();
    Frame compose() const;
    bool suspended() const { return suspended_; }

    void touch(FingerId finger, TouchPhase phase, Vec position);
    /// Gives true when a listener consumed the key.
    bool key(KeyEvent event);
    void systemEvent(SystemEvent event);
    /// The content area keeps its size when the window changes; only its margins follow.
    void resizeScreen(Size pixels) { content_.screen = pixels; }

private:
    friend class Scope;

    Platform platform_;
    ContentArea content_;
    Random random_;
    Assets assets_{platform_};
    Audio audio_{platform_.sound, assets_};
    Scheduler scheduler_;
    Listeners<> frameListeners_;
    Listeners<KeyEvent> keyListeners_;
    Listeners<SystemEvent> systemListeners_;
    SceneManager scenes_{*this};
    TouchDispatcher touches_{scenes_};
    bool suspended_ = false;
};

} // namespace pellumire
