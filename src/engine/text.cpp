/*
 * Breaks a string into lines, places each on its baseline and keeps the result as an immutable
 * layout. Text holds that layout and hands it to the frame at each compose; only a changed string
 * causes a new one. The typeface measures in ems, so widths are divided by the em before breaking
 * and multiplied by it afterwards. The free inkOf() functions measure a layout, or lay out a
 * string just to measure it.
 */
#include "engine/text.h"

#include "engine/frame.h"

#include <algorithm>
#include <optional>

namespace pellumire {
namespace {

// Sizes are stated for "sangstafont", a narrow face. Andika stands in for it, and at this scale the tightest
// labels fit.
constexpr float emPerSize = 0.75F;
constexpr float lineHeight = 1.2F;
// From the top of a line; it puts a word with one capital optically in the line's middle.
constexpr float baseline = 0.93F;

/// The backtick is the font's spacer.
std::string withThinSpaces(const std::string& text) {
    std::string result;
    for (const char character : text) result += character == '`' ? "\u2009" : std::string(1, character);
    return result;
}

// Adds word by word to the last line and starts another when the line would grow too wide. A width
// of 0 turns wrapping off, and only line feeds break. There is at least one line, even for an
// empty text, and a line feed at the end adds an empty one.
std::vector<std::string> breakIntoLines(const std::string& text, float widestEms, Typeface& typeface) {
    std::vector<std::string> lines{""};
    for (std::size_t start = 0; start < text.size();) {
        if (text[start] == '\n') {
            lines.emplace_back();
            ++start;
            continue;
        }
        // A word comes with the blanks before it, which it drops when it starts a new line.
        const std::size_t letters = std::min(text.find_first_not_of(' ', start), text.size());
        // Each pass moves on: at a blank, letters lies beyond start, and at a letter, end does.
        // Trailing blanks make a piece without letters.
        const std::size_t end = std::min(text.find_first_of(" \n", letters), text.size());
        const std::string longer = lines.back() + text.substr(start, end - start);
        // A word wider than the box still goes whole onto an empty line, so a line can be wider
        // than the limit.
        if (widestEms > 0 && !lines.back().empty() && typeface.widthOf(longer) > widestEms) {
            lines.push_back(text.substr(letters, end - letters));
        } else {
            lines.back() = longer;
        }
        start = end;
    }
    return lines;
}

std::shared_ptr<const TextLayout> layOut(Typeface& typeface, std::string text, const TextDef& def) {
    const float em = def.size * emPerSize;
    // Breaks a copy with the backticks replaced; the layout keeps the text as it was given, which
    // setText() compares with.
    const auto lines = breakIntoLines(withThinSpaces(text), def.box.width / em, typeface);
    TextLayout layout{.text = std::move(text), .em = em, .box = def.box};
    if (def.box.width == 0) {
        // This has to be settled before the lines are placed, since centring measures from the
        // box's width.
        for (const auto& line : lines) layout.box.width = std::max(layout.box.width, typeface.widthOf(line) * em);
    }
    float top = 0;
    for (const auto& line : lines) {
        // Negative for a centred line wider than the box, which then sticks out equally on both
        // sides.
        const float indent = def.align == Align::centre ? (layout.box.width - typeface.widthOf(line) * em) / 2 : 0;
        // At size 40 the em is 30, so the first baseline lies 27.9 below the top and the next line
        // starts at 36.
        layout.lines.push_back({line, {indent, top + baseline * em}});
        top += lineHeight * em;
    }
    if (def.box.height == 0) layout.box.height = top;
    return std::make_shared<const TextLayout>(std::move(layout));
}

} // namespace

Rect inkOf(Typeface& typeface, const TextLayout& layout) {
    std::optional<Rect> all;
    for (const auto& [line, start] : layout.lines) {
        const Rect ink = typeface.inkOf(line);
        // A line without ink, such as a blank one, must not stretch the union towards its own
        // place.
        if (ink.size().width <= 0) continue;
        const Rect placed{start.x + ink.left * layout.em, start.y + ink.top * layout.em,
                          start.x + ink.right * layout.em, start.y + ink.bottom * layout.em};
        all = all ? Rect{std::min(all->left, placed.left), std::min(all->top, placed.top),
                         std::max(all->right, placed.right), std::max(all->bottom, placed.bottom)}
                  : placed;
    }
    return all.value_or(Rect{});
}

Rect inkOf(Typeface& typeface, const std::string& text, const TextDef& def) {
    const auto layout = layOut(typeface, text, def);
    const Vec anchor{def.anchor.x * layout->box.width, def.anchor.y * layout->box.height};
    const Rect ink = inkOf(typeface, *layout);
    // Moves the origin from the box's top left to the anchor. The def's position is not added, so
    // the caller does that.
    return {ink.left - anchor.x, ink.top - anchor.y, ink.right - anchor.x, ink.bottom - anchor.y};
}

Text::Text(Typeface& typeface, std::string text, const TextDef& def)
    : typeface_(typeface), def_(def), layout_(layOut(typeface, std::move(text), def)) {
    // These become the node's own values and may change later. Size, box, alignment and outline
    // are read from def_ instead.
    position = def.at;
    color = def.color;
    alpha = def.alpha;
    anchor = def.anchor;
    visible = def.visible;
}

Size Text::size() const {
    return layout_->box;
}

const std::string& Text::text() const {
    return layout_->text;
}

void Text::setText(std::string text) {
    // Replaces the layout and never alters it, so a frame that still holds the old one keeps
    // drawing the old text.
    if (text != layout_->text) layout_ = layOut(typeface_, std::move(text), def_);
}

void Text::compose(Frame& frame, const Inherited& look) const {
    if (!look.shown()) return;
    const Rect box = localBounds();
    frame.items.emplace_back(DrawnText{.layout = layout_,
                                       .transform = look.transform * Transform::placing({box.left, box.top}),
                                       .color = color.faded(look.alpha),
                                       .outline = def_.outline.faded(look.alpha),
                                       .outlineWidth = def_.outlineWidth});
}

} // namespace pellumire
