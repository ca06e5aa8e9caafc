/*
 * Plays one alphabet song as a scene, with a table row supplying the recording, the cue list, the
 * colour and the dancers. Building the scene sets the stage, willShow loads the sound and puts
 * letters and dancers at rest, and didShow waits 700 ms before start sets all three going. From
 * then on the letters follow the sound, while a separate timer of the song's length leads to
 * finish, which records the song as heard and returns to the menu.
 */
#include "songs/letter_row.h"
#include "songs/scenes.h"
#include "songs/troupe.h"
#include "ui/button.h"
#include "ui/hide_rule.h"

#include <algorithm>
#include <array>

namespace pellumire::songs {
namespace {

struct Song {
    SongId id;
    bool Tracking::*exists;
    const char* recording;
    // Counted from start, by a timer that does not ask whether the recording has ended.
    Duration length;
    std::vector<Cue> (*cues)();
    Color letterColor;
    std::unique_ptr<Troupe> (*troupe)(AppScene&);
    const char* completionLine;
};

constexpr std::array<Song, 4> songs{{
    {.id = SongId::world,
     .exists = &Tracking::alphabetsongworld,
     .recording = "assets/audio/abcsongs/ABCSongWorldFull-mixed.mp3",
     .length = 26500ms,
     .cues = steadyAlphabet,
     .letterColor = palette::saddleBrown,
     .troupe = spiderTroupe,
     .completionLine = "Just set world abc song to complete"},
    {.id = SongId::beatbox,
     .exists = &Tracking::alphabetsongbeatbox,
     .recording = "assets/audio/abcsongs/ABCSongBeatBox-Mixed.mp3",
     .length = 26500ms,
     .cues = steadyAlphabet,
     .letterColor = {0.941F, 1, 0.941F},
     .troupe = birdTroupe,
     .completionLine = "Just set beat box abc song to complete"},
    {.id = SongId::asian,
     .exists = &Tracking::alphabetsongasian,
     .recording = "assets/audio/abcsongs/ABCSongAsian-mixed4.mp3",
     .length = 25500ms,
     .cues = steadyAlphabet,
     .letterColor = {0.255F, 0.412F, 0.882F},
     .troupe = elephantTroupe,
     .completionLine = "Just set asian abc song to complete"},
    {.id = SongId::funk,
     .exists = &Tracking::alphabetsongpiano,
     .recording = "assets/audio/abcsongs/ABCSongFunk-Mixed.mp3",
     .length = 41500ms,
     .cues = quickAlphabetTwice,
     .letterColor = {0.9F, 0.95F, 1},
     .troupe = jellyfishTroupe,
     .completionLine = "Just set funk abc book to complete"},
}};

/// One alphabet song, heard once from its beginning.
class SingAlong final : public AppScene {
public:
    // The troupe is built in the initialiser list and the letters last, so the letters join the
    // view after the scenery.
    SingAlong(App& app, const Song& song) : AppScene(app), song_(song), troupe_(song.troupe(*this)) {
        app.setDebugMode();
        app.engine.touches().setDoubleTapInterval(250ms);
        markBuilt(tracking().*song.exists);
        addBackButton(*this, view(), {.time = 150ms, .action = [this] { scenes().open("alphabetsongmenu"); }});
        letters_.emplace(*this, song.letterColor, song.cues());
    }

private:
    void willShow() override {
        // Decoded and waiting, so that it can start on the instant.
        audio().play(audio().load(song_.recording), channel::song);
        // Paused as soon as it is played; start only has to resume it.
        audio().pause(channel::song);
        letters_->rewind();
        troupe_->takePlaces();
    }

    void didShow() override {
        visit().after(700ms, [this] { start(); });
    }

    void willHide() override { silenceChannels(*this, {.spareLoadingCue = true, .report = true}); }

    void start() {
        audio().resume(channel::song);
        // Without an active sound the time since start is used instead, so the letters go on being
        // sung.
        visit().onFrame([this, started = app().engine.now()] {
            // The sound runs on through a stall that the world never makes up, so the letters follow the sound.
            const Duration heard =
                audio().isActive(channel::song) ? audio().position(channel::song) : app().engine.now() - started;
            // A pulse first shows on the step after it starts.
            letters_->singUpTo(heard + stepTime);
        });
        visit().after(song_.length, [this] { finish(); });
        troupe_->dance();
    }

    void finish() {
        // The id is the index into abcbooks, and only the first full hearing is saved and logged.
        if (Flag& heard = settings().abcbooks[static_cast<int>(song_.id)].status; heard == false) {
            heard = true;
            save();
            log(song_.completionLine);
        }
        scenes().open("alphabetsongmenu");
    }

    Song song_;
    std::unique_ptr<Troupe> troupe_;
    std::optional<LetterRow> letters_;
};

} // namespace

SceneFactory singAlong(SongId song) {
    // The search is by id, so rows may stand in any order, but each SongId needs one, since the
    // result is dereferenced at once.
    return sceneOf<SingAlong>(*std::ranges::find(songs, song, &Song::id));
}

} // namespace pellumire::songs
