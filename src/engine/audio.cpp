/*
 * Keeps one sound per channel and reports its end later. Both a stop and a natural end go through
 * finish, which clears the channel and queues its waiter; step then delivers the queue.
 */
#include "engine/audio.h"

#include <utility>

namespace pellumire {

void Audio::play(const Sound& sound, Channel channel, int times) {
    stop(channel);
    // This overwrites the whole state, waiter included, so awaitEnd has to be called after play.
    state(channel) = {.sound = sound, .active = true};
    if (sound.file) device_.play(channel, sound.file, times);
}

void Audio::stop(Channel channel) {
    if (isActive(channel)) finish(channel, SoundEnd::stopped);
}

void Audio::setPaused(Channel channel, bool paused) {
    if (!isActive(channel) || isPaused(channel) == paused) return;
    state(channel).paused = paused;
    device_.setPaused(channel, paused);
}

std::string Audio::pathOn(Channel channel) const {
    const auto& file = state(channel).sound.file;
    return file ? file->path : "";
}

std::optional<Channel> Audio::freeChannel() const {
    // With 4 channels reserved, the search starts at 5.
    for (int number = reserved_ + 1; number <= channelCount; ++number) {
        if (!isActive(Channel{number})) return Channel{number};
    }
    return std::nullopt;
}

std::shared_ptr<Task> Audio::awaitEnd(Channel channel, Completion completion) {
    auto waiter = std::make_shared<Waiter>();
    waiter->completion = std::move(completion);
    return state(channel).waiter = waiter;
}

void Audio::finish(Channel channel, SoundEnd how) {
    device_.stop(channel);
    if (const auto waiter = std::exchange(state(channel), {}).waiter) {
        waiter->how = how;
        finished_.push_back(waiter);
    }
}

void Audio::step() {
    device_.step();
    for (int number = 1; number <= channelCount; ++number) {
        const Channel channel{number};
        if (isActive(channel) && !isPaused(channel) && device_.isOver(channel)) finish(channel, SoundEnd::playedOut);
    }
    // The queue is swapped out first, because a completion may play or stop sounds and so add to
    // it; those ends wait for the next step. A waiter that is neither running nor ended is put
    // back.
    for (const auto& waiter : std::exchange(finished_, {})) {
        if (waiter->running()) {
            waiter->end();
            waiter->completion(waiter->how);
        } else if (!waiter->ended()) {
            finished_.push_back(waiter);
        }
    }
}

} // namespace pellumire
