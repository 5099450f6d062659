/*
 * Turns the outlines of one font face into coverage bitmaps with FreeType and packs them into
 * square texture pages as they are asked for. A glyph not yet stored goes from getGlyph through
 * rasterise to place, which finds room and may grow or start a page, and then to writeCoverage,
 * which uploads it. The shelf position and the CPU copy of the coverage describe the last page,
 * the one page that is still written, so they have to change together with it. init must have
 * succeeded before any glyph is asked for.
 */
#include "engine/text/FontAtlas.h"

#include "engine/base/Log.h"
#include "engine/text/FontCache.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

constexpr int PADDING = 2; // keeps linear sampling from bleeding a neighbour in

// One FreeType library serves every atlas. The static initialiser runs once, so a failed start is
// logged once and later calls return the same null.
FT_Library library() {
    static FT_Library shared = [] {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0) {
            log("FontAtlas: FreeType cannot start");
        }
        return lib;
    }();
    return shared;
}

// FreeType's 26.6 fixed point counts 64ths of a pixel: 832 becomes 13.0.
float fromFixed(FT_Pos value) {
    return float(value) / 64.0f;
}

// One pass of a box blur of the given radius along rows (step 1) or columns (step = width).
void boxBlur(std::vector<uint8_t>& pixels, int width, int height, int radius, bool alongRows) {
    // The sums need the values from before this pass; reading from pixels would feed blurred
    // results back in.
    const std::vector<uint8_t> source = pixels;
    const int lines = alongRows ? height : width;
    const int length = alongRows ? width : height;
    const int span = 2 * radius + 1;
    for (int line = 0; line < lines; ++line) {
        auto at = [&](int i) -> size_t {
            return alongRows ? size_t(line) * size_t(width) + size_t(i)
                             : size_t(i) * size_t(width) + size_t(line);
        };
        // Positions beyond the ends count as 0 but still divide by the full span, so edges fade
        // out. With radius 1 the row 0 0 255 0 0 becomes 0 85 85 85 0.
        int sum = 0;
        for (int i = -radius; i <= radius; ++i) {
            sum += (i >= 0 && i < length) ? source[at(i)] : 0;
        }
        // The window slides by one position at a time, so the cost doesn't depend on the radius.
        for (int i = 0; i < length; ++i) {
            pixels[at(i)] = uint8_t(sum / span);
            const int leaving = i - radius;
            const int entering = i + radius + 1;
            sum -= leaving >= 0 ? source[at(leaving)] : 0;
            sum += entering < length ? source[at(entering)] : 0;
        }
    }
}

// Coverage grown by the radius on every side and softened: two box passes each way come close to a
// Gaussian.
std::vector<uint8_t> blurred(const FT_Bitmap& bitmap, int radius, int& width, int& height) {
    width = int(bitmap.width) + 2 * radius;
    height = int(bitmap.rows) + 2 * radius;
    std::vector<uint8_t> pixels(size_t(width) * size_t(height), 0);
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        for (unsigned col = 0; col < bitmap.width; ++col) {
            // Rows are found through the pitch, which can differ from the width and is signed,
            // hence ptrdiff_t.
            pixels[(row + unsigned(radius)) * unsigned(width) + col + unsigned(radius)] =
                bitmap.buffer[ptrdiff_t(row) * bitmap.pitch + ptrdiff_t(col)];
        }
    }
    // Two passes of half the radius spread ink by about the whole radius: 8 gives 4 + 4. A radius
    // of 1 would halve to 0 and blur nothing, so 1 is the least.
    const int pass = std::max(1, radius / 2);
    for (int k = 0; k < 2; ++k) {
        boxBlur(pixels, width, height, pass, true);
        boxBlur(pixels, width, height, pass, false);
    }
    return pixels;
}

} // namespace

// Owns the FreeType handles. Either may be null on destruction: opening the face can fail, and a
// stroker is made only for an outline.
struct FontAtlas::Face {
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    ~Face() {
        if (stroker != nullptr) {
            FT_Stroker_Done(stroker);
        }
        if (face != nullptr) {
            FT_Done_Face(face);
        }
    }
};

// The caller owns one reference to the result. On failure release drops that sole reference, which
// also frees whatever init had opened.
FontAtlas* FontAtlas::create(const std::string& fontPath, float pixelSize, float outlinePixels, bool bold,
                             int blurPixels) {
    auto* atlas = new FontAtlas();
    if (!atlas->init(fontPath, pixelSize, outlinePixels, bold, blurPixels)) {
        atlas->release();
        return nullptr;
    }
    return atlas;
}

// Defined here because unique_ptr needs the complete Face to destroy it, and the header only
// declares that type.
FontAtlas::~FontAtlas() = default;

bool FontAtlas::init(const std::string& fontPath, float pixelSize, float outlinePixels, bool bold,
                     int blurPixels) {
    if (library() == nullptr) {
        return false;
    }
    _face = std::make_unique<Face>();
    if (FT_New_Face(library(), fontPath.c_str(), 0, &_face->face) != 0) {
        log("FontAtlas: \"%s\" is missing or not a font", fontPath.c_str());
        return false;
    }
    _pixelSize = std::clamp(pixelSize, 1.0f, 512.0f);
    // Room for a few hundred glyphs a page: small text keeps small pages.
    while (_pageSize < 2048 && float(_pageSize) < _pixelSize * 16) {
        // At 24 pixels the target is 384, so 256 doubles once to 512; at 100 pixels it is 1600,
        // which gives 2048, the largest side.
        _pageSize *= 2;
    }
    _outline = std::max(0.0f, outlinePixels);
    _bold = bold;
    _blur = std::clamp(blurPixels, 0, 64);
    FT_Select_Charmap(_face->face, FT_ENCODING_UNICODE);
    if (FT_Set_Pixel_Sizes(_face->face, 0, FT_UInt(std::lround(_pixelSize))) != 0) {
        log("FontAtlas: \"%s\" has no size %.0f", fontPath.c_str(), _pixelSize);
        return false;
    }
    const FT_Size_Metrics& metrics = _face->face->size->metrics;
    _ascender = fromFixed(metrics.ascender);
    _descender = fromFixed(metrics.descender);
    _lineHeight = fromFixed(metrics.height);
    // y_scale is a 16.16 factor from font units to 26.6 pixels, hence two divisions. For 2048
    // units per em at 32 pixels the result is 1/64, so a thickness of 128 units is 2 pixels.
    const float unitsToPixels = float(metrics.y_scale) / 65536.0f / 64.0f;
    if (FT_IS_SCALABLE(_face->face) && _face->face->underline_thickness > 0) {
        _underlinePosition = _face->face->underline_position * unitsToPixels;
        _underlineThickness = std::max(1.0f, _face->face->underline_thickness * unitsToPixels);
    } else {
        _underlinePosition = -_pixelSize / 10;
        _underlineThickness = std::max(1.0f, _pixelSize / 16);
    }
    if (_outline > 0) {
        FT_Stroker_New(library(), &_face->stroker);
        // The stroker takes a radius in 26.6 units, so the border lies the full outline width
        // outside the letter's edge.
        FT_Stroker_Set(_face->stroker, FT_Fixed(_outline * 64), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
    }
    return true;
}

// The pointer stays valid while the atlas lives: unordered_map doesn't move its elements on a
// rehash, and no method here erases one.
const GlyphInfo* FontAtlas::getGlyph(char32_t codePoint) {
    if (auto it = _glyphs.find(codePoint); it != _glyphs.end()) {
        return &it->second;
    }
    if (_missing.count(codePoint) != 0) {
        return nullptr;
    }
    bool found = false;
    GlyphInfo glyph = rasterise(codePoint, found);
    if (!found) {
        // Remembered so that the face is asked just once for a code point it lacks.
        _missing[codePoint] = true;
        return nullptr;
    }
    return &(_glyphs[codePoint] = glyph);
}

GlyphInfo FontAtlas::rasterise(char32_t codePoint, bool& found) {
    GlyphInfo info;
    FT_Face face = _face->face;
    const FT_UInt index = FT_Get_Char_Index(face, FT_ULong(codePoint));
    // Index 0 is the face's "missing glyph". Embedded bitmaps are refused because emboldening and
    // stroking work on outlines.
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP) != 0) {
        found = false;
        return info;
    }
    found = true;
    const float boldStrength = _bold ? std::max(1.0f, _pixelSize / 24.0f) : 0.0f;
    if (_bold && face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
        FT_Outline_EmboldenXY(&face->glyph->outline, FT_Pos(boldStrength * 64), FT_Pos(boldStrength * 64));
    }
    // Set before the steps that can fail, so a glyph that gets no bitmap still moves the pen. Bold
    // widens it by the added stroke: 2 pixels at size 48.
    info.advance = fromFixed(face->glyph->advance.x) + boldStrength;
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph) != 0) {
        return info;
    }
    if (_face->stroker != nullptr && glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
        // Keeps the outside border alone, which renders as the letter grown by the outline; the
        // last argument frees the glyph it replaces.
        FT_Glyph_StrokeBorder(&glyph, _face->stroker, 0, 1);
    }
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) != 0) {
        // On failure the glyph hasn't been replaced and is still ours to free.
        FT_Done_Glyph(glyph);
        return info;
    }
    auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(glyph);
    const FT_Bitmap& bitmap = bitmapGlyph->bitmap;
    // The blur margin pushes the top left corner outwards, so the ink stays where it was: left 1
    // with blur 4 becomes -3.
    info.left = float(bitmapGlyph->left - _blur);
    info.top = float(bitmapGlyph->top + _blur);
    std::vector<uint8_t> coverage;
    if (bitmap.width > 0 && bitmap.rows > 0) {
        if (_blur > 0) {
            coverage = blurred(bitmap, _blur, info.width, info.height);
        } else {
            info.width = int(bitmap.width);
            info.height = int(bitmap.rows);
            coverage.resize(size_t(info.width) * size_t(info.height));
            for (int row = 0; row < info.height; ++row) {
                std::copy_n(bitmap.buffer + ptrdiff_t(row) * bitmap.pitch, info.width,
                            &coverage[size_t(row) * size_t(info.width)]);
            }
        }
    }
    // place has to run before the last page is read, as it may start a new one.
    if (info.width > 0 && info.height > 0 && place(info.width, info.height, info.x, info.y)) {
        info.page = _pages.back().get();
        writeCoverage(info.x, info.y, info.width, info.height, coverage.data());
    } else {
        // Without ink or room the page stays null and only the advance counts.
        info.width = info.height = 0;
    }
    FT_Done_Glyph(glyph);
    return info;
}

// Shelf packing: glyphs fill rows left to right. The last page starts small and doubles while glyphs
// fill it, up to the atlas's page size, so that a face showing a few glyphs keeps a small texture; a
// full page of that size starts another.
bool FontAtlas::place(int width, int height, int& x, int& y) {
    // A glyph that would not fit even a fresh page of the full size is left out.
    if (width + 3 * PADDING + 4 > _pageSize || height + 3 * PADDING + 4 > _pageSize) {
        // The margin is 10 texels: the solid block of 4 and the padding before, between and after.
        // A page of 256 takes glyphs up to 246 a side.
        return false;
    }
    if (_pages.empty()) {
        startPage();
    }
    // Each attempt that doesn't place the glyph changes the page or the shelf before the next; the
    // bound ends the search in any case.
    for (int attempt = 0; attempt < 16; ++attempt) {
        const int side = _pages.back()->getPixelsWide();
        const bool rowHasRoom = _shelfX + width + PADDING <= side;
        if (rowHasRoom && _shelfY + height + PADDING <= side) {
            x = _shelfX;
            y = _shelfY;
            _shelfX += width + PADDING;
            _shelfHeight = std::max(_shelfHeight, height + PADDING);
            return true;
        }
        if (side < _pageSize) {
            // Growth comes before a new shelf, so the current shelf simply runs on into the added
            // width.
            growPage();
        } else if (!rowHasRoom && _shelfY + _shelfHeight + height + PADDING <= side) {
            // The tallest glyph of the old shelf, padding included, sets where the next one
            // begins.
            _shelfY += _shelfHeight;
            _shelfX = PADDING;
            _shelfHeight = 0;
        } else {
            startPage();
        }
    }
    return false;
}

int FontAtlas::firstPageSide() const {
    // Room for a few glyphs of the face's size to begin with.
    int side = 64;
    // Size 28 needs 56 + 8 and fits 64; size 40 needs 88 and gets 128.
    while (side < _pageSize && float(side) < _pixelSize * 2 + 4 * PADDING) {
        side *= 2;
    }
    return side;
}

void FontAtlas::startPage() {
    const int side = firstPageSide();
    auto* page = new Texture2D();
    std::vector<uint8_t> clear(size_t(side) * size_t(side) * 4, 0);
    page->initWithPremultipliedRGBA(clear.data(), side, side);
    _pages.emplace_back(page);
    // The page list holds the page now, so the reference from new is given up.
    page->release();
    // Must precede the solid block's write, which is then copied too and survives growth. An empty
    // copy tells writeCoverage that the page is at its full size.
    _coverage.assign(side < _pageSize ? size_t(side) * size_t(side) : 0, 0);
    // The first texels of each page are solid, for underlines.
    const std::vector<uint8_t> solid(4 * 4, 255);
    writeCoverage(PADDING, PADDING, 4, 4, solid.data());
    if (_pages.size() == 1) {
        // Only the inner 2x2 of the 4x4 block is handed out, so linear sampling at its edges still
        // meets solid texels.
        _solid.page = page;
        _solid.x = PADDING + 1;
        _solid.y = PADDING + 1;
        _solid.width = 2;
        _solid.height = 2;
    }
    // The first shelf starts to the right of the solid block, at 8, and is already as tall as the
    // block and its padding.
    _shelfX = PADDING * 2 + 4;
    _shelfY = PADDING;
    _shelfHeight = 4 + PADDING;
}

// The page keeps its texture object, and so its glyphs' places, and doubles its side; labels lay out
// again, as their texture coordinates are fractions of the side.
void FontAtlas::growPage() {
    Texture2D* page = _pages.back().get();
    const int side = page->getPixelsWide();
    const int grown = side * 2;
    std::vector<uint8_t> coverage(size_t(grown) * size_t(grown), 0);
    for (int row = 0; row < side; ++row) {
        // Copied row by row, as the stride doubles with the side.
        std::copy_n(&_coverage[size_t(row) * size_t(side)], side, &coverage[size_t(row) * size_t(grown)]);
    }
    std::vector<uint8_t> texels(coverage.size() * 4);
    for (size_t i = 0; i < coverage.size(); ++i) {
        std::fill_n(&texels[i * 4], 4, coverage[i]);
    }
    page->initWithPremultipliedRGBA(texels.data(), grown, grown);
    if (grown < _pageSize) {
        _coverage = std::move(coverage);
    } else {
        _coverage = {};
    }
    // A glyph at x 32 had u 0.5 on a side of 64 and has 0.25 on 128, so quads built earlier are
    // out of date.
    FontCache::relayoutLabels();
}

// Glyphs are white coverage, premultiplied: every channel holds the coverage. A page that may still
// grow keeps a copy of it.
void FontAtlas::writeCoverage(int x, int y, int width, int height, const uint8_t* coverage) {
    Texture2D* page = _pages.back().get();
    std::vector<uint8_t> texels(size_t(width) * size_t(height) * 4);
    for (size_t i = 0; i < size_t(width) * size_t(height); ++i) {
        std::fill_n(&texels[i * 4], 4, coverage[i]);
    }
    page->updateRegion(x, y, width, height, texels.data());
    if (!_coverage.empty()) {
        const auto side = size_t(page->getPixelsWide());
        for (int row = 0; row < height; ++row) {
            std::copy_n(coverage + ptrdiff_t(row) * width, width,
                        &_coverage[size_t(y + row) * side + size_t(x)]);
        }
    }
}

const GlyphInfo& FontAtlas::getSolidTexel() {
    if (_solid.page == nullptr) {
        int x = 0;
        int y = 0;
        // Called for its side effect: with no page yet, place starts the first one, and startPage
        // fills in _solid.
        place(1, 1, x, y);
    }
    return _solid;
}

float FontAtlas::getKerning(char32_t left, char32_t right) const {
    FT_Face face = _face->face;
    if (!FT_HAS_KERNING(face)) {
        return 0;
    }
    FT_Vector delta{0, 0};
    FT_Get_Kerning(face, FT_Get_Char_Index(face, FT_ULong(left)), FT_Get_Char_Index(face, FT_ULong(right)),
                   FT_KERNING_DEFAULT, &delta);
    return fromFixed(delta.x);
}

} // namespace engine
