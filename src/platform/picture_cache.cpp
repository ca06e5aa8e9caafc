#include "platform/picture_cache.h"

#include "platform/heap.h"

#include <SDL_image.h>

#include <algorithm>
#include <utility>

namespace pellumire {
namespace {

// At one pixel to a unit. A denser screen needs more for the same pictures, by the square of its density up to that
// which they are baked at; the budget grows only as the density does, so that less is decoded ahead there.
constexpr std::size_t budgetAtOnePixel = 32'000'000;
constexpr float mostPixelsPerUnit = PELLUMIRE_PICTURE_DENSITY;
constexpr std::size_t workersAhead = 2;
// Memory goes back to the system once decoding has rested for a few frames.
constexpr int quietCalls = 5;
// Nothing in the app is drawn much under an eighth of its size.
constexpr std::size_t mostHalvings = 3;
// Bands decoded at once. More would be no sooner done while the graphics driver draws on the other cores.
constexpr int mostLanes = 8;

/// How often a picture can be halved and still be no narrower than it is drawn.
std::size_t halvingsFor(float fullWidth, float drawnWidth) {
    std::size_t halvings = 0;
    for (; halvings < mostHalvings && fullWidth > 0 && fullWidth / 2 >= drawnWidth; fullWidth /= 2) ++halvings;
    return halvings;
}

bool hasFinished(const auto& job) {
    return job.wait_for(0s) == std::future_status::ready;
}

} // namespace

PictureCache::PictureCache(Host& host, Files& files)
    : host_(host), files_(files), lanes_(std::clamp(SDL_GetCPUCount(), 1, mostLanes)) {
    // Done here, since the workers must not be the first to load the codecs.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

// Destroying a job waits for its worker.
PictureCache::~PictureCache() = default;

bool PictureCache::Entry::isReady() const {
    // Half a pixel less is a rounding of the same width.
    return decoded && (decoded->width + 0.5F >= std::min(needed.widest, decoded->fileWidth)) &&
           decoded->coarsest >= halvingsFor(decoded->width, needed.narrowest);
}

PictureCache::Decoded PictureCache::decode(const std::string& path, Size cellSize, Widths needed) {
    const std::string bytes = files_.readAsset(path).value_or("");
    Cells cells = decodeCells(bytes, cellSize, needed.widest, lanes_);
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

std::size_t PictureCache::budget() const {
    const float density = std::clamp(pixelsPerUnit_, 1.F, mostPixelsPerUnit);
    return static_cast<std::size_t>(static_cast<float>(budgetAtOnePixel) * density);
}

float PictureCache::widthOnScreen(const DrawnPicture& picture) const {
    return length(picture.transform.xAxis) * pixelsPerUnit_;
}

PictureCache::Entry& PictureCache::request(const DrawnPicture& picture, std::size_t rank) {
    Entry& entry = entries_[picture.file->path];
    const float width = widthOnScreen(picture);
    if (std::exchange(entry.frame, frame_) != frame_) {
        entry.needed = {width, width};
        entry.rank = rank;
    }
    entry.needed = {std::min(entry.needed.narrowest, width), std::max(entry.needed.widest, width)};
    entry.rank = std::min(entry.rank, rank);
    if (entry.cellSize != picture.cellSize && entry.decoded) bytes_ -= std::exchange(entry.decoded, {})->bytes;
    entry.file = picture.file;
    entry.cellSize = picture.cellSize;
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
    pixelsPerUnit_ = content.pixelsPerUnit();
    const auto stillToDecode = [this](const std::vector<const DrawnPicture*>& pictures, bool onScreen) {
        std::vector<std::string> paths;
        for (std::size_t index = 0; index < pictures.size(); ++index) {
            const DrawnPicture& picture = *pictures[index];
            if (!request(picture, onScreen ? 0 : index + 1).isReady()) paths.push_back(picture.file->path);
        }
        return paths;
    };
    auto needed = stillToDecode(shown, true);
    ahead_ = stillToDecode(upcoming, false);
    std::ranges::reverse(ahead_);
    if (needed.empty()) return;

    // Room is made first, since decoding takes twice the memory of its result.
    evictDownTo(budget() / 8);
    // Sprite sheets take the longest, so they start first.
    std::stable_partition(needed.begin(), needed.end(),
                          [this](const std::string& path) { return entries_[path].cellSize.width > 0; });
    for (const std::string& path : needed) startJob(entries_[path]);
}

void PictureCache::workAhead() {
    std::erase_if(working_, [this](const std::string& path) {
        Entry& entry = entries_[path];
        if (entry.job.valid() && hasFinished(entry.job)) finishJob(path, entry);
        return !entry.job.valid();
    });
    evictDownTo(budget());
    makeRoomAhead();
    // What is left over the budget is all in this scene, so the rest must wait until it shows.
    if (bytes_ > budget()) ahead_.clear();
    for (; !ahead_.empty() && working_.size() < workersAhead; ahead_.pop_back()) {
        startJob(entries_[ahead_.back()]);
        working_.push_back(ahead_.back());
    }
    if (working_.empty() && callsUntilTidying_ > 0 && --callsUntilTidying_ == 0) giveBackFreeMemory();
}

void PictureCache::startJob(Entry& entry) {
    const auto file = entry.file.lock();
    if (!file || entry.job.valid() || entry.isReady()) return;
    Widths needed = entry.needed;
    // A picture that grows is likely to grow on, and is decoded again less often with room to spare.
    if (entry.decoded && needed.widest > entry.decoded->width) {
        needed.widest = std::max(needed.widest, 2 * entry.decoded->width);
    }
    entry.job = std::async(std::launch::async, [this, path = file->path, cellSize = entry.cellSize, needed] {
        SDL_SemWait(freeWorkers_.get());
        Decoded decoded = decode(path, cellSize, needed);
        SDL_SemPost(freeWorkers_.get());
        // SDL keeps an error message for each thread, and frees it only for threads of its own.
        SDL_TLSCleanup();
        return decoded;
    });
}

void PictureCache::finishJob(const std::string& path, Entry& entry) {
    if (entry.decoded) bytes_ -= entry.decoded->bytes;
    entry.decoded = entry.job.get();
    callsUntilTidying_ = quietCalls;
    bytes_ += entry.decoded->bytes;
    // A missing file has been named already.
    if (entry.decoded->damaged) host_.warn(path + " is damaged");
}

void PictureCache::evictDownTo(std::size_t limit) {
    while (bytes_ > limit) {
        Entry* oldest = nullptr;
        for (auto& [path, entry] : entries_) {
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
        for (auto& [path, entry] : entries_) {
            const bool frees = entry.frame == frame_ && entry.rank > 0 && entry.decoded && entry.decoded->bytes > 0;
            if (frees && (last == nullptr || entry.rank > last->rank)) last = &entry;
        }
        if (last == nullptr || last->rank < entries_[ahead_.back()].rank) return;
        bytes_ -= std::exchange(last->decoded, {})->bytes;
    }
}

Texture* PictureCache::textureFor(const DrawnPicture& picture) {
    Entry& entry = entries_[picture.file->path];
    // A job that was started ahead may have been for another size.
    for (; !entry.isReady(); finishJob(picture.file->path, entry)) startJob(entry);

    auto& decoded = entry.decoded;
    const auto cell = static_cast<std::size_t>(picture.cell);
    if (cell >= decoded->cells.size() || decoded->cells[cell].empty()) return nullptr;

    const std::size_t level = halvingsFor(decoded->width, widthOnScreen(picture));
    return &decoded->cells[cell][std::min(level, decoded->coarsest)];
}

} // namespace pellumire
