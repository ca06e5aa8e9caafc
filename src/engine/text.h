#pragma once

#include "engine/node.h"

#include <string>

namespace pellumire {

class Typeface;
struct TextLayout;

enum class Align { left, centre };

struct TextDef {
    float size = 40;
    Vec at;
    Color color = white;
    float alpha = 1;
    /// With a width the text wraps, filling the box from its top left. Without a height the box fits the lines.
    Size box;
    Align align = Align::left;
    Vec anchor{0.5F, 0.5F};
    bool visible = true;
    /// An edge around every letter, beneath it, that holds it apart from whatever it stands on.
    float outlineWidth = 0;
    Color outline = black;
};

/// Where the letters of a text leave ink, from the top left of its box.
Rect inkOf(Typeface& typeface, const TextLayout& layout);
/// Where a text would leave ink, from the place of its anchor, without making it.
Rect inkOf(Typeface& typeface, const std::string& text, const TextDef& def);

/// Text in the app's one font. Texts of one size at one height share a baseline, whatever their letters.
class Text final : public Node {
public:
    Text(Typeface& typeface, std::string text, const TextDef& def);

    Size size() const override;
    const std::string& text() const;
    void setText(std::string text);

private:
    void compose(Frame& frame, const Inherited& look) const override;

    Typeface& typeface_;
    TextDef def_;
    std::shared_ptr<const TextLayout> layout_;
};

} // namespace pellumire
