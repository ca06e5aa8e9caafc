/*
 * Runs the audio engine on generated tones and checks when sounds end, what their callbacks report
 * and what reaches the mix. The fixture gathers the reports in events, and time moves only when
 * the player steps or waits, so lengths can be checked to the step. Sixty steps make a second. The
 * cases cover stopping and replacing, damaged or missing files, a shortage of OpenAL sources,
 * pausing, looping and the choice of a free channel.
 */
#include "support/stage.h"

#include <AL/al.h>

namespace pellumire {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Sounds : public Stage {
protected:
    /// A constant level for so many frames, as a WAV file at 22050 Hz.
    static Sound tone(std::uint32_t frames) {
        std::string wav;
        // Writes a number with its lowest byte first, as WAV wants it: put(22050, 4) gives the
        // bytes 22 56 00 00 in hexadecimal.
        const auto put = [&](std::uint32_t value, int bytes) {
            for (int i = 0; i < bytes; ++i) wav += static_cast<char>(value >> (8 * i));
        };
        // Sixteen-bit mono takes 2 bytes a frame, hence 2 * frames bytes of data and 44100 bytes a
        // second. The size after RIFF adds the 36 header bytes that follow it.
        wav += "RIFF", put(36 + 2 * frames, 4), wav += "WAVEfmt ", put(16, 4), put(1, 2), put(1, 2);
        put(22050, 4), put(44100, 4), put(2, 2), put(16, 2), wav += "data", put(2 * frames, 4);
        for (std::uint32_t i = 0; i < frames; ++i) put(10'000, 2);
        return {std::make_shared<Asset>(Asset{"tone" + std::to_string(frames), wav})};
    }

    Audio& audio() const { return engine().audio(); }
    void play(const Sound& sound, Channel channel = channel::speech) {
        visit().play(sound, channel, [this](SoundEnd end) {
            events.emplace_back(end == SoundEnd::stopped ? "stopped" : "played out");
        });
    }
    // Counts the steps until the first report. Events must be empty beforehand or the answer is 0,
    // and the limit of 1000 keeps a sound that never reports from hanging the test.
    int stepsToEnd() {
        int steps = 0;
        for (; events.empty() && steps < 1000; ++steps) player.step();
        return steps;
    }
};

TEST_F(Sounds, EndOnTheStepThatTheirLengthGivesWholeOrStreamed) {
    // 11,000 frames last 0.499 s, or 29.9 steps, so the end is reported on step 30. The longest
    // takes 599.8 steps and ends on step 600.
    for (const auto& [frames, steps] : {std::pair{11'000U, 30}, {33'000U, 90}, {220'400U, 600}}) {
        play(tone(frames));
        EXPECT_EQ(stepsToEnd(), steps);
        // A further second gives a second report of the same end the time to show up.
        player.wait(1s);
        EXPECT_THAT(takeEvents(), ElementsAre("played out"));
    }
}

TEST_F(Sounds, ReportOnceAndLaterWhenStoppedOrReplaced) {
    play(tone(22'000));
    audio().pause(channel::speech);
    // Replaces the paused tone on the same channel, which must report it as stopped even though it
    // was not running.
    play(tone(2'000));
    play(tone(22'000), channel::effect);
    audio().stop(channel::effect);
    // Reports wait for a later step, so a callback never runs inside the call to play or stop that
    // caused it.
    EXPECT_THAT(events, IsEmpty());
    player.wait(2s);
    EXPECT_THAT(events, ElementsAre("stopped", "stopped", "played out"));
}

TEST_F(Sounds, ThatAreMissingOrDamagedAreNamedOnceAndStillComplete) {
    const Sound damaged{std::make_shared<Asset>(Asset{"damaged.mp3", std::string(5000, 'x')})};
    // The second round must complete in the same way but add no warning, so there is one for each
    // file in the end.
    for (int round = 0; round < 2; ++round) {
        play(audio().load("missing.mp3"));
        play(damaged, channel::effect);
        player.step();
        EXPECT_THAT(takeEvents(), ElementsAre("played out", "played out"));
    }
    EXPECT_THAT(player.takeWarnings(), ElementsAre(HasSubstr("missing.mp3"), HasSubstr("damaged.mp3")));
}

TEST_F(Sounds, ThatOpenALCannotPlayAreNamedOnceAndStillComplete) {
    // The player's context is current after a step. It has room for some 256 sources, and these take the rest, so
    // that channels not yet used can have none.
    player.step();
    // The last call fails and leaves its slot without a source, which is why that slot is dropped
    // afterwards. Reading the error also clears it, so the engine does not find it later.
    std::vector<ALuint> sources(1);
    while (alGenSources(1, &sources.back()), alGetError() == AL_NO_ERROR) sources.emplace_back();
    sources.pop_back();
    for (int round = 0; round < 2; ++round) {
        play(tone(2'000), Channel{20});
        play(tone(220'000), Channel{21});
        player.step();
        EXPECT_THAT(takeEvents(), ElementsAre("played out", "played out"));
    }
    EXPECT_THAT(player.takeWarnings(), ElementsAre("OpenAL failed while making a channel: Out of Memory"));
    // With the sources given back, a sound plays normally again: 2,000 frames are 5.4 steps, so it
    // ends on the sixth.
    alDeleteSources(static_cast<ALsizei>(sources.size()), sources.data());
    play(tone(2'000));
    EXPECT_EQ(stepsToEnd(), 6);
}

TEST_F(Sounds, OneStreamStaysPausedWhileAnotherPlays) {
    play(tone(66'100), channel::menuMusic);
    player.wait(2s);
    audio().pause(channel::menuMusic);
    // Played without a callback, so the count at the end sees the menu music alone.
    audio().play(tone(88'200), channel::gameMusic);
    player.wait(3s);
    EXPECT_NEAR(toSeconds(audio().position(channel::menuMusic)), 2, 0.01);
    EXPECT_NEAR(toSeconds(audio().position(channel::gameMusic)), 3, 0.01);
    audio().resume(channel::menuMusic);
    // The paused tone lasts 2.998 s and has played 2 s of it. The remaining 59.9 steps end on step
    // 60.
    EXPECT_EQ(stepsToEnd(), 60);
}

TEST_F(Sounds, ALoopHasNoGapAndPlaysAtItsChannelsVolume) {
    const auto levelOn = [&](Channel channel) {
        // 7,001 frames last about 0.32 s, so the 200 steps below pass the seam some ten times. The
        // tone is constant, so a gap would show as a dip in the lowest sample of a mix.
        audio().play(tone(7'001), channel, forever);
        player.wait(200ms);
        const double level = player.lastMix().back();
        for (int step = 0; step < 200; ++step) {
            player.step();
            EXPECT_NEAR(std::ranges::min(player.lastMix()), level, level / 50);
        }
        audio().stop(channel);
        return level;
    };
    // Dividing the two levels cancels the tone's own loudness and leaves the ratio of the channel
    // volumes.
    EXPECT_NEAR(levelOn(channel::gameMusic) / levelOn(channel::speech), 0.4, 0.01);
}

TEST_F(Sounds, AFreeChannelIsNeitherReservedNorBusy) {
    audio().play(tone(22'000), Channel{11});
    // Channel 11 is busy, and the lower ones are not offered although nothing plays on them here.
    EXPECT_EQ(audio().freeChannel(), Channel{12});
}

} // namespace
} // namespace pellumire
