#pragma once

#include <memory>
#include <string>

namespace engine {

class ActionTimeline;
class Node;

namespace layout {
struct LayoutDocument;
}

// CsbLoader builds node trees and timelines from layout files (see docs/layout-format.md). Files are
// found through FileUtils and read once; later calls reuse what was read until the cache is purged.
// A missing or faulty file gives one log line naming the file (and line) and a null result, never a
// half-built tree.
class CsbLoader {
public:
    // The file's node tree, autoreleased; embedded layouts carry their own running timelines.
    static Node* createNode(const std::string& file);
    // A fresh timeline of the file, autoreleased and stopped; empty when the file animates nothing.
    static ActionTimeline* createTimeline(const std::string& file);
    // Forgets every file read, so that the next call reads from disk again.
    static void purgeCache();
    // The last error reported, empty after a success.
    static const std::string& getLastError();

    // The checked description of a file, from the cache or read now; null (and the error kept) on a fault.
    static std::shared_ptr<const layout::LayoutDocument> loadDocument(const std::string& file);
};

} // namespace engine
