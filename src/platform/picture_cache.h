#pragma once

#include "engine/content_area.h"
#include "engine/frame.h"
#include "platform/texture.h"
#include "platform/workers.h"

#include <array>
#include <map>
#include <set>

namespace pellumire {

/// Decoded pictures, within a budget. Each is kept only at the sizes that it is needed at, and the ones that are
/// about to show are decoded ahead on worker threads.
class PictureCache {
public:
    PictureCache(Host& host, Files& files);
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    /// Starts decoding a frame's pictures on screen, side by side, and makes room for them.
    void prepare(const Frame& frame, const ContentArea& content);
    /// Waits for a picture of the frame that was prepared last, and throws `std::logic_error` for any other. Null when
    /// its file is missing or damaged, or when it cannot be decoded now.
    Texture* textureFor(const DrawnPicture& picture);
    /// Takes in what the workers have finished, and gives them the next of the upcoming pictures. Names the
    /// pictures of the frame drawn last that could not be moved to the graphics device.
    void workAhead();

    /// Of decoded pixels.
    std::size_t bytes() const { return bytes_; }
    std::size_t budget() const;

private:
    /// On screen, in pixels: one frame may show a picture at several sizes.
    struct Widths {
        float narrowest = 0;
        float widest = 0;
    };
    /// A cell's textures, each half the size of the one before.
    using Halvings = std::vector<Texture>;
    struct Decoded {
        /// Of a whole cell, in the file and in the first of its textures.
        float fileWidth = 0;
        float width = 0;
        /// How often the last of a cell's textures has been halved.
        std::size_t coarsest = 0;
        std::vector<Halvings> cells;
        std::size_t bytes = 0;
        /// There are bytes in the file, but no picture.
        bool damaged = false;
    };
    /// All that a decode depends on: a file drawn both as a sheet and whole is decoded once for each.
    struct Key {
        std::string path;
        Size cellSize;

        bool operator<(const Key& other) const;
    };
    struct Entry {
        std::optional<Decoded> decoded;
        Workers::Job<Decoded> job;
        /// What the latest frame that held the picture asked of it.
        std::int64_t frame = 0;
        /// Where that frame put it: 0 on screen, and the smaller the sooner it may show.
        std::size_t rank = 0;
        /// A decode that failed, for want of memory or of a thread, is tried again from this frame on.
        std::int64_t retryFrom = 0;
        std::weak_ptr<const Asset> file;
        Widths needed;

        bool isReady() const;
    };

    /// What a file's bytes make at a cell size and the widths that it is drawn at. It touches nothing else, and so
    /// is safe on any thread.
    static Decoded decode(const std::string& bytes, Size cellSize, Widths needed, Workers& workers);
    float widthOnScreen(const DrawnPicture& picture) const;
    Entry& request(const DrawnPicture& picture, std::size_t rank);
    /// Whether a decode is under way.
    bool startJob(const Key& key, Entry& entry);
    void finishJob(const Key& key, Entry& entry);
    /// Spares what the latest frame holds.
    void evictDownTo(std::size_t limit);
    /// Over the budget, a picture that the latest frame holds for later gives way to one that may show sooner.
    void makeRoomAhead();
    /// Of the latest frame, which has been drawn since it was prepared.
    void nameTexturesThatFailed();
    /// Once for each file.
    void warnOnce(const std::string& path, const std::string& line);

    Host& host_;
    Files& files_;
    std::map<Key, Entry> entries_;
    /// Pictures still to be decoded ahead, the next one last.
    std::vector<Key> ahead_;
    std::vector<Key> working_;
    std::set<std::string> named_;
    /// Why decodes have failed.
    std::set<std::string> failures_;
    std::int64_t frame_ = 0;
    bool drawnSinceLooking_ = false;
    float pixelsPerUnit_ = 1;
    std::size_t bytes_ = 0;
    int callsUntilTidying_ = 0;
    /// Those of the bands as they are decoded and stretched, made before any worker runs and kept until the last has
    /// stopped. SDL shares one of each among all its surfaces and frees it with the last of them: without these, a
    /// worker could make it again while another reads it.
    std::array<Owned<SDL_PixelFormat, SDL_FreeFormat>, 2> pixelFormats_{
        Owned<SDL_PixelFormat, SDL_FreeFormat>{SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32)},
        Owned<SDL_PixelFormat, SDL_FreeFormat>{SDL_AllocFormat(SDL_PIXELFORMAT_RGB24)}};
    /// Last, so that its threads are joined before anything that their work reaches is gone.
    Workers workers_;
};

} // namespace pellumire
