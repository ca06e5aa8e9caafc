#pragma once

#include "app/app_scene.h"

namespace pellumire {

/// "The End", with a button to read on and one for the book menu. It is parked above the screen or all the way
/// down, never stopped in between, and it stays down from one visit to the next until a button is pressed.
class EndCard {
public:
    /// The card has been parked by the time that an action runs.
    EndCard(AppScene& scene, Duration pressTime, const std::function<void()>& onContinue,
            const std::function<void()>& onMenu);
    EndCard(const EndCard&) = delete;
    EndCard& operator=(const EndCard&) = delete;

    void slideIn();
    bool isDown() const { return group_->visible; }

private:
    void addButton(int number, float offset, Duration pressTime, const std::function<void()>& action);

    AppScene& scene_;
    Ref<Group> group_;
    Ref<Image> card_;
    Handle slide_;
};

} // namespace pellumire
