/*
 * Fills a standard dialog with a title, a question and two answers, and returns it hidden for the
 * caller to show when it is needed.
 */
#include "ui/quit_dialog.h"

#include "ui/dialog.h"

namespace pellumire {

Ref<Group> addQuitDialog(AppScene& scene, const QuitDialogDef& def) {
    auto dialog = addDialog(scene);
    dialog->addText("Quit?", {.size = def.titleSize, .at = def.titleAt, .color = palette::lightRed});
    dialog->addText("Are you sure?", {.size = def.questionSize, .at = def.questionAt, .color = palette::lightGrey});

    const auto addAnswer = [&](const BoxButtonDef& look, Press press) {
        // Wraps the caller's action so that the dialog is hidden before it runs. The action is
        // moved into the new function before press.action is overwritten, and press is a copy, so
        // the definition keeps its own.
        press.action = [dialog, action = std::move(press.action)] {
            dialog->hide();
            action();
        };
        addBoxButton(scene, *dialog, look, std::move(press));
    };
    addAnswer({.label = "Play", .labelSize = def.labelSize, .at = def.playAt, .border = def.playBorder}, def.play);
    addAnswer(
        {.label = "Quit", .labelSize = def.labelSize, .at = def.quitAt, .fill = palette::red, .border = def.quitBorder},
        def.quit);
    return dialog;
}

} // namespace pellumire
