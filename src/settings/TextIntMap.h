#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

struct TextIntEntry {
    std::string_view key;
    int value;
};

// A fixed map from a text key to a number, built while compiling. The entries are sorted by key
// (byte order) so that a lookup is a binary search and iteration runs in key order; a key given
// twice stops the build.
template <std::size_t N>
class TextIntMap {
public:
    consteval explicit TextIntMap(std::array<TextIntEntry, N> i_entries) : entries(i_entries)
    {
        std::sort(entries.begin(), entries.end(), keyLess);
        for (std::size_t i = 1; i < N; ++i) {
            if (entries[i - 1].key == entries[i].key)
                throw "duplicate key in a TextIntMap";
        }
    }

    // The number of the key, or nothing when the key is not in the map.
    constexpr std::optional<int> find(std::string_view i_key) const
    {
        const auto it = std::lower_bound(entries.begin(), entries.end(), TextIntEntry{i_key, 0}, keyLess);
        if (it == entries.end() || it->key != i_key)
            return std::nullopt;
        return it->value;
    }

    constexpr std::size_t size() const { return N; }
    constexpr auto begin() const { return entries.begin(); }
    constexpr auto end() const { return entries.end(); }

private:
    static constexpr bool keyLess(const TextIntEntry& i_a, const TextIntEntry& i_b) { return i_a.key < i_b.key; }

    std::array<TextIntEntry, N> entries;
};
