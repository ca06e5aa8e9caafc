#include "support/pilot.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace pellumire {
namespace {

// The feel of the game, in units and steps.
constexpr float gravity = 0.1333F;
constexpr float flapSpeed = 4.97F;
/// Taps are timed to this many steps, and are at least a glance and a reaction apart.
constexpr int grain = 4;
constexpr int tapGap = reactionTime / stepTime + 1;
constexpr int horizon = 180;

/// Around the flyer's centre.
struct Build {
    Rect whole;
    /// The part that is sure to catch a letter.
    Rect core;
    /// The heights between which the centre moves.
    float highest;
    float lowest;
    /// The speed at which it bounces off the ground.
    float hop;
};

constexpr Build bug{{-79, -61, 64, 50}, {-45, -42, 50, 28}, 48, 540, 0.83F};
constexpr Build turtle{{-80, -20, 80, 42}, {-76, -16, 76, 38}, 83, 590, 1.67F};

/// The parts of each obstacle to keep out of, around its centre.
struct Danger {
    const char* picture;
    Rect part;
};

constexpr std::array dangers{Danger{"mower.png", {-165, -35, 0, 78}}, Danger{"mower.png", {-60, -65, 160, 78}},
                             Danger{"mower.png", {20, -96, 165, 78}}, Danger{"zapper.png", {-60, -82, 60, 88}},
                             Danger{"chips.png", {-66, -57, 46, 47}}, Danger{"jelly2.png", {-66, -80, 46, 45}}};

/// Where the flyer's centre meets something, and in which steps from now.
struct Meeting {
    float from;
    float until;
    float top;
    float bottom;

    bool at(int step, float height) const { return step >= from && step <= until && height >= top && height <= bottom; }
};

/// One way in which the next few seconds could go.
struct Course {
    float height = 0;
    float speed = 0;
    int firstTap = horizon;
    /// A bit for each letter in sight.
    unsigned caught = 0;
    float merit = 0;
};

class Outlook {
public:
    Outlook(const Glance& before, const Glance& now, const Sight& flyer)
        : build_(flyer.name.find("turtle") != std::string::npos ? turtle : bug), x_(flyer.centre().x) {
        for (const Sight& letter : now.letters) foresee(letters_, before.letters, letter, letter.bounds, build_.core);
        for (const Sight& picture : now.pictures) {
            for (const auto& [name, part] : dangers) {
                if (isNamed(picture.name, name))
                    foresee(crashes_, before.pictures, picture, Transform::placing(picture.centre())(part),
                            build_.whole);
            }
            if (isNamed(picture.name, "chips.png") && !crashes_.empty()) jellyfish_ = crashes_.back();
        }
    }

    /// The step of the first tap on the best course from here.
    int plan(const Course& start) {
        glide(start, 0);
        for (int step = tapGap; step < horizon; step += grain) {
            for (auto [likeness, course] : taps_[static_cast<std::size_t>(step / grain)]) {
                course.speed = -flapSpeed;
                course.firstTap = std::min(course.firstTap, step);
                glide(course, step);
            }
        }
        return best_.firstTap;
    }

private:
    /// Follows a course without a tap to its end, and notes each chance to tap on the way.
    void glide(Course course, int from) {
        for (int step = from; step < horizon; ++step) {
            if (step >= from + tapGap && step % grain == 0) noteTap(course, step);
            move(course);
            for (const Meeting& crash : crashes_) course.merit -= crash.at(step, course.height) ? 6000 : 0;
            for (std::size_t index = 0; index < letters_.size(); ++index) {
                if (!letters_[index].at(step, course.height)) continue;
                // Flying squarely through a letter is better than brushing it.
                course.merit += (course.caught >> index & 1U) != 0 ? 8 : 5000;
                course.caught |= 1U << index;
            }
            course.merit -= std::abs(course.height - restingHeight(step)) / 100;
        }
        if (course.merit > best_.merit) best_ = course;
    }

    /// Of the courses that tap at one time and at much the same height, only the best is followed further.
    void noteTap(const Course& course, int step) {
        auto& alike = taps_[static_cast<std::size_t>(step / grain)];
        Course& kept = alike.try_emplace({course.height / 24, course.caught}, course).first->second;
        if (course.merit > kept.merit) kept = course;
    }

    /// The next letter may come on either side of a jellyfish. So wait in front of it for as long as possible, and
    /// then above it if there is room, since diving is quicker than climbing.
    float restingHeight(int step) const {
        if (!jellyfish_ || step > jellyfish_->until) return 320;
        if (step < jellyfish_->from - 20) return (jellyfish_->top + jellyfish_->bottom) / 2 + 60;
        return jellyfish_->top > 100 ? jellyfish_->top - 20 : jellyfish_->bottom + 20;
    }

    void move(Course& course) const {
        course.speed += gravity;
        course.height += course.speed;
        if (course.height < build_.highest && course.speed < 0) {
            course.height = build_.highest;
            course.speed *= -0.1F;
        } else if (course.height > build_.lowest) {
            course.height = build_.lowest;
            course.speed = -build_.hop;
        }
    }

    void foresee(std::vector<Meeting>& meetings, const std::vector<Sight>& earlier, const Sight& sight, Rect area,
                 Rect own) const {
        for (const Sight& was : earlier) {
            const float speed = was.centre().x - sight.centre().x;
            if (was.name != sight.name || speed <= 0 || speed > 10) continue;
            meetings.push_back({(area.left - x_ - own.right) / speed, (area.right - x_ - own.left) / speed - 1,
                                area.top - own.bottom, area.bottom - own.top});
        }
    }

    Build build_;
    float x_;
    std::optional<Meeting> jellyfish_;
    std::vector<Meeting> letters_;
    std::vector<Meeting> crashes_;
    std::array<std::map<std::pair<int, unsigned>, Course>, horizon / grain> taps_;
    Course best_{.merit = -1e9F};
};

} // namespace

std::optional<Sight> findFlyer(const std::vector<Sight>& pictures) {
    for (const Sight& picture : pictures) {
        for (const char* name : {"bug.png", "bugrun.png", "turtle.png", "turtlesit.png"}) {
            if (isNamed(picture.name, name)) return picture;
        }
    }
    return std::nullopt;
}

Duration timeToTap(const Glance& before, const Glance& now) {
    const auto was = findFlyer(before.pictures);
    const auto flyer = findFlyer(now.pictures);
    if (!was || !flyer) return horizon * stepTime;

    // The plan begins at the earlier glance.
    const float speed = flyer->centre().y - was->centre().y - gravity;
    const int step = Outlook{before, now, *flyer}.plan({.height = was->centre().y, .speed = speed});
    return (step - 1) * stepTime;
}

} // namespace pellumire
