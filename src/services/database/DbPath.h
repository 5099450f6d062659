#pragma once

#include <optional>
#include <string>
#include <vector>

namespace services {

// A checked path into the database tree, such as "/users/abc/common". A path begins with "/"; empty
// pieces (doubled or trailing slashes) are ignored, so "/" is the root. A piece may not hold ".",
// "#", "$", "[", "]" or control characters, and is at most 768 bytes. A path only names a node of
// the tree; it never reaches the file system.
class DbPath {
public:
    static std::optional<DbPath> parse(const std::string& text);
    static bool isValidKey(const std::string& key);

    DbPath() = default; // the root

    bool isRoot() const { return segments_.empty(); }
    const std::vector<std::string>& segments() const { return segments_; }
    // The last piece; empty for the root.
    std::string key() const;
    DbPath child(const std::string& key) const;
    DbPath parent() const;

    // "/a/b" for a node, "" for the root: the key under which the store keeps the node.
    std::string text() const;

    // True when this is other or lies above it.
    bool contains(const DbPath& other) const;
    bool overlaps(const DbPath& other) const { return contains(other) || other.contains(*this); }

    bool operator==(const DbPath& other) const = default;

private:
    std::vector<std::string> segments_;
};

} // namespace services
