#pragma once

#include "engine/group.h"
#include "engine/platform.h"

namespace pellumire::skyletters {

/// A number that is written with leading zeros, and can keep a text up to date.
class Counter {
public:
    Counter(int value, int digits) : value_(value), digits_(digits) {}

    int get() const { return value_; }
    void set(int value);
    void add(int amount) { set(value_ + amount); }
    std::string written() const;
    Ref<Text> addText(Group& parent, const TextDef& def) { return text_ = parent.addText(written(), def); }

private:
    int value_;
    int digits_;
    Ref<Text> text_;
};

/// Counters with a file of their own, "scorefile.txt". The app keeps its totals in the settings instead.
struct Score {
    Counter score{0, 2};
    Counter treats{0, 3};
    Counter level{1, 1};

    /// Each gives false, and changes nothing, when it fails.
    bool save(Files& files) const;
    bool load(Files& files);
};

} // namespace pellumire::skyletters
