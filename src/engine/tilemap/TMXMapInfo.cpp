/*
 * Reads a TMX map into the lists that TMXMapInfo hands out. initWithTMXFile loads the text and
 * passes it to initWithXML, which resets the object and runs a Parser that writes straight into
 * it. parseMap reads the sizes first, because layers fall back on the map's size and object
 * positions are flipped with its pixel height; parseChildren then sends each element to the method
 * for its kind. The first failure stores an error, and its false travels up through every caller.
 * The lookups at the end return pointers into the lists, valid until the next load.
 */
#include "engine/tilemap/TMXMapInfo.h"

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/tilemap/TMXLayerData.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <pugixml.hpp>
#include <sstream>

namespace engine {

namespace {

// Keeps the trailing slash so a name can be appended directly: "maps/a.tmx" gives "maps/", and
// "a.tmx" gives an empty folder.
std::string folderOf(const std::string& file) {
    const size_t slash = file.find_last_of('/');
    return slash == std::string::npos ? "" : file.substr(0, slash + 1);
}

// A name found in a file, taken relative to that file. A map opened by resource name keeps its names
// inside the resource folder; one opened by absolute path may name files anywhere beside it.
bool resolveBeside(const std::string& ownerFile, const std::string& name, std::string& out) {
    // An absolute owner sets no limit on the name. "../img/t.png" named by "/maps/a.tmx" becomes
    // "/img/t.png", and an absolute name replaces the folder altogether.
    if (FileUtils::isAbsolutePath(ownerFile)) {
        const std::filesystem::path joined = FileUtils::isAbsolutePath(name)
                                                 ? std::filesystem::path(name)
                                                 : std::filesystem::path(folderOf(ownerFile)) / name;
        out = joined.lexically_normal().string();
        return true;
    }
    // Here an absolute name is refused outright, and a relative one stands or falls with
    // normalizeRelative, which also fills out.
    return !FileUtils::isAbsolutePath(name) && FileUtils::normalizeRelative(folderOf(ownerFile) + name, out);
}

// A property without a type counts as a string, as does one whose type isn't handled here, so an
// unknown type is never an error.
Value propertyValue(const pugi::xml_node& property) {
    const std::string type = property.attribute("type").as_string("string");
    const pugi::xml_attribute value = property.attribute("value");
    if (type == "int") {
        return Value(value.as_int());
    }
    if (type == "float") {
        return Value(value.as_double());
    }
    if (type == "bool") {
        return Value(value.as_bool());
    }
    // Strings, colours, files and object references; a text of several lines is the element's content.
    return Value(std::string(value ? value.as_string() : property.text().as_string()));
}

} // namespace

// The GID must belong to this set, because firstGid is subtracted without a check. With firstGid
// 1, 8 columns, 32-pixel tiles, margin 1 and spacing 2, GID 11 has index 10, so column 2 and row
// 1, and its rectangle starts at x = 1 + 2 * 34 = 69 and y = 1 + 34 = 35.
Rect TMXTilesetInfo::getRectForGID(uint32_t gid) const {
    const int index = int((gid & kTMXFlippedMask) - firstGid);
    // columns stays 0 when neither the file nor the picture's width gives it; the lower bound of 1
    // avoids dividing by zero.
    const int perRow = std::max(1, columns);
    const int column = index % perRow;
    const int row = index / perRow;
    const float x = float(margin) + float(column) * (tileSize.width + float(spacing));
    const float y = float(margin) + float(row) * (tileSize.height + float(spacing));
    return Rect(x, y, tileSize.width, tileSize.height);
}

uint32_t TMXLayerInfo::getTileGIDAt(int column, int row) const {
    const int width = int(layerSize.width);
    // The column needs its own check: one past the right edge would otherwise land on the next
    // row's first tile.
    if (column < 0 || row < 0 || column >= width || row >= int(layerSize.height)) {
        return 0;
    }
    const size_t index = size_t(row) * size_t(width) + size_t(column);
    // Covers a layer filled by other code, whose tiles may be fewer than its size calls for;
    // parseLayer refuses such a layer.
    return index < tiles.size() ? tiles[index] : 0;
}

// Reads one map and the tile set files it names. Every failure records "file:line: reason" once.
struct TMXMapInfo::Parser {
    // A file's name and text travel together: the name anchors relative names and opens error
    // messages, and the text turns offsets into line numbers.
    struct Source {
        std::string name;
        std::string text;
    };

    // Filled in as parsing goes on, so after a failure it still holds what was read before the
    // error.
    TMXMapInfo& info;

    bool fail(const Source& source, const pugi::xml_node& node, const std::string& message) {
        return failAt(source, node ? node.offset_debug() : 0, message);
    }

    bool failAt(const Source& source, ptrdiff_t offset, const std::string& message) {
        const size_t end = std::min(source.text.size(), size_t(std::max<ptrdiff_t>(offset, 0)));
        const auto line = 1 + std::count(source.text.begin(), source.text.begin() + ptrdiff_t(end), '\n');
        info.error_ = source.name + ":" + std::to_string(line) + ": " + message;
        return false;
    }

    bool load(const Source& source, pugi::xml_document& doc) {
        const pugi::xml_parse_result parsed = doc.load_buffer(source.text.data(), source.text.size());
        if (!parsed) {
            return failAt(source, parsed.offset, std::string("not valid XML: ") + parsed.description());
        }
        return true;
    }

    // Without keepExisting, the last property of a name wins. With it, whatever is already in the
    // map stays, so the first of two equal names wins.
    void readProperties(const pugi::xml_node& owner, ValueMap& into, bool keepExisting = false) {
        for (const pugi::xml_node property : owner.child("properties").children("property")) {
            const std::string name = property.attribute("name").as_string();
            if (!keepExisting || into.find(name) == into.end()) {
                into[name] = propertyValue(property);
            }
        }
    }

    bool parseMap(const Source& source) {
        pugi::xml_document doc;
        if (!load(source, doc)) {
            return false;
        }
        const pugi::xml_node map = doc.child("map");
        if (!map) {
            return failAt(source, 0, "no <map> element");
        }
        const std::string orientation = map.attribute("orientation").as_string();
        if (orientation != "orthogonal") {
            return fail(source, map, "only orthogonal maps are supported, not \"" + orientation + "\"");
        }
        // Refused up front because infinite maps store tiles in chunks, while a layer here is one
        // block of width times height.
        if (map.attribute("infinite").as_int() != 0) {
            return fail(source, map, "infinite maps are not supported");
        }
        info.mapSize_ = Size(float(map.attribute("width").as_int()), float(map.attribute("height").as_int()));
        info.tileSize_ =
            Size(float(map.attribute("tilewidth").as_int()), float(map.attribute("tileheight").as_int()));
        // A missing or unreadable attribute reads as 0, so this one test catches it along with
        // zero and negative sizes.
        if (info.mapSize_.width <= 0 || info.mapSize_.height <= 0 || info.tileSize_.width <= 0 ||
            info.tileSize_.height <= 0) {
            return fail(source, map, "the map needs a positive width, height, tilewidth and tileheight");
        }
        readProperties(map, info.properties_);
        return parseChildren(source, map);
    }

    // Calls itself for a group, so nested layers land in the same flat lists as the others, in
    // document order. Elements of other kinds are skipped without an error.
    bool parseChildren(const Source& source, const pugi::xml_node& parent) {
        for (const pugi::xml_node child : parent.children()) {
            const char* kind = child.name();
            bool ok = true;
            if (std::strcmp(kind, "tileset") == 0) {
                ok = parseTilesetReference(source, child);
            } else if (std::strcmp(kind, "layer") == 0) {
                ok = parseLayer(source, child);
            } else if (std::strcmp(kind, "objectgroup") == 0) {
                ok = parseObjectGroup(source, child);
            } else if (std::strcmp(kind, "group") == 0) {
                ok = parseChildren(source, child);
            }
            if (!ok) {
                return false;
            }
        }
        return true;
    }

    bool parseTilesetReference(const Source& source, const pugi::xml_node& node) {
        TMXTilesetInfo tileset;
        // Read from the map's element even for an external set, because the first number is a
        // matter of the map that uses the set and not of the set's own file.
        tileset.firstGid = node.attribute("firstgid").as_uint(1);
        const pugi::xml_attribute external = node.attribute("source");
        if (!external) {
            return parseTileset(source, node, tileset);
        }
        // From here on the tile set file is the source, so its errors name that file and its
        // picture is found relative to it, not to the map.
        Source tsx;
        if (!resolveBeside(source.name, external.as_string(), tsx.name)) {
            return fail(source, node,
                        std::string("tile set \"") + external.as_string() +
                            "\" lies outside the resource folder");
        }
        tsx.text = FileUtils::getInstance()->getStringFromFile(tsx.name);
        // An empty file can't be told from an unreadable one here, and both are reported at the
        // map's line that names it.
        if (tsx.text.empty()) {
            return fail(source, node, "cannot read the tile set file \"" + tsx.name + "\"");
        }
        pugi::xml_document doc;
        if (!load(tsx, doc)) {
            return false;
        }
        const pugi::xml_node root = doc.child("tileset");
        if (!root) {
            return failAt(tsx, 0, "no <tileset> element");
        }
        return parseTileset(tsx, root, tileset);
    }

    // Serves inline and external sets alike. The caller has set firstGid, which the tile
    // properties below need, and tileset is moved from at the end, so the caller must not use it
    // afterwards.
    bool parseTileset(const Source& source, const pugi::xml_node& node, TMXTilesetInfo& tileset) {
        tileset.name = node.attribute("name").as_string();
        tileset.tileSize =
            Size(float(node.attribute("tilewidth").as_int()), float(node.attribute("tileheight").as_int()));
        if (tileset.tileSize.width <= 0 || tileset.tileSize.height <= 0) {
            return fail(source, node, "tile set \"" + tileset.name + "\" needs a tilewidth and tileheight");
        }
        tileset.spacing = node.attribute("spacing").as_int();
        tileset.margin = node.attribute("margin").as_int();
        tileset.tileCount = node.attribute("tilecount").as_int();
        tileset.columns = node.attribute("columns").as_int();
        // Without a tileoffset element the node is empty, and pugixml then reads both attributes
        // as 0.
        const pugi::xml_node offset = node.child("tileoffset");
        tileset.tileOffset = Vec2(offset.attribute("x").as_float(), offset.attribute("y").as_float());
        if (const pugi::xml_node image = node.child("image")) {
            const std::string imageName = image.attribute("source").as_string();
            if (!resolveBeside(source.name, imageName, tileset.sourceImage)) {
                return fail(source, image, "picture \"" + imageName + "\" lies outside the resource folder");
            }
            tileset.imageSize =
                Size(float(image.attribute("width").as_int()), float(image.attribute("height").as_int()));
            // Works out the columns when the file doesn't give them. The last tile has no spacing
            // after it, so one spacing is added before dividing: a 272-pixel picture with margin
            // 1, spacing 2 and 32-pixel tiles gives (272 - 2 + 2) / 34 = 8. A partial column is
            // cut off.
            if (tileset.columns <= 0 && tileset.imageSize.width > 0) {
                tileset.columns =
                    int((tileset.imageSize.width - 2.0f * float(tileset.margin) + float(tileset.spacing)) /
                        (tileset.tileSize.width + float(tileset.spacing)));
            }
        }
        for (const pugi::xml_node tile : node.children("tile")) {
            const pugi::xml_attribute id = tile.attribute("id");
            // Ids count from 0 within the set. A missing id must fail, since it would otherwise
            // read as 0 and give its properties to the first tile.
            if (!id || id.as_int(-1) < 0) {
                return fail(source, tile, "a tile needs an id of 0 or more");
            }
            // Keyed by the map-wide number without flip bits: id 4 in a set starting at 65 is
            // stored under 69. Lookups have to mask a GID first.
            readProperties(tile, info.tileProperties_[tileset.firstGid + id.as_uint()]);
        }
        info.tilesets_.push_back(std::move(tileset));
        return true;
    }

    bool parseLayer(const Source& source, const pugi::xml_node& node) {
        TMXLayerInfo layer;
        layer.name = node.attribute("name").as_string();
        // A layer without a size of its own has the map's.
        const pugi::xml_attribute width = node.attribute("width");
        const pugi::xml_attribute height = node.attribute("height");
        layer.layerSize = Size(width ? float(width.as_int()) : info.mapSize_.width,
                               height ? float(height.as_int()) : info.mapSize_.height);
        // Zero is allowed and means an empty layer. A negative size has to stop here, before the
        // conversion to size_t below.
        if (layer.layerSize.width < 0 || layer.layerSize.height < 0) {
            return fail(source, node, "layer \"" + layer.name + "\" needs a width and height of 0 or more");
        }
        layer.visible = node.attribute("visible").as_int(1) != 0;
        layer.opacity = node.attribute("opacity").as_float(1.0f);
        layer.offset = Vec2(node.attribute("offsetx").as_float(), node.attribute("offsety").as_float());
        readProperties(node, layer.properties);

        const pugi::xml_node data = node.child("data");
        if (!data) {
            return fail(source, node, "layer \"" + layer.name + "\" has no <data>");
        }
        if (data.child("chunk")) {
            return fail(source, data, "infinite maps are not supported");
        }
        const std::string encoding = data.attribute("encoding").as_string();
        // Without an encoding each tile is an element of its own, and one without a gid reads as
        // 0, the empty cell.
        if (encoding.empty()) {
            for (const pugi::xml_node tile : data.children("tile")) {
                layer.tiles.push_back(tile.attribute("gid").as_uint());
            }
        } else {
            std::string error;
            if (!TMXLayerData::decode(data.text().get(), encoding, data.attribute("compression").as_string(),
                                      layer.tiles, error)) {
                return fail(source, data, "layer \"" + layer.name + "\": " + error);
            }
        }
        // Guarantees that a stored layer has exactly one GID per cell, so row * width + column
        // finds the right one. A 10 by 8 layer needs 80.
        const size_t expected = size_t(layer.layerSize.width) * size_t(layer.layerSize.height);
        if (layer.tiles.size() != expected) {
            return fail(source, data,
                        "layer \"" + layer.name + "\" has " + std::to_string(layer.tiles.size()) +
                            " tiles where its size needs " + std::to_string(expected));
        }
        info.layers_.push_back(std::move(layer));
        return true;
    }

    // Points are separated by whitespace and the two coordinates by a comma, as in "0,0 32,-16". A
    // missing attribute gives no points and no error.
    bool readPoints(const Source& source, const pugi::xml_node& node, ValueVector& points) {
        std::istringstream text(node.attribute("points").as_string());
        std::string pair;
        while (text >> pair) {
            const size_t comma = pair.find(',');
            char* end = nullptr;
            const double x = std::strtod(pair.c_str(), &end);
            // strtod must stop right at the comma, and the second call at the end of the pair, so
            // "10;5" and "10,5x" are both refused.
            const bool xOk = comma != std::string::npos && end == pair.c_str() + comma;
            const double y = xOk ? std::strtod(pair.c_str() + comma + 1, &end) : 0.0;
            if (!xOk || end != pair.c_str() + pair.size()) {
                return fail(source, node, "bad point \"" + pair + "\"");
            }
            points.emplace_back(ValueMap{{"x", Value(float(x))}, {"y", Value(float(y))}});
        }
        return true;
    }

    bool parseObject(const Source& source, const pugi::xml_node& node, ValueMap& object) {
        const float width = node.attribute("width").as_float();
        const float height = node.attribute("height").as_float();
        const float y = node.attribute("y").as_float();
        // class is only a fallback: a type attribute that is present but empty still wins.
        const pugi::xml_attribute type =
            node.attribute("type") ? node.attribute("type") : node.attribute("class");
        object["id"] = Value(node.attribute("id").as_int());
        object["name"] = Value(std::string(node.attribute("name").as_string()));
        object["type"] = Value(std::string(type.as_string()));
        object["x"] = Value(node.attribute("x").as_float());
        // Needs the map's size and tile size to be set already. In a map 320 pixels high, y 64
        // with height 32 becomes 320 - 64 - 32 = 224.
        object["y"] = Value(info.getMapPixelSize().height - y - height);
        object["width"] = Value(width);
        object["height"] = Value(height);
        object["rotation"] = Value(node.attribute("rotation").as_float());
        object["visible"] = Value(node.attribute("visible").as_int(1) != 0);
        if (const pugi::xml_attribute gid = node.attribute("gid")) {
            // Masking drops the flip bits and leaves at most 0x1FFFFFFF, which fits an int without
            // turning negative.
            object["gid"] = Value(int(gid.as_uint() & kTMXFlippedMask));
        }
        // Pairs the name of a shape's element with the key its points are stored under; an object
        // without such a child gets neither key.
        for (const auto& [element, key] :
             {std::pair{"polygon", "points"}, std::pair{"polyline", "polylinePoints"}}) {
            if (const pugi::xml_node shape = node.child(element)) {
                ValueVector points;
                if (!readPoints(source, shape, points)) {
                    return false;
                }
                object[key] = Value(std::move(points));
            }
        }
        // The object's own fields win over a property of the same name.
        readProperties(node, object, true);
        return true;
    }

    // The group joins the list only after all its objects have been read, so one bad object fails
    // the load without leaving a partial group.
    bool parseObjectGroup(const Source& source, const pugi::xml_node& node) {
        TMXObjectGroup group;
        group.setGroupName(node.attribute("name").as_string());
        group.setVisible(node.attribute("visible").as_int(1) != 0);
        group.setPositionOffset(
            Vec2(node.attribute("offsetx").as_float(), node.attribute("offsety").as_float()));
        readProperties(node, group.getProperties());
        for (const pugi::xml_node child : node.children("object")) {
            ValueMap object;
            if (!parseObject(source, child, object)) {
                return false;
            }
            group.getObjects().emplace_back(std::move(object));
        }
        info.objectGroups_.push_back(std::move(group));
        return true;
    }
};

// A failed load destroys the object and its error text with it, leaving only the log line. To use
// getError, create the object directly and call an init method.
std::unique_ptr<TMXMapInfo> TMXMapInfo::create(const std::string& tmxFile) {
    auto info = std::make_unique<TMXMapInfo>();
    if (!info->initWithTMXFile(tmxFile)) {
        return nullptr;
    }
    return info;
}

bool TMXMapInfo::initWithTMXFile(const std::string& tmxFile) {
    const std::string text = FileUtils::getInstance()->getStringFromFile(tmxFile);
    if (text.empty()) {
        *this = TMXMapInfo();
        fileName_ = tmxFile;
        error_ = tmxFile + ":0: cannot read the map file";
        log("TMXMapInfo: %s", error_.c_str());
        return false;
    }
    return initWithXML(text, tmxFile);
}

bool TMXMapInfo::initWithXML(const std::string& xml, const std::string& tmxFile) {
    *this = TMXMapInfo();
    // Set after the reset, which would clear it, and before parsing, so the name is known after a
    // failure too.
    fileName_ = tmxFile;
    Parser parser{*this};
    if (!parser.parseMap(Parser::Source{tmxFile, xml})) {
        log("TMXMapInfo: %s", error_.c_str());
        return false;
    }
    return true;
}

Size TMXMapInfo::getMapPixelSize() const {
    return Size(mapSize_.width * tileSize_.width, mapSize_.height * tileSize_.height);
}

// With several layers of one name, the first in the file is returned.
const TMXLayerInfo* TMXMapInfo::getLayer(const std::string& layerName) const {
    for (const TMXLayerInfo& layer : layers_) {
        if (layer.name == layerName) {
            return &layer;
        }
    }
    return nullptr;
}

const TMXTilesetInfo* TMXMapInfo::getTilesetForGID(uint32_t gid) const {
    gid &= kTMXFlippedMask;
    const TMXTilesetInfo* found = nullptr;
    for (const TMXTilesetInfo& tileset : tilesets_) {
        // Picks the largest firstGid that isn't above the number, so the order of the sets doesn't
        // matter. With sets starting at 1 and 65, GID 70 belongs to the second and 64 to the
        // first.
        if (gid >= tileset.firstGid && (!found || tileset.firstGid > found->firstGid)) {
            found = &tileset;
        }
    }
    // 0 is an empty cell and belongs to no set, even if one starts at 0.
    return gid == 0 ? nullptr : found;
}

const TMXObjectGroup* TMXMapInfo::getObjectGroup(const std::string& groupName) const {
    for (const TMXObjectGroup& group : objectGroups_) {
        if (group.getGroupName() == groupName) {
            return &group;
        }
    }
    return nullptr;
}

} // namespace engine
