#pragma once

#include "ui/button.h"
#include "ui/dialog.h"

namespace pellumire::parent {

/// The questions that the settings ask before they erase everything or leave the app.
class Confirmations {
public:
    /// Adds them to the scene, hidden. `reset` runs once the parent has said yes twice.
    Confirmations(AppScene& scene, std::function<void()> reset);
    Confirmations(const Confirmations&) = delete;
    Confirmations& operator=(const Confirmations&) = delete;

    void askToReset() { show(firstReset_); }
    void askToOpenWebsite() { show(website_); }
    /// For when the finger on the last "Do it" is lost before it lifts. Any other question stays up.
    void abandonReset();

private:
    struct Question {
        std::string text;
        std::string yes;
        PanelDef panel = solidDarkPanel;
        TextDef look{.size = 50, .at = {0, -80}, .box = {640, 0}, .align = Align::centre};
        float buttonsY = 100;
    };

    Ref<Group> add(const Question& question, std::function<void()> onYes);
    void addSecondReset();
    void show(const Ref<Group>& question);
    void close() { dialogs_->hide(); }

    AppScene& scene_;
    std::function<void()> reset_;
    Ref<Group> dialogs_;
    Ref<Group> firstReset_;
    Ref<Group> secondReset_;
    Ref<Group> website_;
    bool resetHeld_ = false;
};

} // namespace pellumire::parent
