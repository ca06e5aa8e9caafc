#pragma once

#include "app/app_scene.h"
#include "memory/picks.h"

namespace pellumire::memory {

/// One deal on screen: the cards, their voices and the waits between picks. It lasts until the scene hides.
class CardTable {
public:
    CardTable(AppScene& scene, Group& parent, const Level& level, std::function<void()> onFinished);
    CardTable(const CardTable&) = delete;
    CardTable& operator=(const CardTable&) = delete;
    ~CardTable() { cards_->remove(); }

private:
    void addCard(int slot);
    void touch(int slot);
    void speakThen(const Card& card, const std::string& verdict);
    Sound voiceOf(const Card& card) const;
    void settle();
    void showBacks();

    AppScene& scene_;
    const Level& level_;
    std::function<void()> onFinished_;
    Picks picks_;
    Ref<Group> cards_;
    std::vector<Ref<Image>> backs_;
    Scope waits_{scene_.visit()};
    Handle settling_;
    Sound click_;
};

} // namespace pellumire::memory
