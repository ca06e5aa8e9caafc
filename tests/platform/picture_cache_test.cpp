/*
 * These tests watch a PictureCache from outside, through its size in bytes, the textures it gives
 * and how often each file is read. Pictures stands in for both the files and the host, and counts
 * every read, so a second read of a path means that it was decoded again or tried again. The
 * fixture's show prepares a frame and then asks for its textures, in the order the cache demands,
 * while workAhead gives the workers time to decode what is upcoming. Reads can come from the
 * workers' threads, so the files are kept behind a mutex.
 */
#include "platform/owned.h"
#include "platform/picture_cache.h"

#include <SDL_image.h>
#include <gmock/gmock.h>

#include <array>
#include <functional>
#include <map>
#include <mutex>

namespace pellumire {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Pictures in memory, which count how often they are read and can be made to fail.
class Pictures final : public Host, public Files {
public:
    // Unreadable gives nothing back, while outOfMemory throws, so the cache meets both kinds of
    // failure.
    enum class Reading { good, unreadable, outOfMemory };

    /// An opaque picture of so many pixels, which is as many units at one pixel to a unit.
    void add(const std::string& path, int width, int height) {
        const Owned<SDL_Surface, SDL_FreeSurface> surface{
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)};
        SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 90, 160, 30, 255));
        // The stream cannot grow, so the finished PNG has to fit in this mebibyte.
        std::vector<char> bytes(std::size_t{1} << 20);
        SDL_RWops* out = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
        // The 0 leaves the stream open, because its position is read below to learn how long the
        // PNG is.
        IMG_SavePNG_RW(surface.get(), out, 0);
        const std::scoped_lock lock{mutex_};
        // Only the bytes are replaced; the count of reads and the way of reading stay as they
        // were.
        files_[path].bytes.assign(bytes.data(), static_cast<std::size_t>(SDL_RWtell(out)));
        SDL_RWclose(out);
    }
    void add(const std::string& path, std::string bytes) {
        const std::scoped_lock lock{mutex_};
        files_[path].bytes = std::move(bytes);
    }
    void setReading(const std::string& path, Reading reading) {
        const std::scoped_lock lock{mutex_};
        files_[path].reading = reading;
    }
    int reads(const std::string& path) {
        const std::scoped_lock lock{mutex_};
        // Asking about an unknown path creates an entry for it, after which hasAsset finds it too.
        return files_[path].reads;
    }

    std::optional<std::string> readAsset(const std::string& path) override {
        const std::scoped_lock lock{mutex_};
        File& file = files_[path];
        // Counted before any failure, so failed attempts show in the number as well.
        ++file.reads;
        if (file.reading == Reading::outOfMemory) throw std::bad_alloc{};
        if (file.reading == Reading::unreadable) return std::nullopt;
        return file.bytes;
    }
    bool hasAsset(const std::string& path) override {
        const std::scoped_lock lock{mutex_};
        return files_.contains(path);
    }
    Document readDocument(const std::string& /*name*/, std::size_t /*limit*/) override { return {}; }
    std::error_code writeDocument(const std::string& /*name*/, std::string_view /*bytes*/) override { return {}; }
    std::optional<std::string> setDocumentAside(const std::string& /*name*/) override { return std::nullopt; }

    void log(std::string_view /*line*/) override {}
    void warn(std::string_view line) override { warnings.emplace_back(line); }
    void enterImmersiveMode() override {}
    void openUrl(const std::string& /*address*/) override {}
    void requestExit() override {}

    std::vector<std::string> warnings;

private:
    struct File {
        std::string bytes;
        Reading reading = Reading::good;
        int reads = 0;
    };
    std::mutex mutex_;
    std::map<std::string, File> files_;
};

class Cache : public testing::Test {
protected:
    /// At one pixel to a unit.
    static constexpr ContentArea content{.size = {960, 640}, .screen = {960, 640}};

    DrawnPicture drawn(const std::string& path, Size size, Size cellSize = {}, int cell = 0) {
        // Each path keeps one Asset for the whole test, so pictures of the same file share the
        // same pointer from frame to frame.
        auto& file = files_[path];
        if (!file) file = std::make_shared<const Asset>(Asset{path, {}});
        return {.file = file,
                .cellSize = cellSize,
                .cell = cell,
                .transform = Transform::placing({}, {size.width, size.height})};
    }

    /// Prepares a frame and draws it as the renderer does: the textures of the pictures on screen, in order.
    std::vector<Texture*> show(const std::vector<DrawnPicture>& shown, const std::vector<DrawnPicture>& upcoming = {}) {
        Frame frame{.upcoming = upcoming};
        for (const DrawnPicture& picture : shown) frame.items.emplace_back(picture);
        // Textures can be asked for only after the frame is prepared; textureFor throws for a
        // picture that was not in it.
        cache.prepare(frame, content);
        std::vector<Texture*> textures;
        textures.reserve(shown.size());
        // A picture that was left out gives a null texture here.
        for (const DrawnPicture& picture : shown) textures.push_back(cache.textureFor(picture));
        return textures;
    }

    /// Lets the workers decode ahead, with `eachFrame` run before each round as the app draws a frame, until nothing
    /// more comes of it for a second, or for five seconds at most.
    void workAhead(const std::function<void()>& eachFrame = [] {}) {
        const auto start = std::chrono::steady_clock::now();
        for (auto quiet = start;
             std::chrono::steady_clock::now() - quiet < 1s && std::chrono::steady_clock::now() - start < 5s;) {
            // Taken before the frame and the round of work, so a change made by either counts as
            // progress and starts the quiet second again.
            const std::size_t bytes = cache.bytes();
            eachFrame();
            cache.workAhead();
            if (cache.bytes() != bytes) quiet = std::chrono::steady_clock::now();
            // The pause lets the workers run, and keeps this loop from spinning.
            std::this_thread::sleep_for(2ms);
        }
    }

    /// Pictures of 1000 x 1000 named "later0.png" on, each to show after the one before.
    std::vector<DrawnPicture> later(int count) {
        std::vector<DrawnPicture> upcoming;
        for (int i = 0; i < count; ++i) {
            const std::string path = "later" + std::to_string(i) + ".png";
            pictures.add(path, 1000, 1000);
            upcoming.push_back(drawn(path, {1000, 1000}));
        }
        return upcoming;
    }

    Pictures pictures;
    // Declared after the pictures it reads from and warns through, so it is destroyed before them.
    PictureCache cache{pictures, pictures};

private:
    std::map<std::string, std::shared_ptr<const Asset>> files_;
};

constexpr std::size_t bytesOf(int width, int height) {
    // Four bytes to a pixel, so a picture of 1000 x 1000 takes 4,000,000. The sides are widened
    // before they are multiplied, so the product is not worked out in int.
    return std::size_t{4} * static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

TEST_F(Cache, WhatIsDecodedAheadStopsAtTheBudgetAndTheSoonestIsDecodedFirst) {
    pictures.add("shown.png", 1000, 500);
    show({drawn("shown.png", {1000, 500})}, later(20));
    workAhead();
    EXPECT_GE(cache.bytes(), cache.budget());
    // Work under way when the budget is reached may still arrive, but no more than two pictures of
    // it.
    EXPECT_LE(cache.bytes(), cache.budget() + 2 * bytesOf(1000, 1000));
    EXPECT_EQ(pictures.reads("later0.png"), 1);
    // The last of the twenty was not even read, so the work stopped for want of room and not for
    // want of pictures.
    EXPECT_EQ(pictures.reads("later19.png"), 0);
}

TEST_F(Cache, APictureDecodedAheadPastTheBudgetIsKeptAndNotDecodedAgainAtEachFrame) {
    pictures.add("shown.png", 1000, 500);
    // The last of them takes the cache past its budget, with the frame drawn again and again as the app does.
    const std::vector<DrawnPicture> upcoming = later(8);
    workAhead([&] { show({drawn("shown.png", {1000, 500})}, upcoming); });
    // Eight pictures of 4,000,000 bytes and one of 2,000,000 make 34,000,000, which is past the
    // budget.
    EXPECT_GT(cache.bytes(), cache.budget());
    // Dropping the picture that went over and fetching it again at the next frame would show here
    // as a second read.
    for (const DrawnPicture& picture : upcoming) EXPECT_EQ(pictures.reads(picture.file->path), 1) << picture.file->path;
}

TEST_F(Cache, ANewPictureOnScreenMakesRoomByLettingGoOfTheOldest) {
    for (const char* path : {"a.png", "b.png", "c.png"}) pictures.add(path, 1000, 1000);
    const auto only = [this](const char* path) { return show({drawn(path, {1000, 1000})}); };
    only("a.png");
    only("b.png");
    // Room for a new picture is made down to an eighth of the budget: "a" gives way, and "b" is kept beside "c".
    only("c.png");
    // Before "c" the cache holds 8,000,000 bytes. Letting "a" go leaves 4,000,000, and "c" brings
    // it back to 8,000,000.
    EXPECT_EQ(cache.bytes(), 2 * bytesOf(1000, 1000));
    // "b" has to be shown before "a": bringing "a" back makes room again, and "b" would then be
    // the oldest and have to go.
    only("b.png");
    only("a.png");
    EXPECT_EQ(pictures.reads("b.png"), 1);
    EXPECT_EQ(pictures.reads("a.png"), 2);
    EXPECT_THAT(pictures.warnings, IsEmpty());
}

TEST_F(Cache, AFileDrawnWholeAndAsASheetIsDecodedOnceForEach) {
    pictures.add("sheet.png", 400, 200);
    // The second is cell 1 of a sheet with cells of 200 x 200, cut from the same file as the
    // first.
    const std::vector<DrawnPicture> both{drawn("sheet.png", {400, 200}), drawn("sheet.png", {200, 200}, {200, 200}, 1)};
    for (int frame = 0; frame < 3; ++frame) {
        const auto textures = show(both);
        EXPECT_NE(textures[0], nullptr);
        EXPECT_NE(textures[1], nullptr);
    }
    // One read for each way of drawing it, and none for the frames after the first.
    EXPECT_EQ(pictures.reads("sheet.png"), 2);
}

TEST_F(Cache, APictureThatWasNotPreparedForTheFrameCannotBeDrawn) {
    pictures.add("a.png", 10, 10);
    pictures.add("b.png", 10, 10);
    EXPECT_THROW(cache.textureFor(drawn("a.png", {10, 10})), std::logic_error);
    show({drawn("a.png", {10, 10})});
    show({drawn("b.png", {10, 10})});
    // "a" was prepared for the frame before, which does not count for this one.
    EXPECT_THROW(cache.textureFor(drawn("a.png", {10, 10})), std::logic_error);
    // "b" is in this frame as a whole picture, but not as a sheet of 5 x 5 cells.
    EXPECT_THROW(cache.textureFor(drawn("b.png", {10, 10}, {5, 5})), std::logic_error);
}

TEST_F(Cache, AFileThatFailsIsNamedOnceAndLeftOut) {
    struct Case {
        const char* path;
        Pictures::Reading reading;
        const char* line;
    };
    const std::array cases{
        // The files name it themselves.
        Case{"locked.png", Pictures::Reading::unreadable, nullptr},
        Case{"short.png", Pictures::Reading::outOfMemory,
             "pictures are left out until they can be decoded, from short.png on: std::bad_alloc"},
        Case{"damaged.png", Pictures::Reading::good, "damaged.png is damaged"},
    };
    for (const Case& failing : cases) {
        SCOPED_TRACE(failing.path);
        pictures.warnings.clear();
        // These bytes are no image, so damaged.png fails although it is read without trouble. The
        // other two fail before their bytes matter.
        pictures.add(failing.path, "not a picture");
        pictures.setReading(failing.path, failing.reading);
        // Several frames, each with work ahead, give a warning the chance to come twice.
        for (int frame = 0; frame < 3; ++frame) {
            EXPECT_THAT(show({drawn(failing.path, {10, 10})}), ElementsAre(nullptr));
            cache.workAhead();
        }
        if (failing.line == nullptr) {
            EXPECT_THAT(pictures.warnings, IsEmpty());
        } else {
            EXPECT_THAT(pictures.warnings, ElementsAre(failing.line));
        }
    }
}

TEST_F(Cache, ADecodeThatRanOutOfMemoryIsTriedAgainLaterAndIsNotDamaged) {
    pictures.add("short.png", 100, 100);
    pictures.setReading("short.png", Pictures::Reading::outOfMemory);
    const auto picture = drawn("short.png", {100, 100});
    EXPECT_THAT(show({picture}), ElementsAre(nullptr));
    pictures.setReading("short.png", Pictures::Reading::good);
    // The frame that failed is the first one counted. Each further frame may bring the next
    // attempt, and the limit keeps the loop from running for ever if none comes.
    int frames = 1;
    for (; frames < 200 && show({picture})[0] == nullptr; ++frames) {
    }
    EXPECT_LT(frames, 200);
    // One read failed and one succeeded. The frames in between did not read the file, so the cache
    // waits for its moment and does not try at every frame.
    EXPECT_EQ(pictures.reads("short.png"), 2);
    EXPECT_THAT(pictures.warnings,
                ElementsAre("pictures are left out until they can be decoded, from short.png on: std::bad_alloc"));
}

} // namespace
} // namespace pellumire
