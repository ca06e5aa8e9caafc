#pragma once

#include "engine/content_area.h"
#include "engine/frame.h"
#include "platform/texture.h"

#include <future>
#include <map>

namespace pellumire {

/// Decoded pictures, within a budget. Each is kept only at the sizes that it is needed at, and the ones that are
/// about to show are decoded ahead on worker threads.
class PictureCache {
public:
    PictureCache(Host& host, Files& files);
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;
    ~PictureCache();

    /// Starts decoding a frame's pictures on screen, side by side, and makes room for them.
    void prepare(const Frame& frame, const ContentArea& content);
    /// Waits for a prepared picture. Null when its file is missing or damaged.
    Texture* textureFor(const DrawnPicture& picture);
    /// Takes in what the workers have finished, and gives them the next of the upcoming pictures.
    void workAhead();

private:
    /// A cell's textures, each half the size of the one before.
    using Halvings = std::vector<Texture>;

    /// On screen, in pixels: one frame may show a picture at several sizes.
    struct Widths {
        float narrowest = 0;
        float widest = 0;
    };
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
    struct Entry {
        std::optional<Decoded> decoded;
        std::future<Decoded> job;
        /// What the latest frame that held the picture asked of it.
        std::int64_t frame = 0;
        /// Where that frame put it: 0 on screen, and the smaller the sooner it may show.
        std::size_t rank = 0;
        std::weak_ptr<const Asset> file;
        Size cellSize;
        Widths needed;

        bool isReady() const;
    };

    Decoded decode(const std::string& path, Size cellSize, Widths needed);
    std::size_t budget() const;
    float widthOnScreen(const DrawnPicture& picture) const;
    Entry& request(const DrawnPicture& picture, std::size_t rank);
    void startJob(Entry& entry);
    void finishJob(const std::string& path, Entry& entry);
    /// Spares what the latest frame holds.
    void evictDownTo(std::size_t limit);
    /// Over the budget, a picture that the latest frame holds for later gives way to one that may show sooner.
    void makeRoomAhead();

    Host& host_;
    Files& files_;
    /// More at once would be no sooner done than the largest sheet is, and would need more memory.
    Owned<SDL_sem, SDL_DestroySemaphore> freeWorkers_{SDL_CreateSemaphore(4)};
    /// For the bands of the pictures that are being decoded.
    Lanes lanes_;
    std::map<std::string, Entry> entries_;
    /// Paths still to be decoded ahead, the next one last.
    std::vector<std::string> ahead_;
    std::vector<std::string> working_;
    std::int64_t frame_ = 0;
    float pixelsPerUnit_ = 1;
    std::size_t bytes_ = 0;
    int callsUntilTidying_ = 0;
};

} // namespace pellumire
