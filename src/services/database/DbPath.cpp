/*
 * Splits path text into checked pieces and joins them again in one standard form, so different
 * spellings of a path compare equal.
 */
#include "services/database/DbPath.h"

#include <algorithm>

namespace services {

namespace {

constexpr std::size_t kMaxKeyBytes = 768;

} // namespace

std::optional<DbPath> DbPath::parse(const std::string& text) {
    if (text.empty() || text.front() != '/') {
        return std::nullopt;
    }
    DbPath path;
    std::size_t start = 1;
    // The bound includes text.size(), where the last piece is empty and skipped. "/a//b/" yields
    // "a", "", "b", "" and keeps {a, b}; "/" yields one empty piece and stays the root.
    while (start <= text.size()) {
        std::size_t end = text.find('/', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string piece = text.substr(start, end - start);
        if (!piece.empty()) {
            if (!isValidKey(piece)) {
                return std::nullopt;
            }
            path.segments_.push_back(std::move(piece));
        }
        start = end + 1;
    }
    return path;
}

bool DbPath::isValidKey(const std::string& key) {
    if (key.empty() || key.size() > kMaxKeyBytes) {
        return false;
    }
    return std::none_of(key.begin(), key.end(), [](char c) {
        // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed, and
        // count as control characters.
        auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f || c == '/' || c == '.' || c == '#' || c == '$' || c == '[' ||
               c == ']';
    });
}

std::string DbPath::key() const {
    return segments_.empty() ? std::string() : segments_.back();
}

DbPath DbPath::child(const std::string& key) const {
    DbPath path = *this;
    path.segments_.push_back(key);
    return path;
}

// The root is its own parent, so a loop going upwards must stop on isRoot().
DbPath DbPath::parent() const {
    DbPath path = *this;
    if (!path.segments_.empty()) {
        path.segments_.pop_back();
    }
    return path;
}

std::string DbPath::text() const {
    std::string text;
    for (const auto& segment : segments_) {
        text += '/';
        text += segment;
    }
    return text;
}

bool DbPath::contains(const DbPath& other) const {
    // The size test keeps std::equal from running past the end of other. Whole pieces are
    // compared, so "/a" does not contain "/ab".
    return segments_.size() <= other.segments_.size() &&
           std::equal(segments_.begin(), segments_.end(), other.segments_.begin());
}

} // namespace services
