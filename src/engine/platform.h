#pragma once

// What the engine asks of the machine that it runs on.

#include "engine/duration.h"
#include "engine/geometry.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace pellumire {

/// The operating system around the app.
class Host {
public:
    virtual ~Host() = default;

    /// One of the app's own diagnostic lines.
    virtual void log(std::string_view line) = 0;
    /// Something is wrong with a file or a device; play goes on. Safe on any thread.
    virtual void warn(std::string_view line) = 0;
    /// Takes the whole screen, without the system's bars.
    virtual void enterImmersiveMode() = 0;
    virtual void openUrl(const std::string& address) = 0;
    virtual void requestExit() = 0;
};

/// A document's bytes, or why there are none.
struct Document {
    std::string bytes;
    std::error_code error;
};

/// The read-only data folder and the writable documents folder.
class Files {
public:
    virtual ~Files() = default;

    /// Safe on any thread. Gives nothing for a file that is not there; nor for one that cannot be read, or is far too
    /// large to be an asset, which it names once in a warning. Throws `std::bad_alloc` when memory is short for now.
    virtual std::optional<std::string> readAsset(const std::string& path) = 0;
    /// Whether there is such an asset, and it is not empty.
    virtual bool hasAsset(const std::string& path) = 0;

    /// Reads no more than `limit` bytes: a longer document gives `std::errc::file_too_large`, one that is not
    /// there `std::errc::no_such_file_or_directory`, and a folder under its name `std::errc::is_a_directory`.
    virtual Document readDocument(const std::string& name, std::size_t limit) = 0;
    /// Replaces the document whole, or leaves it as it was and says why.
    virtual std::error_code writeDocument(const std::string& name, std::string_view bytes) = 0;
    /// Moves a document to a name that is not yet taken, and gives that name.
    virtual std::optional<std::string> setDocumentAside(const std::string& name) = 0;
};

class Typeface {
public:
    virtual ~Typeface() = default;

    /// The width of one line of text, in ems.
    virtual float widthOf(const std::string& line) = 0;
    /// Where one line of text leaves ink, in ems from the start of its baseline.
    virtual Rect inkOf(const std::string& line) = 0;
};

/// A recording, still encoded, or a picture. One that could not be read has no bytes, and nor has a picture: it is
/// read only when it is decoded, so that the scenes that wait to be shown hold none.
struct Asset {
    std::string path;
    std::string bytes;
};

/// Channels are numbered from 1; the app gives them their names.
enum class Channel : int {};
inline constexpr int channelCount = 32;

class SoundDevice {
public:
    virtual ~SoundDevice() = default;

    /// Replaces what the channel held. A recording that cannot be decoded is over at once.
    virtual void play(Channel channel, const std::shared_ptr<const Asset>& recording, int times) = 0;
    virtual void stop(Channel channel) = 0;
    virtual void setPaused(Channel channel, bool paused) = 0;
    virtual void setVolume(Channel channel, float volume) = 0;
    virtual void setMasterVolume(float volume) = 0;
    virtual bool isOver(Channel channel) = 0;
    virtual Duration position(Channel channel) = 0;
    /// Called once for each step of the world.
    virtual void step() = 0;
    virtual void setSuspended(bool suspended) = 0;
};

struct Platform {
    Host& host;
    Files& files;
    Typeface& typeface;
    SoundDevice& sound;
};

} // namespace pellumire
