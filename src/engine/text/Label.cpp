/*
 * Lays out a string as textured quads, one per visible letter, and draws them in layers: shadows,
 * outlines, letters, underlines. Setters store their value and call updateContent, which decodes
 * the text, breaks lines, places letters and ends in rebuildColors, where the coloured quads that
 * draw sends are made. A letter handed out by getLetter becomes a child sprite and leaves those
 * lists. Atlas texture coordinates hold for one generation of FontCache, so layout and visit
 * compare generations and lay out again when they differ.
 */
#include "engine/text/Label.h"

#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/text/FontAtlas.h"
#include "engine/text/FontCache.h"
#include "engine/text/LabelLetter.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

struct LabelFactory : Label {};

// Ends each create function. A failed label is deleted at once; a good one is autoreleased, so a
// caller that keeps it has to retain it.
Label* made(Label* label, bool ok) {
    if (!ok) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

// Blanks draw nothing and don't count at the end of a line. The no-break space (0xA0) is among
// them but not in isBreakable, so a line is never wrapped at it.
bool isBlank(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == 0x3000 || c == 0xA0;
}

bool isBreakable(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

// Scales the colour by its final alpha, as the glyph textures are premultiplied. Red 200 with
// alpha 128, a white tint and full opacity gives alpha 128 and red 200 * 128 / 255 = 100.
Color4B premultiplied(const Color4B& color, const Color3B& tint, unsigned opacity) {
    const unsigned a = color.a * opacity / 255;
    return Color4B(uint8_t(color.r * tint.r / 255 * a / 255), uint8_t(color.g * tint.g / 255 * a / 255),
                   uint8_t(color.b * tint.b / 255 * a / 255), uint8_t(a));
}

void paint(Quad& quad, const Color4B& color) {
    quad.bl.color = quad.br.color = quad.tl.color = quad.tr.color = color;
}

Quad moved(const Quad& quad, const Vec2& by) {
    Quad q = quad;
    q.bl.position += by;
    q.br.position += by;
    q.tl.position += by;
    q.tr.position += by;
    return q;
}

} // namespace

Label* Label::create() {
    auto* label = new LabelFactory();
    return made(label, label->init());
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    auto* label = new LabelFactory();
    if (!label->init() || !label->setTTFFont(fontFile, fontSize)) {
        return made(label, false);
    }
    label->_dimensions = dimensions;
    label->_hAlignment = hAlignment;
    label->_vAlignment = vAlignment;
    label->setString(text);
    return made(label, true);
}

Label* Label::createWithCharMap(const std::string& charMapFile, int itemWidth, int itemHeight,
                                int startChar) {
    auto* label = new LabelFactory();
    return made(label, label->init() && label->setCharMap(charMapFile, itemWidth, itemHeight, startChar));
}

// Copies the text, font and style fields directly, not through the setters, so the copy is laid
// out once, at the end. Letter sprites aren't copied, nor are the node's own properties, such as
// position, set here.
Label* Label::clone() const {
    auto* copy = new LabelFactory();
    if (!copy->init()) {
        return made(copy, false);
    }
    copy->_kind = _kind;
    copy->_fontFile = _fontFile;
    copy->_fontSize = _fontSize;
    copy->_charMap = _charMap;
    copy->_itemWidth = _itemWidth;
    copy->_itemHeight = _itemHeight;
    copy->_startChar = _startChar;
    copy->_dimensions = _dimensions;
    copy->_maxLineWidth = _maxLineWidth;
    copy->_hAlignment = _hAlignment;
    copy->_vAlignment = _vAlignment;
    copy->_lineHeight = _lineHeight;
    copy->_lineSpacing = _lineSpacing;
    copy->_kerning = _kerning;
    copy->_textColor = _textColor;
    copy->_outlineSize = _outlineSize;
    copy->_outlineColor = _outlineColor;
    copy->_shadow = _shadow;
    copy->_shadowColor = _shadowColor;
    copy->_shadowOffset = _shadowOffset;
    copy->_shadowBlur = _shadowBlur;
    copy->_bold = _bold;
    copy->_underline = _underline;
    copy->_blend = _blend;
    if (_kind == FontKind::TTF) {
        copy->loadAtlases();
    }
    copy->_text = _text;
    copy->updateContent();
    return made(copy, true);
}

bool Label::init() {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    // The label's colour reaches the letters handed out by getLetter.
    setCascadeColorEnabled(true);
    return true;
}

// The switch to the new font happens even when it can't be loaded: the result is then false and
// the letters have no glyphs, so nothing is drawn.
bool Label::setTTFFont(const std::string& fontFile, float fontSize) {
    _kind = FontKind::TTF;
    _fontFile = fontFile;
    _fontSize = fontSize;
    _charMap.reset();
    const bool ok = loadAtlases();
    updateContent();
    return ok;
}

bool Label::setCharMap(const std::string& charMapFile, int itemWidth, int itemHeight, int startChar) {
    Texture2D* texture = TextureCache::getInstance()->addImage(charMapFile);
    // All checks come before the first change, so a failed call leaves the label with its former
    // font.
    if (texture == nullptr || itemWidth <= 0 || itemHeight <= 0) {
        log("Label: character map \"%s\" can't be used", charMapFile.c_str());
        return false;
    }
    _kind = FontKind::CHAR_MAP;
    _fontFile = charMapFile;
    _charMap = texture;
    _itemWidth = itemWidth;
    _itemHeight = itemHeight;
    _startChar = startChar;
    _atlas.reset();
    _outlineAtlas.reset();
    updateContent();
    return true;
}

void Label::setFontSize(float size) {
    // A character map has a fixed cell size, so the call has no effect on it.
    if (_kind == FontKind::TTF && size != _fontSize) {
        setTTFFont(_fontFile, size);
    }
}

bool Label::loadAtlases() {
    // Stored before layout starts, so a page that grows during layout shows up as a difference
    // from this value.
    _atlasGeneration = FontCache::getGeneration();
    // Design units per atlas pixel: a content scale of 2 gives 0.5.
    _scale = 1.0f / FontCache::getContentScale();
    _atlas = FontCache::getFontAtlas(_fontFile, _fontSize, 0, _bold);
    _outlineAtlas = _outlineSize > 0
                        ? FontCache::getFontAtlas(_fontFile, _fontSize, float(_outlineSize), _bold)
                        : nullptr;
    // Only a blurred shadow needs an atlas of its own. It includes the outline width, so the
    // shadow matches the outlined shape.
    _shadowAtlas =
        _shadow && _shadowBlur > 0
            ? FontCache::getFontAtlas(_fontFile, _fontSize, float(_outlineSize), _bold, float(_shadowBlur))
            : nullptr;
    return _atlas != nullptr;
}

void Label::setString(const std::string& text) {
    if (text == _text) {
        return;
    }
    _text = text;
    updateContent();
}

// A size of 0 leaves that side to the text: no wrapping by width, and a content size that follows
// the lines.
void Label::setDimensions(float width, float height) {
    _dimensions = Size(std::max(0.0f, width), std::max(0.0f, height));
    updateContent();
}

void Label::setMaxLineWidth(float width) {
    _maxLineWidth = std::max(0.0f, width);
    updateContent();
}

void Label::setAlignment(TextHAlignment hAlignment) {
    setAlignment(hAlignment, _vAlignment);
}

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment) {
    _hAlignment = hAlignment;
    _vAlignment = vAlignment;
    updateContent();
}

void Label::setLineHeight(float height) {
    _lineHeight = std::max(0.0f, height);
    updateContent();
}

// The line spacing is included, which is why updateContent takes one spacing off the total height.
// A height set by setLineHeight replaces the font's own but not a character map's.
float Label::getLineHeight() const {
    if (_kind == FontKind::CHAR_MAP) {
        return float(_itemHeight) + _lineSpacing;
    }
    const float natural = _atlas ? _atlas->getLineHeight() * _scale : _fontSize;
    return (_lineHeight > 0 ? _lineHeight : natural) + _lineSpacing;
}

void Label::setLineSpacing(float spacing) {
    _lineSpacing = spacing;
    updateContent();
}

void Label::setAdditionalKerning(float space) {
    _kerning = space;
    updateContent();
}

// Layout doesn't depend on colour, so only colours are refreshed. Letters with a sprite are told
// directly, as rebuildColors skips them.
void Label::setTextColor(const Color4B& color) {
    _textColor = color;
    for (Letter& letter : _letters) {
        if (letter.sprite) {
            letter.sprite->setTextColor(color);
        }
    }
    rebuildColors();
}

void Label::enableOutline(const Color4B& color, int outlineSize) {
    _outlineColor = color;
    // A size of 0 or less changes the colour alone and keeps the present outline width;
    // disableEffect is what removes an outline.
    if (outlineSize > 0 && _kind == FontKind::TTF) {
        _outlineSize = outlineSize;
        loadAtlases();
    }
    updateContent();
}

void Label::enableShadow(const Color4B& color, const Size& offset, int blurRadius) {
    _shadow = true;
    _shadowColor = color;
    _shadowOffset = offset;
    _shadowBlur = std::max(0, blurRadius);
    if (_kind == FontKind::TTF) {
        loadAtlases();
    }
    updateContent();
}

void Label::enableBold() {
    if (!_bold) {
        _bold = true;
        if (_kind == FontKind::TTF) {
            loadAtlases();
        }
        updateContent();
    }
}

void Label::enableUnderline() {
    _underline = true;
    updateContent();
}

void Label::disableEffect() {
    disableEffect(LabelEffect::ALL);
}

void Label::disableEffect(LabelEffect effect) {
    const bool all = effect == LabelEffect::ALL;
    if (all || effect == LabelEffect::OUTLINE) {
        _outlineSize = 0;
    }
    if (all || effect == LabelEffect::SHADOW) {
        _shadow = false;
    }
    if (all || effect == LabelEffect::BOLD) {
        _bold = false;
    }
    if (all || effect == LabelEffect::UNDERLINE) {
        _underline = false;
    }
    // Dropped effects need other atlases: without bold or outline the label goes back to the plain
    // glyphs, which the cache may still hold.
    if (_kind == FontKind::TTF) {
        loadAtlases();
    }
    updateContent();
}

// How far the pen moves past a letter, in design units. A code point without a glyph takes no
// room, not even the additional kerning. For a font this is normally the first request for a
// glyph, so it can rasterise it and grow a page.
float Label::advanceOf(size_t index) const {
    const char32_t code = _letters[index].code;
    if (code == U'\n') {
        return 0;
    }
    if (_kind == FontKind::CHAR_MAP) {
        return float(_itemWidth) + _kerning;
    }
    const GlyphInfo* glyph = _atlas ? _atlas->getGlyph(code) : nullptr;
    return glyph ? glyph->advance * _scale + _kerning : 0.0f;
}

// Lines end at line breaks and, when a width is set, at the last blank that keeps the line within it;
// a word wider than the whole line is cut between letters.
void Label::breakLines(float maxWidth) {
    _lines.clear();
    if (_letters.empty()) {
        return;
    }
    std::vector<float> advances(_letters.size());
    // Measured once up front, since the loop below sums the same advances several times.
    for (size_t i = 0; i < _letters.size(); ++i) {
        advances[i] = advanceOf(i);
    }
    // Trailing blanks are left out, so centred and right-aligned lines line up by their ink and
    // not by an unseen space.
    auto widthOf = [&](size_t begin, size_t end) {
        while (end > begin && isBlank(_letters[end - 1].code)) {
            --end;
        }
        float width = 0;
        for (size_t i = begin; i < end; ++i) {
            width += advances[i];
        }
        return width;
    };
    size_t begin = 0;
    float x = 0;
    size_t lastBlank = SIZE_MAX;
    for (size_t i = 0; i < _letters.size(); ++i) {
        const char32_t code = _letters[i].code;
        if (code == U'\n') {
            _lines.push_back({begin, i, widthOf(begin, i)});
            begin = i + 1;
            x = 0;
            lastBlank = SIZE_MAX;
            continue;
        }
        // Breakable blanks never start a new line but hang past the edge. Requiring i > begin
        // leaves at least one letter on each line, even one wider than the limit, and the 0.01
        // absorbs rounding in the sum.
        if (maxWidth > 0 && !isBreakable(code) && i > begin && x + advances[i] > maxWidth + 0.01f) {
            if (lastBlank != SIZE_MAX && lastBlank >= begin) {
                // With advances of 10 and a limit of 65, "abc defg" overflows at "f". The line
                // becomes "abc" with width 30, and the next begins at "d". The blank itself
                // belongs to neither line, so it is never placed.
                _lines.push_back({begin, lastBlank, widthOf(begin, lastBlank)});
                begin = lastBlank + 1;
            } else {
                _lines.push_back({begin, i, widthOf(begin, i)});
                begin = i;
            }
            x = 0;
            // The letters carried over to the new line have already been passed, so their advances
            // are added again: 20 for "de" in that example.
            for (size_t k = begin; k < i; ++k) {
                x += advances[k];
            }
            lastBlank = SIZE_MAX;
        }
        if (isBreakable(code)) {
            lastBlank = i;
        }
        x += advances[i];
    }
    // The rest of the text is always a line, so text that ends in a line break has an empty last
    // line that counts towards the height.
    _lines.push_back({begin, _letters.size(), widthOf(begin, _letters.size())});
}

Label::Glyph Label::makeGlyph(Texture2D* page, int x, int y, int w, int h, float left, float bottom,
                              float scale) const {
    // Glyph corners on whole atlas pixels, so that a label on the pixel grid samples its texels exactly.
    left = std::round(left / scale) * scale;
    // With scale 0.5 an atlas pixel is half a unit: 3.3 is 6.6 pixels, rounds to 7 and becomes
    // 3.5.
    bottom = std::round(bottom / scale) * scale;
    Glyph glyph;
    glyph.texture = page->getName();
    const float pw = float(page->getPixelsWide());
    const float ph = float(page->getPixelsHigh());
    const float right = left + float(w) * scale;
    const float top = bottom + float(h) * scale;
    const float u0 = float(x) / pw;
    const float u1 = float(x + w) / pw;
    const float v0 = float(y) / ph;
    const float v1 = float(y + h) / ph;
    // Texture rows run downwards while label coordinates run upwards, so the bottom corners take
    // v1, the larger value.
    glyph.quad.bl = {{left, bottom}, Color4B::WHITE, {u0, v1}};
    glyph.quad.br = {{right, bottom}, Color4B::WHITE, {u1, v1}};
    glyph.quad.tl = {{left, top}, Color4B::WHITE, {u0, v0}};
    glyph.quad.tr = {{right, top}, Color4B::WHITE, {u1, v0}};
    return glyph;
}

// Builds the quads of one letter at the pen position. It stays undrawn, and getLetter returns null
// for it, when it is blank, lies outside the character map or has no glyph with ink.
void Label::placeLetter(Letter& letter, float penX, float baseline) {
    letter.drawn = false;
    letter.page = nullptr;
    if (isBlank(letter.code)) {
        return;
    }
    if (_kind == FontKind::CHAR_MAP) {
        const int columns = _charMap->getPixelsWide() / _itemWidth;
        const int rows = _charMap->getPixelsHigh() / _itemHeight;
        const int index = int(letter.code) - _startChar;
        if (columns <= 0 || index < 0 || index >= columns * rows) {
            return;
        }
        // Cells are numbered row by row: with 10 columns, index 23 is column 3 of row 2, counted
        // from 0.
        const int x = (index % columns) * _itemWidth;
        const int y = (index / columns) * _itemHeight;
        letter.fill = makeGlyph(_charMap.get(), x, y, _itemWidth, _itemHeight, penX, baseline, 1.0f);
        letter.page = _charMap.get();
        letter.textureRect = Rect(float(x), float(y), float(_itemWidth), float(_itemHeight));
    } else {
        const GlyphInfo* glyph = _atlas ? _atlas->getGlyph(letter.code) : nullptr;
        if (glyph == nullptr || glyph->page == nullptr) {
            return;
        }
        // The atlas gives the top edge above the baseline and makeGlyph wants the bottom: top 10
        // and height 13 put it 3 pixels below the baseline.
        letter.fill = makeGlyph(glyph->page, glyph->x, glyph->y, glyph->width, glyph->height,
                                penX + glyph->left * _scale,
                                baseline + (glyph->top - float(glyph->height)) * _scale, _scale);
        letter.page = glyph->page;
        letter.textureRect =
            Rect(float(glyph->x), float(glyph->y), float(glyph->width), float(glyph->height));
        const GlyphInfo* outline = _outlineAtlas ? _outlineAtlas->getGlyph(letter.code) : nullptr;
        letter.outline = Glyph{};
        letter.shadow = Glyph{};
        const GlyphInfo* soft = _shadowAtlas ? _shadowAtlas->getGlyph(letter.code) : nullptr;
        if (soft != nullptr && soft->page != nullptr) {
            // Shadow and outline glyphs use the same pen and baseline as the letter. Their own
            // left and top already include the extra margin, so they surround it evenly.
            letter.shadow =
                makeGlyph(soft->page, soft->x, soft->y, soft->width, soft->height, penX + soft->left * _scale,
                          baseline + (soft->top - float(soft->height)) * _scale, _scale);
        }
        if (outline != nullptr && outline->page != nullptr) {
            letter.outline = makeGlyph(outline->page, outline->x, outline->y, outline->width, outline->height,
                                       penX + outline->left * _scale,
                                       baseline + (outline->top - float(outline->height)) * _scale, _scale);
        }
    }
    letter.drawn = true;
    const Quad& q = letter.fill.quad;
    letter.centre = Vec2((q.bl.position.x + q.tr.position.x) / 2, (q.bl.position.y + q.tr.position.y) / 2);
}

// Rebuilds the whole layout from the text and the current settings. Letter sprites pass from the
// old letters to the new by index, so a sprite a caller got from getLetter shows whatever letter
// now stands at its place.
void Label::updateContent() {
    if (_kind == FontKind::TTF && _atlasGeneration != FontCache::getGeneration()) {
        loadAtlases();
    }
    _codes = utf8ToUtf32(_text);
    std::vector<Letter> previous = std::move(_letters);
    _letters.assign(_codes.size(), Letter{});
    for (size_t i = 0; i < _codes.size(); ++i) {
        _letters[i].code = _codes[i];
        if (i < previous.size()) {
            _letters[i].sprite = std::move(previous[i].sprite);
        }
    }
    for (size_t i = _codes.size(); i < previous.size(); ++i) {
        if (previous[i].sprite) {
            // Shorter text leaves sprites without a letter, and they would go on being drawn as
            // children.
            removeChild(previous[i].sprite.get());
        }
    }

    // The outline reaches beyond the letters on both sides, so the padding is taken from the wrap
    // width: 100 with an outline of 3 leaves 94.
    const float pad = _kind == FontKind::TTF ? float(_outlineSize) : 0.0f;
    float wrap = _dimensions.width > 0 ? _dimensions.width - 2 * pad : 0.0f;
    if (_maxLineWidth > 0) {
        // When both widths are set the narrower one decides.
        wrap = wrap > 0 ? std::min(wrap, _maxLineWidth) : _maxLineWidth;
    }
    // Has to come before the sizes below, which depend on the number of lines and their widths.
    breakLines(wrap);

    const float lineHeight = getLineHeight();
    const float ascender = _kind == FontKind::CHAR_MAP
                               ? float(_itemHeight)
                               : (_atlas ? _atlas->getAscender() * _scale : _fontSize);
    // Spacing lies between lines only. Three lines of 24, of which 4 is spacing, take 72 - 4 = 68.
    const float textHeight = float(_lines.size()) * lineHeight - (_lines.empty() ? 0 : _lineSpacing);
    float widest = 0;
    for (const Line& line : _lines) {
        widest = std::max(widest, line.width);
    }
    const float width = _dimensions.width > 0 ? _dimensions.width : widest + 2 * pad;
    const float height = _dimensions.height > 0 ? _dimensions.height : textHeight + 2 * pad;
    float top = height - pad;
    if (_vAlignment == TextVAlignment::CENTER) {
        // The top edge of the text block, measured from the label's bottom: height 100 with 40 of
        // text gives 70, leaving 30 above and below.
        top = (height + textHeight) / 2;
    } else if (_vAlignment == TextVAlignment::BOTTOM) {
        top = textHeight + pad;
    }

    _underlines.clear();
    for (size_t k = 0; k < _lines.size(); ++k) {
        const Line& line = _lines[k];
        float x = pad;
        if (_hAlignment == TextHAlignment::CENTER) {
            x = (width - line.width) / 2;
        } else if (_hAlignment == TextHAlignment::RIGHT) {
            x = width - line.width - pad;
        }
        // Baselines go down from the top of the block; a character map's ascender is its cell
        // height, so its cells hang from the top.
        const float baseline = top - ascender - float(k) * lineHeight;
        float pen = x;
        for (size_t i = line.begin; i < line.end; ++i) {
            placeLetter(_letters[i], pen, baseline);
            pen += advanceOf(i);
        }
        if (_underline && _atlas && line.width > 0) {
            const GlyphInfo& solid = _atlas->getSolidTexel();
            const float thickness = _atlas->getUnderlineThickness() * _scale;
            const float y = baseline + _atlas->getUnderlinePosition() * _scale - thickness / 2;
            Glyph bar = makeGlyph(solid.page, solid.x, solid.y, solid.width, solid.height, x, y, 1.0f);
            // makeGlyph supplies the texture coordinates of the solid texels; the right and top
            // edges are then stretched to the line's width and the bar's thickness.
            bar.quad.br.position.x = bar.quad.tr.position.x = x + line.width;
            bar.quad.tl.position.y = bar.quad.tr.position.y = y + thickness;
            _underlines.push_back(bar);
        }
    }
    Node::setContentSize(Size(width, height));

    for (Letter& letter : _letters) {
        if (letter.sprite) {
            if (letter.drawn) {
                // Waits until all letters are placed, as it reads the letter's centre and quads. A
                // sprite whose letter no longer draws is taken out instead.
                updateLetterSprite(letter);
            } else {
                removeChild(letter.sprite.get());
                letter.sprite.reset();
            }
        }
    }
    rebuildColors();
    // New glyphs may have grown a page of an atlas, which moves the texture coordinates of all its glyphs.
    if (_kind == FontKind::TTF && _atlasGeneration != FontCache::getGeneration()) {
        // Quads made before the growth use fractions of the old side. The second pass finds the
        // glyphs already stored in the atlases, so it normally grows nothing and the recursion
        // ends.
        updateContent();
    }
}

void Label::updateLetterSprite(Letter& letter) {
    LabelLetter& sprite = *letter.sprite;
    const float scale = _kind == FontKind::CHAR_MAP ? 1.0f : _scale;
    sprite.setTexture(letter.page);
    sprite.setTextureRect(letter.textureRect);
    sprite.setContentSize(letter.textureRect.size * scale);
    sprite.setPosition(letter.centre);
    sprite.setTextColor(_textColor);
    // Layers are given relative to the letter's bottom left corner, while the quads are in label
    // coordinates, so this corner is subtracted from each.
    const Vec2 origin = letter.fill.quad.bl.position;
    std::vector<LabelLetter::Layer> layers;
    const bool hasOutline = letter.outline.texture != 0;
    // The shadow goes in before the outline, the same order in which draw sends them for the other
    // letters.
    if (_shadow) {
        const Glyph& source = shadowOf(letter);
        layers.push_back({source.texture,
                          moved(source.quad, Vec2(_shadowOffset.width, _shadowOffset.height) - origin),
                          _shadowColor});
    }
    if (hasOutline) {
        layers.push_back(
            {letter.outline.texture, moved(letter.outline.quad, Vec2::ZERO - origin), _outlineColor});
    }
    sprite.setLayers(std::move(layers));
}

// A soft shadow has glyphs of its own; a hard one is the outline (or the letter) in the shadow colour.
const Label::Glyph& Label::shadowOf(const Letter& letter) const {
    if (letter.shadow.texture != 0) {
        return letter.shadow;
    }
    return letter.outline.texture != 0 ? letter.outline : letter.fill;
}

// The index counts code points, blanks and line breaks included. The sprite is made on the first
// request and the same one is returned afterwards.
Sprite* Label::getLetter(int index) {
    if (index < 0 || size_t(index) >= _letters.size()) {
        return nullptr;
    }
    Letter& letter = _letters[size_t(index)];
    if (!letter.drawn) {
        return nullptr;
    }
    if (!letter.sprite) {
        letter.sprite = LabelLetter::create();
        addChild(letter.sprite.get());
        updateLetterSprite(letter);
        // Drops the letter from the batched quads; otherwise it would be drawn twice, by the label
        // and by its sprite.
        rebuildColors();
    }
    return letter.sprite.get();
}

void Label::updateColor() {
    rebuildColors();
}

// Makes the coloured quads from the placed letters without a new layout, so a change of colour or
// opacity stays cheap. The node's colour tints letters and underlines; outlines and shadows keep
// their own colour and follow only the opacity.
void Label::rebuildColors() {
    const Color4B fill = premultiplied(_textColor, getDisplayedColor(), getDisplayedOpacity());
    const Color4B outline = premultiplied(_outlineColor, Color3B::WHITE, getDisplayedOpacity());
    const Color4B shadow = premultiplied(_shadowColor, Color3B::WHITE, getDisplayedOpacity());
    _shadowGlyphs.clear();
    _outlineGlyphs.clear();
    _fillGlyphs.clear();
    for (const Letter& letter : _letters) {
        if (!letter.drawn || letter.sprite) {
            continue;
        }
        const bool hasOutline = letter.outline.texture != 0;
        if (_shadow) {
            // Works on a copy, so the shadow offset and colour don't alter the letter's stored
            // quad.
            Glyph g = shadowOf(letter);
            g.quad = moved(g.quad, Vec2(_shadowOffset.width, _shadowOffset.height));
            paint(g.quad, shadow);
            _shadowGlyphs.push_back(g);
        }
        if (hasOutline) {
            Glyph g = letter.outline;
            paint(g.quad, outline);
            _outlineGlyphs.push_back(g);
        }
        Glyph g = letter.fill;
        paint(g.quad, fill);
        _fillGlyphs.push_back(g);
    }
    for (Glyph& bar : _underlines) {
        paint(bar.quad, fill);
    }
}

void Label::emit(Renderer& renderer, const Mat4& transform, const std::vector<Glyph>& glyphs) const {
    // Consecutive glyphs on one page go in one call.
    std::vector<Quad> run;
    uint32_t texture = 0;
    auto send = [&] {
        if (run.empty()) {
            return;
        }
        // The batch only borrows the run and the transform, and the run is cleared right after the
        // call, so drawQuads has to be done with the quads when it returns.
        QuadBatch batch;
        batch.texture = texture;
        batch.blend = _blend;
        batch.transform = &transform;
        batch.quads = run.data();
        batch.count = run.size();
        renderer.drawQuads(batch);
        run.clear();
    };
    for (const Glyph& g : glyphs) {
        // At the first glyph the run is still empty, so send does nothing and only the texture is
        // taken over.
        if (g.texture != texture) {
            send();
            texture = g.texture;
        }
        run.push_back(g.quad);
    }
    // The last run has no change of texture after it and must be sent here.
    send();
}

void Label::visit(Renderer& renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    // A new drawable scale (the window was resized) means glyphs of another size.
    if (_kind == FontKind::TTF && _atlasGeneration != FontCache::getGeneration()) {
        // Comes before Node::visit, so that both the label's quads and the letter sprites among
        // its children are current when drawn.
        updateContent();
    }
    Node::visit(renderer, parentTransform, parentFlags);
}

void Label::draw(Renderer& renderer, const Mat4& transform, uint32_t flags) {
    // An unscaled, unturned label moves to the nearest whole pixel to stay sharp.
    Mat4 placed = transform;
    // One atlas pixel in design units; 0 turns the snapping off for character maps.
    const float pixel = _kind == FontKind::TTF ? _scale : 0.0f;
    if (pixel > 0 && transform.m[0] == 1 && transform.m[5] == 1 && transform.m[1] == 0 &&
        transform.m[4] == 0) {
        // Elements 12 and 13 hold the translation. With a pixel of 0.5, x 10.3 moves to 10.5.
        placed.m[12] = std::round(transform.m[12] / pixel) * pixel;
        placed.m[13] = std::round(transform.m[13] / pixel) * pixel;
    }
    // Each layer is sent for the whole label before the next, so no letter's shadow or outline
    // covers a neighbouring letter.
    emit(renderer, placed, _shadowGlyphs);
    emit(renderer, placed, _outlineGlyphs);
    emit(renderer, placed, _fillGlyphs);
    emit(renderer, placed, _underlines);
}

} // namespace engine
