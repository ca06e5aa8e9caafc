/*
 * Plays the alphabet songs through the app and checks what they record, how the letters swell and
 * whether they do so in time with the sound. The first three tests judge by saved settings and by
 * what is on screen. The last one also listens: it keeps the latest stretch of the mix, finds
 * where that lies in the decoded recording, and so learns the second of the song at which a letter
 * began to swell.
 */
#include "platform/decoder.h"
#include "platform/mixer.h"
#include "songs/cues.h"
#include "support/play_songs.h"

#include <cmath>
#include <map>
#include <numeric>

namespace pellumire {
namespace {

TEST(Songs, EachIsRecordedAtItsEndAndTheFourthBringsTheTrophy) {
    struct Case {
        int record;
        float seconds;
    };
    Player player{{.scene = "alphabetsongmenu", .progress = [](Settings& settings) { settings.musicOn = false; }}};
    int number = 0;
    for (const auto& [record, seconds] : {Case{3, 26.5}, {2, 26.5}, {1, 25.5}, {4, 41.5}}) {
        EXPECT_EQ(player.saved().abcbooks[record].status, false);
        const Duration start = player.now();
        hearSong(player, ++number);
        // Each song takes 0.8 s more than its listed length, so the first is expected to last 27.3
        // s.
        EXPECT_NEAR(toSeconds(player.now() - start), 0.8 + seconds, 0.02);
        EXPECT_EQ(player.saved().abcbooks[record].status, true);
        // The trophy must stay away through the first three songs, not merely be there at the end.
        EXPECT_EQ(player.saved().trophies[5].status, number == 4);
    }
    EXPECT_TRUE(player.hears("MerrowSong.mp3"));
}

TEST(Songs, LeavingEarlyRecordsNothingAndTheNextVisitStartsAfresh) {
    Player player{{.scene = "alphabetsongworld"}};
    const Rect atRest = player.findText("e")->bounds;
    player.wait(700ms + 2200ms);
    ASSERT_NE(player.findText("e")->bounds, atRest);
    player.pressBack();
    // This is longer than the 26.5 s listed above for record 3, so a song that still ran unseen
    // would have ended and left its record.
    player.wait(30s);
    EXPECT_EQ(player.playing(channel::song), "");
    EXPECT_EQ(player.saved().abcbooks[3].status, false);

    player.tapPicture("s.png");
    player.wait(50ms);
    EXPECT_EQ(player.findText("e")->bounds, atRest);
    player.wait(700ms + 200ms);
    // Counted from the tap, 950 ms have passed. A song that went on from the earlier visit would
    // be past 2 s by now.
    EXPECT_NEAR(toSeconds(player.app().engine.audio().position(channel::song)), 0.2, 0.02);
    EXPECT_GT(player.findText("a")->bounds.size().height, atRest.size().height);
}

TEST(Songs, EveryLetterIsWholeAtItsLargestOnEveryScreenAndInItsPlaceWhereThatFits) {
    for (const Size screen : {narrowScreen, Size{1024, 768}, wideScreen, Size{2400, 1080}}) {
        Player player{{.scene = "alphabetsongworld", .screen = screen}};
        const Rect visible = player.app().engine.content().visible();
        std::map<std::string, Rect> largest;
        // Starting from the size at rest means that a letter that never swells gives a ratio of 1
        // below and fails.
        for (const Sight& letter : player.texts()) largest[letter.name] = letter.ink;
        if (screen == wideScreen) {
            EXPECT_NEAR(player.findText("a")->centre().x, player.centre().x - 446, 0.5);
            EXPECT_NEAR(player.findText("z")->centre().x, player.centre().x + 442, 0.5);
        }
        while (player.now() < 16500ms) {
            player.step();
            for (const Sight& letter : player.texts()) {
                Rect& ink = largest[letter.name];
                if (letter.ink.size().height > ink.size().height) ink = letter.ink;
            }
        }
        // Any other text that appeared on the way would have added an entry of its own.
        ASSERT_EQ(largest.size(), letterCount);
        for (const auto& [name, ink] : largest) {
            // The divisor is measured now, so every letter must be back at rest by 16.5 s.
            EXPECT_NEAR(ink.size().height / player.findText(name)->ink.size().height, 2.1, 0.01) << name;
            EXPECT_TRUE(visible.contains({ink.left, ink.top}) && visible.contains({ink.right, ink.bottom}))
                << name << " on " << screen.width << " x " << screen.height;
        }
    }
}

/// A recording in mono, at the rate of the player's ears.
std::vector<float> samplesOf(const Sound& sound) {
    Decoder decoder{sound.file};
    const auto all = decoder.read(60 * decoder.rate());
    const auto channels = static_cast<std::size_t>(decoder.channels());
    std::vector<float> mono;
    // The whole-number division comes before the multiplication by the channels, so the index
    // always falls on the first channel of a frame. For a stereo recording at twice the loopback
    // rate, the third sample is read from 2 * 2 * 2 = 8.
    for (std::size_t at = 0; at < all.size();
         at = mono.size() * static_cast<std::size_t>(decoder.rate()) / Mixer::loopbackRate * channels) {
        // In stereo this is left plus right; in mono it is the one sample doubled. The difference
        // in loudness does not matter, because placeIn divides by the energy of each piece.
        mono.push_back(static_cast<float>(all[at] + all[at + channels - 1]));
    }
    return mono;
}

/// The second of the recording, within a quarter of one from `near`, that the sound just heard ends on.
double placeIn(const std::vector<float>& recording, const std::vector<float>& heard, Duration near) {
    const auto length = std::ssize(heard);
    const auto middle = near * Mixer::loopbackRate / 1s;
    std::pair<double, std::int64_t> best;
    // For a cue at 10 s the ends tried run from 9.75 s to 10.25 s. An end never comes before
    // `length`, or the piece would begin ahead of the recording. The recording must reach a
    // quarter of a second past `near`.
    for (auto end = std::max(middle - Mixer::loopbackRate / 4, length); end < middle + Mixer::loopbackRate / 4; ++end) {
        const auto piece = recording.begin() + end - length;
        // The sum starts at 1 so that a silent piece does not divide by zero.
        const double energy = std::inner_product(piece, piece + length, piece, 1.0);
        // Without the division a loud piece could win over the one that matches. Pairs compare by
        // score first, so `best` keeps the end that belongs to the highest score.
        best = std::max(best, {std::inner_product(heard.begin(), heard.end(), piece, 0.0) / std::sqrt(energy), end});
    }
    return static_cast<double>(best.second) / Mixer::loopbackRate;
}

// The recordings put each letter within 60 ms of its cue, which leaves 20 for the screen.
TEST(Songs, EveryLetterSwellsFullyAndOnItsCueInTheMixThroughASuspendAndAStall) {
    Player player{{.scene = "alphabetsongpiano"}};
    Audio& audio = player.app().engine.audio();
    const auto recording = samplesOf(audio.load(audio.pathOn(channel::song)));
    const float restingHeight = player.findText("a")->bounds.size().height;

    constexpr std::ptrdiff_t earshot = 900;
    std::vector<float> heard(earshot);
    std::map<std::string, float> largest;
    // Has to be called once after every step of the player: it also moves the window of sound
    // along and keeps the largest size of each letter. A missed call would leave a gap in what was
    // heard.
    const auto swelling = [&](Letter letter) {
        heard.insert(heard.end(), player.lastMix().begin(), player.lastMix().end());
        heard.erase(heard.begin(), heard.end() - earshot);
        for (const Sight& text : player.texts())
            largest[text.name] = std::max(largest[text.name], text.bounds.size().height / restingHeight);
        return player.findText(letter.lower())->bounds.size().height > restingHeight + 0.01F;
    };

    for (const songs::Cue& cue : songs::quickAlphabetTwice()) {
        if (cue.at == 10s) {
            player.suspend();
            player.wait(5s);
            player.resume();
        }
        // The sound card plays on for two seconds while the world stands still.
        for (int step = 0; cue.at == 20'050ms && step < 120; ++step) audio.step();

        // Stepping comes first, so each cue is judged on fresh sound. The check of the scene ends
        // the wait if the song is over and the letter never swelled.
        do player.step();
        while (!swelling(cue.letter) && player.scene() == "alphabetsongpiano");
        EXPECT_NEAR(placeIn(recording, heard, cue.at), toSeconds(cue.at), 0.02) << cue.letter.lower();
    }
    for (const auto& [letter, scale] : largest) EXPECT_NEAR(scale, 2.1, 0.01) << letter;
}

} // namespace
} // namespace pellumire
