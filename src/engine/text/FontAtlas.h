#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// Where one rasterised glyph lies in an atlas page and how it sits on the baseline. All metrics are in
// pixels of the atlas's size; the label divides by the content scale to get design units.
struct GlyphInfo {
    Texture2D* page = nullptr; // null for glyphs without ink (spaces)
    int x = 0;                 // bitmap rectangle in the page, from its top left
    int y = 0;
    int width = 0;
    int height = 0;
    float left = 0;    // bitmap's left edge from the pen position
    float top = 0;     // bitmap's top edge above the baseline
    float advance = 0; // pen movement to the next glyph
};

// FontAtlas rasterises the glyphs of one TrueType face at one pixel size, with an optional outline
// width and synthetic bold, into shared texture pages, on first use of each glyph. Pages grow with the
// glyphs they hold, so a face used for a short title keeps a small one. Pages hold white
// coverage (premultiplied), so a glyph is coloured by its vertex colour. An outline atlas holds each
// glyph grown by the outline width, drawn beneath the plain glyphs of an atlas of the same size; a blurred
// atlas holds softened glyphs for shadows.
class FontAtlas : public Ref {
public:
    // Null when the font file can't be read as a font; the log names the file.
    // blurPixels > 0 softens every glyph by that radius, for soft shadows.
    static FontAtlas* create(const std::string& fontPath, float pixelSize, float outlinePixels, bool bold,
                             int blurPixels = 0);
    ~FontAtlas() override;

    // The glyph of a code point; null when the face has no glyph for it.
    const GlyphInfo* getGlyph(char32_t codePoint);
    float getPixelSize() const { return _pixelSize; }
    float getAscender() const { return _ascender; }
    float getDescender() const { return _descender; } // negative: below the baseline
    float getLineHeight() const { return _lineHeight; }
    float getUnderlinePosition() const { return _underlinePosition; } // negative: below the baseline
    float getUnderlineThickness() const { return _underlineThickness; }
    float getOutlinePixels() const { return _outline; }
    // Horizontal kerning between two code points, in pixels (0 where the face has none).
    float getKerning(char32_t left, char32_t right) const;
    // A 1x1 fully covered texel of the first page (for underlines), as page and position.
    const GlyphInfo& getSolidTexel();

private:
    struct Face;
    FontAtlas() = default;
    bool init(const std::string& fontPath, float pixelSize, float outlinePixels, bool bold, int blurPixels);
    bool place(int width, int height, int& x, int& y);
    int firstPageSide() const;
    void startPage();
    void growPage();
    void writeCoverage(int x, int y, int width, int height, const uint8_t* coverage);
    GlyphInfo rasterise(char32_t codePoint, bool& found);

    std::unique_ptr<Face> _face;
    float _pixelSize = 0;
    float _outline = 0;
    bool _bold = false;
    int _blur = 0;
    float _ascender = 0;
    float _descender = 0;
    float _lineHeight = 0;
    float _underlinePosition = 0;
    float _underlineThickness = 1;
    std::unordered_map<char32_t, GlyphInfo> _glyphs;
    std::unordered_map<char32_t, bool> _missing;
    std::vector<RefPtr<Texture2D>> _pages;
    // The coverage of the last page while it may still grow.
    std::vector<uint8_t> _coverage;
    // The side that pages grow to.
    int _pageSize = 256;
    int _shelfX = 0;
    int _shelfY = 0;
    int _shelfHeight = 0;
    GlyphInfo _solid;
};

} // namespace engine
