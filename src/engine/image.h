#pragma once

#include "engine/assets.h"
#include "engine/node.h"

#include <string>

namespace pellumire {

struct ImageDef {
    /// The size that the picture is drawn at, whatever the file's. A sprite takes that of its frames.
    Size size;
    Vec at;
    float scale = 1;
    float rotation = 0;
    float alpha = 1;
    Vec anchor{0.5F, 0.5F};
    bool visible = true;
    Blend blend = Blend::normal;
};

/// A picture. While it is hidden in the current scene it is decoded ahead, so showing it costs nothing.
class Image : public Node {
public:
    Image(Assets& assets, const std::string& path, const ImageDef& def);

    Size size() const override { return size_; }
    void setPicture(const std::string& path) { file_ = assets_.picture(path); }

protected:
    void compose(Frame& frame, const Inherited& look) const override;
    void composeCell(Frame& frame, const Inherited& look, const std::shared_ptr<const Asset>& file, Size cellSize,
                     int cell) const;

private:
    Assets& assets_;
    std::shared_ptr<const Asset> file_;
    Size size_;
    Blend blend_;
};

} // namespace pellumire
