/*
 * Turns the XML text of a layout into a LayoutDocument and throws a LayoutError with file and line
 * at the first fault. parseFile reads imports, then styles, then the root node and timeline, since
 * nodes need the styles and tracks need the finished node tree. readImport calls parseFile again
 * for another file, and importStack_ holds the files now open so that a circle is caught. Values
 * are checked while a node is read, or when applyStyle merges a style into it. Source is made for
 * each file and turns offsets into lines for messages.
 */
#include "engine/layout/LayoutParser.h"

#include "engine/layout/LayoutValues.h"

#include <algorithm>
#include <pugixml.hpp>
#include <set>

namespace engine::layout {

namespace {

// The root counts as depth 0, so depth 64 passes and 65 fails. The limit bounds the recursion of
// readNode and, with it, that of collectPaths over the same tree.
constexpr int kMaxDepth = 64;
constexpr std::string_view kVersion = "1";

struct PropertyName {
    std::string_view name;
    TrackProperty property;
};

constexpr std::array<PropertyName, 7> kProperties{{
    {"position", TrackProperty::Position},
    {"scale", TrackProperty::Scale},
    {"rotation", TrackProperty::Rotation},
    {"opacity", TrackProperty::Opacity},
    {"color", TrackProperty::Color},
    {"visible", TrackProperty::Visible},
    {"frame", TrackProperty::Frame},
}};

bool isStepProperty(TrackProperty property) {
    return property == TrackProperty::Visible || property == TrackProperty::Frame;
}

std::string quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

} // namespace

// The text being read, to turn pugixml's offsets into line numbers.
struct LayoutParser::Source {
    std::string file;
    // Offset of the first character of each line, rising and starting with 0; the binary search in
    // lineAt depends on that order.
    std::vector<std::size_t> lineStarts;

    Source(std::string name, std::string_view text) : file(std::move(name)) {
        lineStarts.push_back(0);
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\n') {
                lineStarts.push_back(i + 1);
            }
        }
    }

    int lineAt(std::ptrdiff_t offset) const {
        if (offset < 0) {
            return 1;
        }
        const auto after = std::upper_bound(lineStarts.begin(), lineStarts.end(), std::size_t(offset));
        return static_cast<int>(after - lineStarts.begin());
    }

    int line(const pugi::xml_node& node) const { return lineAt(node.offset_debug()); }

    [[noreturn]] void fail(int at, const std::string& message) const { throw LayoutError(file, at, message); }
    [[noreturn]] void fail(const pugi::xml_node& node, const std::string& message) const {
        fail(line(node), message);
    }

    // An attribute written as "" counts as missing, so callers get text that is not empty.
    std::string required(const pugi::xml_node& element, const char* name) const {
        const auto attribute = element.attribute(name);
        if (!attribute || attribute.value()[0] == '\0') {
            fail(element, quoted(element.name()) + " needs the attribute " + quoted(name));
        }
        return attribute.value();
    }

    int frameAttribute(const pugi::xml_node& element, const char* name) const {
        const auto value = readInt(required(element, name));
        if (!value || *value < 0) {
            fail(element, "attribute " + quoted(name) + " of " + quoted(element.name()) +
                              " must be a frame number from 0");
        }
        return *value;
    }

    void onlyAttributes(const pugi::xml_node& element,
                        std::initializer_list<std::string_view> allowed) const {
        for (const auto& attribute : element.attributes()) {
            if (std::find(allowed.begin(), allowed.end(), attribute.name()) == allowed.end()) {
                fail(element, quoted(element.name()) + " has no attribute " + quoted(attribute.name()));
            }
        }
    }

    // Character data between elements has no meaning in a layout; it is most likely a typing slip.
    void noText(const pugi::xml_node& element) const {
        for (const auto& child : element.children()) {
            // With parse_default pugixml drops text that is only white space, so the indentation
            // between elements does not count here.
            if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
                fail(element, "unexpected text inside " + quoted(element.name()));
            }
        }
    }
};

LayoutParser::LayoutParser(FileReader reader) : reader_(std::move(reader)) {}

// A parse that threw leaves its files on the stack; without this reset the next parse with the
// same parser could take an import for a circle.
LayoutDocument LayoutParser::parse(std::string_view text, const std::string& file) {
    importStack_.clear();
    return parseFile(text, file);
}

LayoutDocument LayoutParser::parseFile(std::string_view text, const std::string& file) {
    const Source source(file, text);
    pugi::xml_document xml;
    // pugixml copies the buffer, so the caller's text is not changed. Naming UTF-8 turns off the
    // guess at the encoding, and the offsets it reports then fit the text that Source has indexed.
    const auto result = xml.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        source.fail(source.lineAt(result.offset), std::string("malformed XML: ") + result.description());
    }
    const auto top = xml.document_element();
    if (std::string_view(top.name()) != "Csb") {
        source.fail(top ? source.line(top) : 1, "a layout file starts with the element <Csb version=\"1\">");
    }
    source.onlyAttributes(top, {"version"});
    if (source.required(top, "version") != kVersion) {
        source.fail(top, "layout version " + quoted(top.attribute("version").value()) + " is not supported");
    }
    source.noText(top);

    importStack_.push_back(file);
    LayoutDocument document;
    document.file = file;
    // Holds only this file's own styles, so that readStyle can refuse a name written twice here
    // yet let it replace an imported one.
    std::vector<std::string> localNames;
    // Imports first, so that the file's own styles replace imported ones wherever they are written.
    for (const auto& element : top.children("Import")) {
        readImport(source, element, document);
    }
    // All styles are in place before the first node is read, so a node may use a style written
    // further down.
    for (const auto& element : top.children("Style")) {
        readStyle(source, element, document, localNames);
    }
    for (const auto& element : top.children()) {
        if (element.type() != pugi::node_element) {
            continue;
        }
        const std::string_view name = element.name();
        if (name == "Import" || name == "Style") {
            continue;
        }
        if (name == "Timeline") {
            if (document.timeline) {
                source.fail(element, "a layout has at most one <Timeline>");
            }
            // readTimeline looks its tracks' nodes up in the root's tree, which must therefore be
            // complete.
            if (!document.root) {
                source.fail(element, "<Timeline> must follow the layout's root node");
            }
            document.timeline = readTimeline(source, element, *document.root);
            continue;
        }
        // readNode takes the node type without testing it, so an unknown name has to stop here.
        if (!nodeTypeFromElement(name)) {
            source.fail(element, "unknown element " + quoted(name));
        }
        if (document.root) {
            source.fail(element, "a layout has one root node; put " + quoted(name) + " inside it");
        }
        if (name == "Embed") {
            source.fail(element, "the root node cannot be an <Embed>");
        }
        document.root = readNode(source, element, document, 0);
    }
    // Only open files stay on the stack, so one file may be imported by two others; it is a fault
    // only inside itself.
    importStack_.pop_back();
    return document;
}

// Takes over just the styles. A root node or timeline in the imported file is read and checked
// like any other and then dropped. Faults inside it name the imported file, as parseFile reads it
// with its own Source.
void LayoutParser::readImport(const Source& source, const pugi::xml_node& element, LayoutDocument& document) {
    source.onlyAttributes(element, {"file"});
    source.noText(element);
    const std::string file = source.required(element, "file");
    // If a imports b and b imports a, the stack holds a and b when a turns up again. Names are
    // compared as written.
    if (std::find(importStack_.begin(), importStack_.end(), file) != importStack_.end()) {
        source.fail(element, "importing " + quoted(file) + " here would import it into itself");
    }
    const auto text = reader_ ? reader_(file) : std::nullopt;
    if (!text) {
        source.fail(element, "cannot read the imported file " + quoted(file));
    }
    LayoutDocument imported = parseFile(*text, file);
    for (auto& [name, style] : imported.styles) {
        // Of two imports that define the same style, the later one wins.
        document.styles.insert_or_assign(name, std::move(style));
    }
}

// Stores the attributes unchecked, because which ones are allowed depends on the type of the node
// that uses the style; applyStyle checks them then. The base is kept by name and may be defined
// later in the file.
void LayoutParser::readStyle(const Source& source, const pugi::xml_node& element, LayoutDocument& document,
                             std::vector<std::string>& localNames) {
    source.noText(element);
    if (element.first_child()) {
        source.fail(element, "<Style> holds attributes only");
    }
    StyleDesc style;
    style.name = source.required(element, "name");
    // An absent attribute reads as empty text, which ends the chain in applyStyle.
    style.base = element.attribute("base").value();
    style.file = source.file;
    style.line = source.line(element);
    if (std::find(localNames.begin(), localNames.end(), style.name) != localNames.end()) {
        source.fail(element, "the style " + quoted(style.name) + " is defined twice");
    }
    for (const auto& attribute : element.attributes()) {
        const std::string_view name = attribute.name();
        if (name == "name" || name == "base") {
            continue;
        }
        if (name == "style") {
            source.fail(element, "a style inherits through \"base\", not \"style\"");
        }
        style.attributes[std::string(name)] = {attribute.value(), source.file, style.line};
    }
    localNames.push_back(style.name);
    document.styles.insert_or_assign(style.name, std::move(style));
}

// Reads the element's own attributes, fills gaps from its style, then reads its children by
// calling itself one level deeper. The caller must have checked that the element's name is a node
// type.
NodeDesc LayoutParser::readNode(const Source& source, const pugi::xml_node& element,
                                const LayoutDocument& document, int depth) {
    if (depth > kMaxDepth) {
        source.fail(element, "nodes are nested deeper than " + std::to_string(kMaxDepth) + " levels");
    }
    NodeDesc node;
    node.type = *nodeTypeFromElement(element.name());
    node.line = source.line(element);
    std::string styleName;
    for (const auto& attribute : element.attributes()) {
        const std::string_view name = attribute.name();
        const auto* rule = findAttribute(node.type, name);
        if (!rule) {
            source.fail(element, quoted(element.name()) + " has no attribute " + quoted(name));
        }
        if (!isValidValue(*rule, attribute.value())) {
            source.fail(element, "attribute " + quoted(name) + " must be " +
                                     std::string(describeKind(*rule)) + ", not " + quoted(attribute.value()));
        }
        // The style is set aside and applied after the loop, so own attributes win wherever the
        // style stands among them.
        if (name == "style") {
            styleName = attribute.value();
        } else {
            node.attributes[std::string(name)] = {attribute.value(), source.file, node.line};
        }
    }
    if (!styleName.empty()) {
        applyStyle(source, styleName, node.line, node, document);
    }
    // Checked after the style is merged, since a style may supply the required attribute. An empty
    // result means the type requires nothing.
    const auto required = requiredAttribute(node.type);
    if (!required.empty() && !node.find(required)) {
        source.fail(element, quoted(element.name()) + " needs the attribute " + quoted(required));
    }
    source.noText(element);
    for (const auto& child : element.children()) {
        if (child.type() != pugi::node_element) {
            continue;
        }
        if (!nodeTypeFromElement(child.name())) {
            source.fail(child, "unknown element " + quoted(child.name()));
        }
        if (!acceptsChildren(node.type)) {
            source.fail(child, quoted(element.name()) + " cannot hold child nodes");
        }
        node.children.push_back(readNode(source, child, document, depth + 1));
    }
    return node;
}

// Copies into the node the style attributes it does not set itself. line is the node's, used for
// faults in the chain; faults in a value point at the style's own place and add the node that uses
// it.
void LayoutParser::applyStyle(const Source& source, const std::string& styleName, int line, NodeDesc& node,
                              const LayoutDocument& document) {
    // The chain from the named style down through its bases; the nearest definition of an attribute wins.
    std::vector<const StyleDesc*> chain;
    std::string next = styleName;
    while (!next.empty()) {
        const auto found = document.styles.find(next);
        if (found == document.styles.end()) {
            source.fail(line, "unknown style " + quoted(next));
        }
        // Map entries do not move, so the addresses identify the styles. A local style that
        // replaces an imported one cannot name it as base: the name now leads to itself, which is
        // caught here.
        if (std::find(chain.begin(), chain.end(), &found->second) != chain.end()) {
            source.fail(line, "the style " + quoted(styleName) + " inherits from itself");
        }
        chain.push_back(&found->second);
        next = found->second.base;
    }
    for (const auto* style : chain) {
        for (const auto& [name, value] : style->attributes) {
            // Already set by the node or by a style nearer to it: if a has base b and both set x,
            // a's x went in first and b's is skipped.
            if (node.find(name)) {
                continue;
            }
            const auto* rule = findAttribute(node.type, name);
            const std::string user = " (style used by the " + std::string(elementName(node.type)) + " at " +
                                     source.file + ":" + std::to_string(line) + ")";
            if (!rule) {
                throw LayoutError(value.file, value.line,
                                  "style " + quoted(style->name) + " sets " + quoted(name) + ", which a " +
                                      std::string(elementName(node.type)) + " does not have" + user);
            }
            if (!isValidValue(*rule, value.text)) {
                throw LayoutError(value.file, value.line,
                                  "attribute " + quoted(name) + " of style " + quoted(style->name) +
                                      " must be " + std::string(describeKind(*rule)) + user);
            }
            node.attributes[name] = value;
        }
    }
}

namespace {

// Every node by its path of names from the root; the root's path is empty.
void collectPaths(const NodeDesc& node, std::vector<std::string>& path,
                  std::vector<std::pair<std::vector<std::string>, const NodeDesc*>>& out) {
    // path is shared by the whole walk and copied here; each push is matched by a pop, so it names
    // the current node at this point. A child without a name adds an empty step, which keeps the
    // depth right. The node pointers are good as long as the tree is not changed.
    out.emplace_back(path, &node);
    for (const auto& child : node.children) {
        path.push_back(child.text("name"));
        collectPaths(child, path, out);
        path.pop_back();
    }
}

std::optional<TrackProperty> propertyFromName(std::string_view name) {
    for (const auto& entry : kProperties) {
        if (entry.name == name) {
            return entry.property;
        }
    }
    return std::nullopt;
}

} // namespace

// The duration is the last frame that a clip or key reaches, unless one is written, which may be
// longer but not shorter. With a clip to 40 and a last key at 55 it is 55; a written 60 is
// accepted and 50 is refused.
TimelineDesc LayoutParser::readTimeline(const Source& source, const pugi::xml_node& element,
                                        const NodeDesc& root) {
    source.onlyAttributes(element, {"duration", "speed"});
    source.noText(element);
    TimelineDesc timeline;
    timeline.line = source.line(element);
    if (element.attribute("speed")) {
        const auto speed = readFloat(element.attribute("speed").value());
        if (!speed || *speed <= 0) {
            source.fail(element, "attribute \"speed\" of <Timeline> must be a number above 0");
        }
        timeline.speed = *speed;
    }
    int lastFrame = 0;
    for (const auto& child : element.children()) {
        const std::string_view name = child.name();
        if (name == "Clip") {
            source.onlyAttributes(child, {"name", "from", "to"});
            source.noText(child);
            // Braces evaluate in order, so a missing name is reported before a missing frame.
            ClipDesc clip{source.required(child, "name"), source.frameAttribute(child, "from"),
                          source.frameAttribute(child, "to"), source.line(child)};
            if (clip.to < clip.from) {
                source.fail(child, "clip " + quoted(clip.name) + " ends before it starts");
            }
            const bool taken = std::any_of(timeline.clips.begin(), timeline.clips.end(),
                                           [&](const ClipDesc& other) { return other.name == clip.name; });
            if (taken) {
                source.fail(child, "the clip " + quoted(clip.name) + " is defined twice");
            }
            lastFrame = std::max(lastFrame, clip.to);
            timeline.clips.push_back(std::move(clip));
        } else if (name == "Track") {
            TrackDesc track = readTrack(source, child, root);
            // Two tracks on one property of a node would both write it on each frame, and the
            // later in the list would win.
            const bool twice =
                std::any_of(timeline.tracks.begin(), timeline.tracks.end(), [&](const auto& t) {
                    return t.path == track.path && t.property == track.property;
                });
            if (twice) {
                source.fail(child, "this node's " + quoted(child.attribute("property").value()) +
                                       " already has a track");
            }
            // readTrack returns at least one key and keys in rising order, so the last one exists
            // and has the highest frame.
            lastFrame = std::max(lastFrame, track.keys.back().frame);
            timeline.tracks.push_back(std::move(track));
        } else {
            source.fail(child, "unknown element " + quoted(name) + " in <Timeline>");
        }
    }
    timeline.duration = lastFrame;
    if (element.attribute("duration")) {
        timeline.duration = source.frameAttribute(element, "duration");
        if (timeline.duration < lastFrame) {
            source.fail(element, "the timeline's duration " + std::to_string(timeline.duration) +
                                     " ends before its frame " + std::to_string(lastFrame));
        }
    }
    return timeline;
}

// Settles on exactly one node for the track, checks that its path can be walked, then reads the
// keys in the form that the property needs.
TrackDesc LayoutParser::readTrack(const Source& source, const pugi::xml_node& element, const NodeDesc& root) {
    source.onlyAttributes(element, {"node", "property"});
    source.noText(element);
    TrackDesc track;
    track.line = source.line(element);
    const std::string target = source.required(element, "node");
    const std::string propertyName = source.required(element, "property");
    const auto property = propertyFromName(propertyName);
    if (!property) {
        source.fail(element, "a track cannot animate " + quoted(propertyName));
    }
    track.property = *property;

    std::vector<std::pair<std::vector<std::string>, const NodeDesc*>> nodes;
    std::vector<std::string> path;
    collectPaths(root, path, nodes);
    // Points into nodes, which must not change from here on.
    std::vector<const std::vector<std::string>*> matches;
    // A bare name is looked for at any depth, the root included. With a slash the text is the path
    // below the root, without the root's name: panel/icon matches the child icon of the root's
    // child panel.
    if (target.find('/') == std::string::npos) {
        for (const auto& [nodePath, node] : nodes) {
            if (node->text("name") == target) {
                matches.push_back(&nodePath);
            }
        }
    } else {
        std::vector<std::string> wanted;
        for (const auto part : splitList(target, '/')) {
            wanted.emplace_back(part);
        }
        for (const auto& [nodePath, node] : nodes) {
            if (nodePath == wanted) {
                matches.push_back(&nodePath);
            }
        }
    }
    if (matches.empty()) {
        source.fail(element, "the track's node " + quoted(target) + " is not in this layout");
    }
    // Siblings with the same name have the same path and end up here even when the path is written
    // out.
    if (matches.size() > 1) {
        source.fail(element, "more than one node answers to " + quoted(target) + "; write its path as a/b/c");
    }
    track.path = *matches.front();
    // The timeline finds the node again by walking names from its own node, so every step must be
    // unambiguous, not only the whole path.
    for (std::size_t length = 1; length < track.path.size(); ++length) {
        // The path a, b, c is tested at a and at a, b; the full path was already found to be
        // unique above. The root and the nodes directly below it have nothing to test.
        const std::vector<std::string> prefix(track.path.begin(), track.path.begin() + length);
        const auto same =
            std::count_if(nodes.begin(), nodes.end(), [&](const auto& n) { return n.first == prefix; });
        if (same > 1) {
            source.fail(element, "more than one node answers to " + quoted(prefix.back()) +
                                     " on the way to " + quoted(target) +
                                     "; give the siblings different names");
        }
    }

    for (const auto& child : element.children()) {
        if (std::string_view(child.name()) != "Key") {
            source.fail(child, "a <Track> holds only <Key> elements");
        }
        source.onlyAttributes(child, {"frame", "value", "ease"});
        source.noText(child);
        KeyDesc key;
        key.frame = source.frameAttribute(child, "frame");
        if (!track.keys.empty() && key.frame <= track.keys.back().frame) {
            source.fail(child, "keys of a track must come in rising frame order");
        }
        const std::string value = source.required(child, "value");
        // fail throws, so the code after a call to bad runs only with a value that could be read.
        const auto bad = [&](std::string_view expected) {
            source.fail(child, "a " + propertyName + " key's value must be " + std::string(expected) +
                                   ", not " + quoted(value));
        };
        switch (track.property) {
        case TrackProperty::Position:
        case TrackProperty::Scale: {
            const auto pair = track.property == TrackProperty::Position ? readPair(value) : readScale(value);
            if (!pair) {
                bad("\"x,y\"");
            }
            key.number = {(*pair)[0], (*pair)[1], 0};
            break;
        }
        case TrackProperty::Rotation: {
            const auto angle = readFloat(value);
            if (!angle) {
                bad("a number");
            }
            key.number[0] = *angle;
            break;
        }
        case TrackProperty::Opacity: {
            const auto opacity = readByte(value);
            if (!opacity) {
                bad("a whole number from 0 to 255");
            }
            key.number[0] = *opacity;
            break;
        }
        case TrackProperty::Color: {
            const auto color = readColor(value);
            if (!color) {
                bad("\"#RRGGBB\"");
            }
            key.number = {float((*color)[0]), float((*color)[1]), float((*color)[2])};
            break;
        }
        case TrackProperty::Visible: {
            const auto flag = readBool(value);
            if (!flag) {
                bad("true or false");
            }
            key.number[0] = *flag ? 1.0f : 0.0f;
            break;
        }
        case TrackProperty::Frame:
            key.text = value;
            break;
        }
        // The default when no ease is written. The two step properties refuse even "hold", though
        // it is what they get.
        key.ease = isStepProperty(track.property) ? Ease::Hold : Ease::Linear;
        if (const auto ease = child.attribute("ease")) {
            if (isStepProperty(track.property)) {
                source.fail(child, "a " + propertyName + " key changes at once and takes no ease");
            }
            const auto parsed = easeFromName(ease.value());
            if (!parsed) {
                source.fail(child, "unknown ease " + quoted(ease.value()));
            }
            key.ease = *parsed;
        }
        track.keys.push_back(std::move(key));
    }
    // readTimeline takes the last key without looking, so an empty track must not leave here.
    if (track.keys.empty()) {
        source.fail(element, "a <Track> needs at least one <Key>");
    }
    return track;
}

} // namespace engine::layout
