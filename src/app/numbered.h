/*
 * Wraps a vector so that its entries are numbered from 1, with a bounds check on every access by
 * number.
 */
#pragma once

#include <vector>

namespace pellumire {

/// A list whose entries go by the numbers that a child sees: page 1, level 1, trophy 1.
template <class Entry> class Numbered {
public:
    explicit Numbered(int count, const Entry& each = {}) : entries_(static_cast<std::size_t>(count), each) {}
    explicit Numbered(std::vector<Entry> entries) : entries_(std::move(entries)) {}

    // Number 1 is entry 0. For number 0 the cast wraps -1 to a huge index, so at() throws, as it
    // does past the end.
    Entry& operator[](int number) { return entries_.at(static_cast<std::size_t>(number - 1)); }
    const Entry& operator[](int number) const { return entries_.at(static_cast<std::size_t>(number - 1)); }
    int count() const { return static_cast<int>(entries_.size()); }

    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    bool operator==(const Numbered&) const = default;

private:
    std::vector<Entry> entries_;
};

} // namespace pellumire
