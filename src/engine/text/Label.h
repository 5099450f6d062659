#pragma once

#include "engine/base/Color4B.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace engine {

class FontAtlas;
class Sprite;
class LabelLetter;

enum class TextHAlignment { LEFT = 0, CENTER = 1, RIGHT = 2 };
enum class TextVAlignment { TOP = 0, CENTER = 1, BOTTOM = 2 };
enum class LabelEffect { NORMAL = 0, OUTLINE = 1, SHADOW = 2, BOLD = 3, UNDERLINE = 4, ALL = 5 };

// Label draws a line or block of text: TrueType text (Latin and Hangul alike) or digits cut from a
// character map picture. It wraps at spaces within its width (inside a word only when the word alone is
// too wide), aligns horizontally and vertically within its dimensions, and can add an outline, a shadow
// (soft when given a blur radius), synthetic bold and an underline. Its content size is correct as soon as a
// setter returns, shown or not. Glyphs are rasterised at the window's drawable scale and laid out in design
// units, so text stays sharp at any window size. getLetter hands out one letter as a sprite of its own.
class Label : public Node {
public:
    static Label* create();
    // Null when the font can't be read (the log names it).
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size::ZERO,
                                TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);
    // Characters startChar, startChar + 1, ... are cells of itemWidth x itemHeight texels, left to right
    // and top to bottom. Null when the picture can't be read.
    static Label* createWithCharMap(const std::string& charMapFile, int itemWidth, int itemHeight,
                                    int startChar);

    bool init() override;
    bool setTTFFont(const std::string& fontFile, float fontSize);
    bool setCharMap(const std::string& charMapFile, int itemWidth, int itemHeight, int startChar);
    const std::string& getFontFile() const { return _fontFile; }
    float getFontSize() const { return _fontSize; }
    void setFontSize(float size);

    void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    // Letters in the text (code points; bytes of a cut character are not counted).
    int getStringLength() const { return int(_letters.size()); }
    int getStringNumLines() const { return int(_lines.size()); }

    // Width 0 sizes the label to its text; a width wraps lines; a height 0 follows the text.
    void setDimensions(float width, float height);
    const Size& getDimensions() const { return _dimensions; }
    void setWidth(float width) { setDimensions(width, _dimensions.height); }
    void setHeight(float height) { setDimensions(_dimensions.width, height); }
    // Wraps lines at this width without fixing the label's width (0: no wrapping).
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return _maxLineWidth; }
    void setAlignment(TextHAlignment hAlignment);
    void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
    void setHorizontalAlignment(TextHAlignment alignment) { setAlignment(alignment, _vAlignment); }
    void setVerticalAlignment(TextVAlignment alignment) { setAlignment(_hAlignment, alignment); }
    TextHAlignment getHorizontalAlignment() const { return _hAlignment; }
    TextVAlignment getVerticalAlignment() const { return _vAlignment; }
    // Distance between baselines in design units (the font's own by default).
    void setLineHeight(float height);
    float getLineHeight() const;
    void setLineSpacing(float spacing);
    void setAdditionalKerning(float space);

    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return _textColor; }
    void enableOutline(const Color4B& color, int outlineSize);
    void enableShadow(const Color4B& color = Color4B(0, 0, 0, 128), const Size& offset = Size(2, -2),
                      int blurRadius = 0);
    void enableBold();
    void enableUnderline();
    void disableEffect();
    void disableEffect(LabelEffect effect);
    bool isOutlineEnabled() const { return _outlineSize > 0; }
    bool isShadowEnabled() const { return _shadow; }

    // The letter at a code-point index as a sprite child of the label, made on first request; null for
    // blanks, line breaks, characters the font lacks and indexes outside the text.
    Sprite* getLetter(int index);

    // A new label with the same font, text, layout, colours and effects (not the node's place, nor
    // letters handed out by getLetter, which a copy makes afresh when asked).
    Label* clone() const;

    void setBlendFunc(const BlendFunc& blend) { _blend = blend; }
    void draw(Renderer& renderer, const Mat4& transform, uint32_t flags) override;
    void visit(Renderer& renderer, const Mat4& parentTransform, uint32_t parentFlags) override;

protected:
    Label() = default;
    void updateColor() override;

private:
    struct Glyph {
        uint32_t texture = 0;
        Quad quad; // in label space
    };
    struct Letter {
        char32_t code = 0;
        bool drawn = false; // has ink
        Glyph fill;
        Glyph outline;
        Glyph shadow;     // soft shadow glyph; empty when the shadow reuses the outline or fill
        Rect textureRect; // fill glyph in texels
        Texture2D* page = nullptr;
        Vec2 centre;
        RefPtr<LabelLetter> sprite;
    };
    struct Line {
        size_t begin = 0;
        size_t end = 0;
        float width = 0;
    };

    void updateContent();
    bool loadAtlases();
    float advanceOf(size_t index) const;
    void breakLines(float maxWidth);
    void placeGlyphs();
    void placeLetter(Letter& letter, float penX, float baseline);
    void placeUnderlines(float top);
    void updateLetterSprite(Letter& letter);
    void rebuildColors();
    const Glyph& shadowOf(const Letter& letter) const;
    void emit(Renderer& renderer, const Mat4& transform, const std::vector<Glyph>& glyphs) const;
    Glyph makeGlyph(Texture2D* page, int x, int y, int w, int h, float left, float bottom, float scale) const;

    enum class FontKind { NONE, TTF, CHAR_MAP };

    std::string _text;
    std::u32string _codes;
    std::vector<Letter> _letters;
    std::vector<Line> _lines;
    std::vector<Glyph> _shadowGlyphs;
    std::vector<Glyph> _outlineGlyphs;
    std::vector<Glyph> _fillGlyphs;
    std::vector<Glyph> _underlines;

    FontKind _kind = FontKind::NONE;
    std::string _fontFile;
    float _fontSize = 12;
    RefPtr<FontAtlas> _atlas;
    RefPtr<FontAtlas> _outlineAtlas;
    RefPtr<FontAtlas> _shadowAtlas;
    unsigned _atlasGeneration = 0;
    float _scale = 1; // design units per atlas pixel
    RefPtr<Texture2D> _charMap;
    int _itemWidth = 0;
    int _itemHeight = 0;
    int _startChar = 0;

    Size _dimensions;
    float _maxLineWidth = 0;
    TextHAlignment _hAlignment = TextHAlignment::LEFT;
    TextVAlignment _vAlignment = TextVAlignment::TOP;
    float _lineHeight = 0; // 0: the font's
    float _lineSpacing = 0;
    float _kerning = 0;

    Color4B _textColor = Color4B::WHITE;
    int _outlineSize = 0;
    Color4B _outlineColor = Color4B::BLACK;
    bool _shadow = false;
    Color4B _shadowColor;
    Size _shadowOffset;
    int _shadowBlur = 0;
    bool _bold = false;
    bool _underline = false;
    BlendFunc _blend = BlendFunc::ALPHA_PREMULTIPLIED;
};

} // namespace engine
