/*
 * Turns a layout file's name into a checked document, a node tree or a timeline. loadOrThrow does
 * the shared work: it looks in the cache, reads and parses on a miss, and throws on a fault. The
 * public calls that load catch that LayoutError, log it, keep its text for getLastError and return
 * null.
 */
#include "engine/layout/CsbLoader.h"

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutParser.h"
#include "engine/layout/NodeBuilder.h"
#include "engine/scene/Node.h"

#include <map>

namespace engine {

namespace {

using layout::LayoutDocument;
using layout::LayoutError;

std::map<std::string, std::shared_ptr<const LayoutDocument>>& cache() {
    static std::map<std::string, std::shared_ptr<const LayoutDocument>> documents;
    return documents;
}

std::string& lastError() {
    static std::string error;
    return error;
}

std::optional<std::string> readFile(const std::string& file) {
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(file)) {
        files->reportMissing(file);
        return std::nullopt;
    }
    return files->getStringFromFile(file);
}

// The document, or a LayoutError naming the file.
std::shared_ptr<const LayoutDocument> loadOrThrow(const std::string& file) {
    const auto cached = cache().find(file);
    if (cached != cache().end()) {
        return cached->second;
    }
    const auto text = readFile(file);
    if (!text) {
        throw LayoutError(file, 0, "no such layout file");
    }
    // Stored only after parsing succeeds, so a faulty file is read again on the next call. Imports
    // reach the parser as text through readFile and get no cache entry of their own.
    auto document = std::make_shared<const LayoutDocument>(layout::LayoutParser(readFile).parse(*text, file));
    cache()[file] = document;
    return document;
}

void report(const LayoutError& error) {
    lastError() = error.what();
    log("layout error: %s", error.what());
}

} // namespace

std::shared_ptr<const LayoutDocument> CsbLoader::loadDocument(const std::string& file) {
    try {
        auto document = loadOrThrow(file);
        lastError().clear();
        return document;
    } catch (const LayoutError& error) {
        report(error);
        return nullptr;
    }
}

Node* CsbLoader::createNode(const std::string& file) {
    try {
        const auto document = loadOrThrow(file);
        // The builder is given the same loading function, so a fault in a document it asks for is
        // thrown to the catch below as well.
        layout::NodeBuilder builder(loadOrThrow);
        Node* root = builder.build(*document);
        lastError().clear();
        return root;
    } catch (const LayoutError& error) {
        report(error);
        return nullptr;
    }
}

ActionTimeline* CsbLoader::createTimeline(const std::string& file) {
    const auto document = loadDocument(file);
    return document ? ActionTimeline::create(document) : nullptr;
}

void CsbLoader::purgeCache() {
    // Timelines share ownership of their document, so those already made keep theirs.
    cache().clear();
}

const std::string& CsbLoader::getLastError() {
    return lastError();
}

} // namespace engine
