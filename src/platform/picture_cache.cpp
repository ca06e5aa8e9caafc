#include "platform/picture_cache.h"

#include "platform/heap.h"

#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace pellumire {
namespace {

// At one pixel to a unit. A denser screen needs more for the same pictures, by the square of its density up to that
// which they are baked at; the budget grows only as the density does, so that less is decoded ahead there.
constexpr std::size_t budgetAtOnePixel = 32'000'000;
constexpr float mostPixelsPerUnit = PELLUMIRE_PICTURE_DENSITY;
// Pictures decoded ahead at once, so that the budget is looked at between them.
constexpr std::size_t jobsAhead = 2;
// Memory goes back to the system once decoding has rested for a few frames.
constexpr int quietCalls = 5;
// Threads that decode. More would be no sooner done while the graphics driver draws on the other cores.
constexpr int mostWorkers = 8;
// Pictures decoded at once. More would be no sooner done than the largest sheet is, and would need more memory.
constexpr int mostAtOnce = 4;
// After a decode that failed for want of memory or of a thread, a second or so of frames.
constexpr std::int64_t framesBeforeRetry = 60;

/// How often a picture can be halved and still be no narrower than it is drawn.
std::size_t halvingsFor(float fullWidth, float drawnWidth) {
    std::size_t halvings = 0;
    for (; halvings < mostHalvings && fullWidth > 0 && fullWidth / 2 >= drawnWidth; fullWidth /= 2) ++halvings;
    return halvings;
}

} // namespace

PictureCache::PictureCache(Host& host, Files& files)
    : host_(host), files_(files), workers_(std::clamp(SDL_GetCPUCount(), 1, mostWorkers), mostAtOnce) {
    // Done here, since the workers must not be the first to load the codecs. Nor to ask what the processor can do:
    // SDL finds out when first asked, and tells a thread that asks meanwhile that it can do nothing, after which its
    // stretching keeps to its slowest code, three times slower, for good.
    static_cast<void>(SDL_HasSSE2());
    constexpr int codecs = IMG_INIT_PNG | IMG_INIT_JPG;
    if ((IMG_Init(codecs) & codecs) != codecs) host_.warn(std::string{"pictures cannot be decoded: "} + IMG_GetError());
    if (!workers_.shortOfThreads().empty()) {
        host_.warn("pictures are decoded on " + std::to_string(workers_.count()) +
                   " threads, as no more could start: " + workers_.shortOfThreads());
    }
}

PictureCache::Decoded PictureCache::decode(const std::string& bytes, Size cellSize, Widths needed, Workers& workers) {
    Cells cells = decodeCells(bytes, cellSize, needed.widest, workers);
    Decoded decoded{.fileWidth = cells.fileWidth,
                    .width = cells.width,
                    .coarsest = halvingsFor(cells.width, needed.narrowest),
                    .damaged = cells.pieces.empty() && !bytes.empty()};
    for (Pixels& pixels : cells.pieces) {
        Halvings& halvings = decoded.cells.emplace_back();
        if (pixels.rgba.empty()) continue;
        for (std::size_t level = 0; level <= decoded.coarsest; ++level) {
            Pixels half = level < decoded.coarsest ? pixels.halved() : Pixels{};
            decoded.bytes += halvings.emplace_back(std::move(pixels)).bytes();
            pixels = std::move(half);
        }
    }
    return decoded;
}

bool PictureCache::Key::operator<(const Key& other) const {
    return std::tie(path, cellSize.width, cellSize.height) <
           std::tie(other.path, other.cellSize.width, other.cellSize.height);
}

bool PictureCache::Entry::isReady() const {
    // Half a pixel less is a rounding of the same width.
    return decoded && (decoded->width + 0.5F >= std::min(needed.widest, decoded->fileWidth)) &&
           decoded->coarsest >= halvingsFor(decoded->width, needed.narrowest);
}

std::size_t PictureCache::budget() const {
    const float density = std::clamp(pixelsPerUnit_, 1.F, mostPixelsPerUnit);
    return static_cast<std::size_t>(static_cast<float>(budgetAtOnePixel) * density);
}

float PictureCache::widthOnScreen(const DrawnPicture& picture) const {
    return length(picture.transform.xAxis) * pixelsPerUnit_;
}

PictureCache::Entry& PictureCache::request(const DrawnPicture& picture, std::size_t rank) {
    Entry& entry = entries_[{picture.file->path, picture.cellSize}];
    const float width = widthOnScreen(picture);
    if (std::exchange(entry.frame, frame_) != frame_) {
        entry.needed = {width, width};
        entry.rank = rank;
    }
    entry.needed = {std::min(entry.needed.narrowest, width), std::max(entry.needed.widest, width)};
    entry.rank = std::min(entry.rank, rank);
    if (entry.job.valid()) workers_.rerank(entry.job, entry.rank);
    entry.file = picture.file;
    return entry;
}

void PictureCache::prepare(const Frame& frame, const ContentArea& content) {
    constexpr Rect unitSquare{0, 0, 1, 1};
    std::vector<const DrawnPicture*> shown;
    std::vector<const DrawnPicture*> upcoming;
    for (const auto& item : frame.items) {
        if (const auto* picture = std::get_if<DrawnPicture>(&item)) {
            (picture->transform(unitSquare).overlaps(content.visible()) ? shown : upcoming).push_back(picture);
        }
    }
    for (const DrawnPicture& picture : frame.upcoming) upcoming.push_back(&picture);

    ++frame_;
    drawnSinceLooking_ = true;
    pixelsPerUnit_ = content.pixelsPerUnit();
    const auto stillToDecode = [this](const std::vector<const DrawnPicture*>& pictures, bool onScreen) {
        std::vector<Key> keys;
        for (std::size_t index = 0; index < pictures.size(); ++index) {
            const DrawnPicture& picture = *pictures[index];
            if (!request(picture, onScreen ? 0 : index + 1).isReady())
                keys.push_back({picture.file->path, picture.cellSize});
        }
        return keys;
    };
    auto needed = stillToDecode(shown, true);
    ahead_ = stillToDecode(upcoming, false);
    std::ranges::reverse(ahead_);
    if (needed.empty()) return;

    // Room is made first, since decoding takes twice the memory of its result.
    evictDownTo(budget() / 8);
    // Sprite sheets take the longest, so they start first.
    std::stable_partition(needed.begin(), needed.end(), [](const Key& key) { return key.cellSize.width > 0; });
    for (const Key& key : needed) startJob(key, entries_[key]);
}

void PictureCache::workAhead() {
    if (std::exchange(drawnSinceLooking_, false)) nameTexturesThatFailed();
    std::erase_if(working_, [this](const Key& key) {
        Entry& entry = entries_[key];
        if (entry.job.valid() && entry.job.isDone()) finishJob(key, entry);
        return !entry.job.valid();
    });
    // Those just finished are no longer to come.
    std::erase_if(ahead_, [this](const Key& key) { return entries_[key].isReady(); });
    evictDownTo(budget());
    makeRoomAhead();
    // What is left over the budget is all in this scene, so the rest must wait until it shows.
    if (bytes_ > budget()) ahead_.clear();
    for (; !ahead_.empty() && working_.size() < jobsAhead; ahead_.pop_back()) {
        startJob(ahead_.back(), entries_[ahead_.back()]);
        working_.push_back(ahead_.back());
    }
    if (working_.empty() && callsUntilTidying_ > 0 && --callsUntilTidying_ == 0) giveBackFreeMemory();
}

bool PictureCache::startJob(const Key& key, Entry& entry) {
    if (entry.job.valid()) return true;
    const auto file = entry.file.lock();
    if (!file || entry.isReady() || frame_ < entry.retryFrom) return false;
    Widths needed = entry.needed;
    // A picture that grows is likely to grow on, and is decoded again less often with room to spare.
    if (entry.decoded && needed.widest > entry.decoded->width) {
        needed.widest = std::max(needed.widest, 2 * entry.decoded->width);
    }
    entry.job = workers_.start(
        entry.rank, [&files = files_, &workers = workers_, path = key.path, cellSize = key.cellSize, needed] {
            const auto bytes = files.readAsset(path);
            return bytes ? decode(*bytes, cellSize, needed, workers) : Decoded{};
        });
    return true;
}

void PictureCache::finishJob(const Key& key, Entry& entry) {
    Decoded decoded;
    try {
        decoded = entry.job.get();
    } catch (const std::exception& error) {
        // For want of memory or of a thread: the picture is left out for now, and is not damaged. Short of memory,
        // most pictures fail alike, and so the reason is said once.
        entry.retryFrom = frame_ + framesBeforeRetry;
        if (failures_.insert(error.what()).second) {
            host_.warn("pictures are left out until they can be decoded, from " + key.path + " on: " + error.what());
        }
        return;
    }
    if (entry.decoded) bytes_ -= entry.decoded->bytes;
    entry.decoded = std::move(decoded);
    callsUntilTidying_ = quietCalls;
    bytes_ += entry.decoded->bytes;
    // A file that is missing or cannot be read has been named already.
    if (entry.decoded->damaged) warnOnce(key.path, key.path + " is damaged");
}

void PictureCache::nameTexturesThatFailed() {
    for (const auto& [key, entry] : entries_) {
        if (entry.frame != frame_ || !entry.decoded) continue;
        for (const Halvings& halvings : entry.decoded->cells) {
            for (const Texture& texture : halvings) {
                if (!texture.failure().empty()) warnOnce(key.path, key.path + " cannot be drawn: " + texture.failure());
            }
        }
    }
}

void PictureCache::warnOnce(const std::string& path, const std::string& line) {
    if (named_.insert(path).second) host_.warn(line);
}

void PictureCache::evictDownTo(std::size_t limit) {
    while (bytes_ > limit) {
        Entry* oldest = nullptr;
        for (auto& [key, entry] : entries_) {
            const bool frees = entry.frame != frame_ && entry.decoded && entry.decoded->bytes > 0;
            if (frees && (oldest == nullptr || entry.frame < oldest->frame)) oldest = &entry;
        }
        if (oldest == nullptr) return;
        bytes_ -= std::exchange(oldest->decoded, {})->bytes;
    }
}

void PictureCache::makeRoomAhead() {
    while (bytes_ > budget() && !ahead_.empty()) {
        Entry* last = nullptr;
        for (auto& [key, entry] : entries_) {
            const bool frees = entry.frame == frame_ && entry.rank > 0 && entry.decoded && entry.decoded->bytes > 0;
            if (frees && (last == nullptr || entry.rank > last->rank)) last = &entry;
        }
        // Only for one that may show sooner: the next may be this very picture, decoded since the frame was
        // prepared, which would otherwise be let go and decoded again at every frame.
        if (last == nullptr || last->rank <= entries_[ahead_.back()].rank) return;
        bytes_ -= std::exchange(last->decoded, {})->bytes;
    }
}

Texture* PictureCache::textureFor(const DrawnPicture& picture) {
    const auto found = entries_.find({picture.file->path, picture.cellSize});
    if (found == entries_.end() || found->second.frame != frame_) {
        throw std::logic_error(picture.file->path + " is drawn in a frame that was not prepared for it");
    }
    auto& [key, entry] = *found;
    // A job that was started ahead may have been for another size.
    while (!entry.isReady() && startJob(key, entry)) finishJob(key, entry);
    if (!entry.isReady()) return nullptr;

    auto& decoded = entry.decoded;
    const auto cell = static_cast<std::size_t>(picture.cell);
    if (cell >= decoded->cells.size() || decoded->cells[cell].empty()) return nullptr;

    const std::size_t level = halvingsFor(decoded->width, widthOnScreen(picture));
    return &decoded->cells[cell][std::min(level, decoded->coarsest)];
}

} // namespace pellumire
