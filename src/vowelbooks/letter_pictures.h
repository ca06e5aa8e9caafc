#pragma once

#include "ui/button.h"

namespace pellumire::vowelbooks {

/// The help at levels 3 and 4: an eye button that shows the animal of each of the word's letters.
class LetterPictures {
public:
    /// The right edge of the last animal, from the centre of the content area.
    static constexpr float reach = 485;

    /// The pictures stand `shift` further left than they would on a screen with room.
    LetterPictures(AppScene& scene, Group& bar, Group& page, float shift);
    LetterPictures(const LetterPictures&) = delete;
    LetterPictures& operator=(const LetterPictures&) = delete;

    void setWord(const std::string& word) const;
    /// Starts a visit with the eye closed.
    void reset(bool offered) const;
    void hideEye() const { eye_->hide(); }

private:
    void setShown(bool shown) const;

    Ref<Group> eye_;
    Ref<Image> eyeFace_;
    Ref<Group> pictures_;
    std::vector<Ref<Image>> animals_;
};

} // namespace pellumire::vowelbooks
