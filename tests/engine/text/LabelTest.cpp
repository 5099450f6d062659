/*
 * Checks the text label through its measured sizes, line counts and letters, and through the
 * pixels of drawn frames. Many pixel tests draw into a small view and count the pixels of a
 * rectangle that pass a colour predicate, which leaves room for smooth glyph edges. Others compare
 * two whole frames, where an operation must not change the picture. The content scale, the log
 * sink and the texture cache are shared by the whole process, so a test that touches one of them
 * resets it for the tests that follow.
 */
#include "engine/text/Label.h"

#include "engine/base/Log.h"

#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/support/GLTestView.h"
#include "engine/support/TempDir.h"
#include "engine/text/FontCache.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;
using enginetest::GLTestView;

namespace {

const std::string FONT = std::string(ORVIK_RES_DIR) + "/fonts/NanumSquareRoundEB.ttf";

// A failed load is reported with the font's path but does not end the test: null is returned, and
// callers that check it with ASSERT_NE stop there.
Label* label(const std::string& text, float size = 32) {
    Label* l = Label::createWithTTF(text, FONT, size);
    EXPECT_NE(l, nullptr) << "font " << FONT;
    return l;
}

// Pixels of the frame within a design rectangle that match.
int count(const Image& image, const Rect& area, const std::function<bool(uint32_t)>& match) {
    int n = 0;
    // Edges are cut to whole pixels and the upper edge is left out: a range from 10.7 to 20.3
    // covers 10 to 19. An empty rectangle counts 0.
    for (int y = int(area.getMinY()); y < int(area.getMaxY()); ++y) {
        for (int x = int(area.getMinX()); x < int(area.getMaxX()); ++x) {
            n += match(GLTestView::at(image, x, y)) ? 1 : 0;
        }
    }
    return n;
}

// Pixels are packed as 0xRRGGBBAA. The shift drops the alpha byte, so opaque black, 0x000000FF, is
// not lit.
bool lit(uint32_t pixel) {
    return (pixel >> 8) != 0; // any colour on the black background
}
// The limits leave room for blended edges: 0xC02020FF still counts as red, while the half-dark
// 0x800000FF counts neither here nor as white.
bool reddish(uint32_t pixel) {
    return (pixel >> 24) > 150 && ((pixel >> 16) & 255) < 80 && ((pixel >> 8) & 255) < 80;
}
bool whitish(uint32_t pixel) {
    return (pixel >> 24) > 200 && ((pixel >> 16) & 255) > 200 && ((pixel >> 8) & 255) > 200;
}

} // namespace

TEST(Label, DrawsHangulAndLatinInsideItsBox) {
    GLTestView gl(256, 64);
    REQUIRE_GL(gl);
    Label* text = label("한글 Orvik");
    ASSERT_NE(text, nullptr);
    text->setPosition(128, 32);
    const Image image = gl.draw(text);
    const Rect box = text->getBoundingBox();
    EXPECT_GT(box.size.width, 100);
    EXPECT_LT(box.size.width, 256);
    EXPECT_GT(box.size.height, 25);
    EXPECT_LT(box.size.height, 64);
    // Each half of the text has ink: the Hangul syllables on the left, the Latin word on the right.
    const float firstWord = text->getLetter(1)->getBoundingBox().getMaxX(); // in the label's own space
    // Letter 1 is the second Hangul syllable, so its right edge ends the first word; adding the
    // box's left edge turns it into a frame position. The 10 units added below step over the
    // blank.
    const float mid = box.getMinX() + firstWord;
    EXPECT_GT(count(image, Rect(box.getMinX(), box.getMinY(), firstWord, box.size.height), lit), 150);
    EXPECT_GT(count(image, Rect(mid + 10, box.getMinY(), box.getMaxX() - mid - 10, box.size.height), lit),
              150);
    // Nothing leaks out of the box.
    EXPECT_EQ(count(image, Rect(0, 0, box.getMinX() - 1, 64), lit), 0);
    // As on the left, one unit beside the box is left out, so that a smooth edge touching the
    // border does not count as a leak.
    EXPECT_EQ(count(image, Rect(box.getMaxX() + 1, 0, 256 - box.getMaxX() - 1, 64), lit), 0);
}

// Each size is read straight after the setter with no frame drawn between, so the layout must be
// brought up to date on request and not by drawing.
TEST(Label, SizeIsRightAtOnceAlsoWhileHidden) {
    Label* text = label("A");
    ASSERT_NE(text, nullptr);
    text->setVisible(false);
    const float one = text->getContentSize().width;
    ASSERT_GT(one, 0);
    text->setString("AAAA");
    // Four letters measure four times one letter, so the width is a plain sum with no fixed margin
    // added to the line.
    EXPECT_NEAR(text->getContentSize().width, 4 * one, 0.01f);
    const float lineHeight = text->getContentSize().height;
    text->setString("A\nA");
    EXPECT_NEAR(text->getContentSize().height, 2 * lineHeight, 0.5f);
    text->setString("");
    EXPECT_EQ(text->getContentSize().width, 0);
    // Dimensions that are set win over the text: even the empty string then measures 200 x 80.
    text->setDimensions(200, 80);
    EXPECT_EQ(text->getContentSize(), Size(200, 80));
}

TEST(Label, WrapsAtBlanksAndCutsWordsWiderThanTheLine) {
    Label* text = label("one two three four five", 24);
    ASSERT_NE(text, nullptr);
    text->setDimensions(120, 0);
    EXPECT_GT(text->getStringNumLines(), 1);
    // The content width is the width that was set, not that of the longest line.
    EXPECT_EQ(text->getContentSize().width, 120);
    // Every letter stays within the width; the second word starts a line where the first did.
    for (int i = 0; i < text->getStringLength(); ++i) {
        // Blanks have no letter and give null, so they are passed over.
        if (Sprite* letter = text->getLetter(i)) {
            EXPECT_LE(letter->getBoundingBox().getMaxX(), 120.5f) << i;
        }
    }
    // There is no blank to break at here, so the word itself has to be cut to fit 100 units.
    Label* word = label("abcdefghijklmnopqrstuvwxyz", 24);
    word->setDimensions(100, 0);
    EXPECT_GE(word->getStringNumLines(), 3);
    Label* hangul = label("가나다라마바사 아자차카타파하", 24);
    hangul->setMaxLineWidth(200);
    EXPECT_EQ(hangul->getStringNumLines(), 2); // broken at the blank, not inside the word
    // The first word has 7 syllables, so the blank has index 7 and letter 8 opens the second line.
    // Since y grows upwards, the lower line has the smaller y.
    EXPECT_LT(hangul->getLetter(8)->getPositionY(), hangul->getLetter(0)->getPositionY());
}

TEST(Label, AlignsWithinItsDimensions) {
    struct Case {
        TextHAlignment h;
        TextVAlignment v;
        float minX, maxX, minY, maxY; // where the first letter's centre falls
    };
    // The box is 300 x 100 with y growing upwards. A centred letter lies within 20 units of (150,
    // 50), and one at an edge lies within 40 units of that edge, so TOP means 60 to 100 and BOTTOM
    // means 0 to 40.
    const Case cases[] = {
        {TextHAlignment::LEFT, TextVAlignment::TOP, 0, 40, 60, 100},
        {TextHAlignment::CENTER, TextVAlignment::CENTER, 130, 170, 30, 70},
        {TextHAlignment::RIGHT, TextVAlignment::BOTTOM, 260, 300, 0, 40},
    };
    for (const Case& c : cases) {
        Label* text = Label::createWithTTF("I", FONT, 24, Size(300, 100), c.h, c.v);
        ASSERT_NE(text, nullptr);
        const Vec2 at = text->getLetter(0)->getPosition();
        EXPECT_GE(at.x, c.minX) << int(c.h);
        EXPECT_LE(at.x, c.maxX) << int(c.h);
        EXPECT_GE(at.y, c.minY) << int(c.v);
        EXPECT_LE(at.y, c.maxY) << int(c.v);
    }
}

// Broken bytes are dropped and the rest is laid out as usual. The first case ends in two bytes of
// a three-byte syllable, which leaves just A and B, so the length is 2 and the size that of "AB".
TEST(Label, SurvivesTextCutInTheMiddleOfACharacter) {
    Label* whole = label("AB");
    // Literals are split where a hex escape would run into the next letter.
    // NOLINTBEGIN(bugprone-suspicious-missing-comma)
    const std::string cases[] = {"AB\xED\x95",
                                 "A\xFF"
                                 "B",
                                 "\x80"
                                 "AB",
                                 "A\xC0\xAF"
                                 "B",
                                 "AB\xF0\x9F"};
    // NOLINTEND(bugprone-suspicious-missing-comma)
    for (const std::string& text : cases) {
        Label* cut = label(text);
        ASSERT_NE(cut, nullptr);
        EXPECT_EQ(cut->getStringLength(), 2);
        EXPECT_EQ(cut->getContentSize(), whole->getContentSize());
    }
}

TEST(Label, LettersTakeTheirOwnColourAndOpacity) {
    GLTestView gl(128, 64);
    REQUIRE_GL(gl);
    Label* text = label("H H");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getLetter(1), nullptr); // a blank has no letter
    EXPECT_EQ(text->getLetter(3), nullptr);
    EXPECT_EQ(text->getLetter(-1), nullptr);
    // A position off the pixel grid makes the comparison below stricter: a letter placed with
    // other rounding once it is handed out would show in the edge pixels.
    text->setPosition(64.3f, 32.6f);
    // Handing a letter out changes nothing on screen until the letter is changed.
    const Image untouched = gl.draw(text);
    text->getLetter(0);
    EXPECT_EQ(gl.draw(text).getData(), untouched.getData());
    text->getLetter(2)->setColor(Color3B(255, 0, 0));
    Image image = gl.draw(text);
    const Rect box = text->getBoundingBox();
    // The blank sits in the middle of "H H", so the box's centre separates the ink of the first
    // letter from that of the second.
    const float half = box.getMidX();
    EXPECT_GT(
        count(image, Rect(box.getMinX(), box.getMinY(), half - box.getMinX(), box.size.height), whitish), 50);
    EXPECT_EQ(
        count(image, Rect(box.getMinX(), box.getMinY(), half - box.getMinX(), box.size.height), reddish), 0);
    EXPECT_GT(count(image, Rect(half, box.getMinY(), box.getMaxX() - half, box.size.height), reddish), 50);
    EXPECT_EQ(count(image, Rect(half, box.getMinY(), box.getMaxX() - half, box.size.height), whitish), 0);

    text->getLetter(2)->setOpacity(0);
    image = gl.draw(text);
    EXPECT_EQ(count(image, Rect(half, box.getMinY(), box.getMaxX() - half, box.size.height), lit), 0);
    // A new text of the same length keeps the handed-out letter in its new place.
    text->setString("I I");
    EXPECT_EQ(text->getLetter(2)->getOpacity(), 0);
}

TEST(Label, OutlineAndShadowSurroundTheText) {
    GLTestView gl(128, 64);
    REQUIRE_GL(gl);
    Label* plain = label("O");
    Label* outlined = label("O");
    outlined->enableOutline(Color4B(255, 0, 0, 255), 3);
    // An outline of 3 adds 3 units on the left and 3 on the right, 6 in all.
    EXPECT_NEAR(outlined->getContentSize().width, plain->getContentSize().width + 6, 0.01f);
    // The text colour must leave the outline alone, so that a white letter with a red rim can be
    // told apart below.
    outlined->setTextColor(Color4B(255, 255, 255, 255));
    outlined->setPosition(40, 32);
    outlined->enableShadow(Color4B(0, 0, 255, 255), Size(30, 0));
    const Image image = gl.draw(outlined);
    const Rect box = outlined->getBoundingBox();
    EXPECT_GT(count(image, box, reddish), 30);
    EXPECT_GT(count(image, box, whitish), 30);
    // The shadow falls 30 units to the right, beside the letter.
    const auto blue = [](uint32_t p) { return ((p >> 8) & 255) > 200 && (p >> 24) < 60; };
    // The strip starts where the box ends, so blue found there is shadow that the letter does not
    // cover.
    EXPECT_GT(count(image, Rect(box.getMaxX(), box.getMinY(), 30, box.size.height), blue), 30);
}

TEST(Label, UnderlineAndBoldAddInk) {
    GLTestView gl(128, 64);
    REQUIRE_GL(gl);
    Label* text = label("ii");
    text->setPosition(64, 32);
    // The effects pile up on one label, so each count is compared with the one before: plain, then
    // bold, then bold with an underline.
    const int plain = count(gl.draw(text), text->getBoundingBox(), lit);
    text->enableBold();
    const int bold = count(gl.draw(text), text->getBoundingBox(), lit);
    text->enableUnderline();
    const int underlined = count(gl.draw(text), text->getBoundingBox(), lit);
    EXPECT_GT(bold, plain);
    // The underline must add nearly a full row of pixels, about one for each unit of width; the 4
    // leaves room at its ends.
    EXPECT_GT(underlined, bold + int(text->getContentSize().width) - 4);
}

TEST(Label, CharMapDigitsComeFromTheirCells) {
    GLTestView gl(64, 32);
    REQUIRE_GL(gl);
    enginetest::TempDir dir;
    const std::string digits = enginetest::writePicture(
        dir.path() + "digits.png", 30, 10, enginetest::blocks({{0xFF0000FF, 0x00FF00FF, 0x0000FFFF}}, 10));
    // The picture is a strip of three 10 x 10 cells counted from '0': 0 is red, 1 green and 2
    // blue.
    Label* number = Label::createWithCharMap(digits, 10, 10, '0');
    ASSERT_NE(number, nullptr);
    number->setString("2108");
    // The 8 has no cell but still takes up its place, so four characters are 40 units wide and the
    // last one shows the background.
    EXPECT_EQ(number->getContentSize(), Size(40, 10));
    EXPECT_EQ(number->getLetter(3), nullptr); // no cell for 8
    number->setAnchorPoint(Vec2::ZERO);
    const Image image = gl.draw(number);
    EXPECT_EQ(GLTestView::at(image, 5, 5), 0x0000FFFFu);
    EXPECT_EQ(GLTestView::at(image, 15, 5), 0x00FF00FFu);
    EXPECT_EQ(GLTestView::at(image, 25, 5), 0xFF0000FFu);
    EXPECT_EQ(GLTestView::at(image, 35, 5), 0x000000FFu);
    // The picture's file goes away with the folder at the end of the test, so its cached texture
    // is dropped too.
    TextureCache::getInstance()->removeAllTextures();
}

TEST(Label, KeepsItsSizeAndSharpensWhenTheDrawableScaleChanges) {
    Label* text = label("Orvik 한글", 24);
    ASSERT_NE(text, nullptr);
    const Size before = text->getContentSize();
    FontCache::setContentScale(2);
    GLTestView gl(8, 8); // drawing picks up the new scale
    REQUIRE_GL(gl);
    // Set again now that the view exists, so that the frame below is drawn at scale 2 whatever
    // creating the view did.
    FontCache::setContentScale(2);
    // The frame is driven by hand because its picture does not matter here, only that the label is
    // visited at the new scale.
    gl.renderer.beginFrame();
    text->visit(gl.renderer, Mat4::IDENTITY, 0);
    gl.renderer.endFrame();
    const Size after = text->getContentSize();
    // In design units the size may move only a little: 3 per cent in width and 1 unit in height.
    EXPECT_NEAR(after.width, before.width, before.width * 0.03f);
    EXPECT_NEAR(after.height, before.height, 1.0f);
    // The glyph texels are twice as dense: a letter's picture is about twice as many texels wide.
    Sprite* letter = text->getLetter(0);
    // The texture rectangle is in texels and the content size in design units, so their ratio is
    // the density: a letter 12 units wide should have about 24 texels.
    EXPECT_NEAR(letter->getTextureRect().size.width / letter->getContentSize().width, 2.0f, 0.1f);
    FontCache::setContentScale(1);
}

TEST(Label, AMissingFontGivesNoLabel) {
    EXPECT_EQ(Label::createWithTTF("text", "fonts/none.ttf", 20), nullptr);
}

TEST(Label, AMissingOrBrokenFontGivesNoLabelAndOneLineNamingIt) {
    enginetest::TempDir dir;
    dir.write("broken.ttf", "not a font at all");
    for (const std::string& font : {dir.path() + "absent.ttf", dir.path() + "broken.ttf"}) {
        std::vector<std::string> lines;
        // The sink refers to the local vector, so it is taken out again before the ASSERT below
        // can leave the function and end the vector's life.
        setLogSink([&](std::string_view line) { lines.emplace_back(line); });
        EXPECT_EQ(Label::createWithTTF("text", font, 20), nullptr) << font;
        setLogSink(nullptr);
        ASSERT_EQ(lines.size(), 1u) << font;
        EXPECT_NE(lines[0].find(font), std::string::npos) << lines[0];
    }
}

TEST(Label, ABlurredShadowIsSoftAndSpreads) {
    GLTestView gl(160, 64);
    REQUIRE_GL(gl);
    // Counts the in-between shades of a soft edge: both black at 0 and full blue at 255 fall
    // outside the range.
    const auto partlyBlue = [](uint32_t p) {
        const uint32_t b = (p >> 8) & 255;
        return b > 20 && b < 200;
    };
    const auto anyBlue = [](uint32_t p) { return ((p >> 8) & 255) > 20; };
    int soft[2] = {0, 0};
    int spread[2] = {0, 0};
    for (int blur : {0, 4}) {
        Label* text = label("II");
        text->setTextColor(Color4B(0, 0, 0, 0)); // only the shadow shows
        text->enableShadow(Color4B(0, 0, 255, 255), Size(60, 0), blur);
        text->setPosition(40, 32);
        const Image image = gl.draw(text);
        // The shadow is moved 60 units to the right. The rectangle starts 20 units before its
        // sharp left edge and ends 20 after its right one, which leaves room for the blur.
        const Rect shadow(text->getBoundingBox().getMinX() + 40, 0, text->getContentSize().width + 40, 64);
        // The comparison gives 0 or 1 and serves as the index: slot 0 holds the sharp shadow, slot
        // 1 the blurred one.
        soft[blur > 0] = count(image, shadow, partlyBlue);
        spread[blur > 0] = count(image, shadow, anyBlue);
    }
    EXPECT_GT(spread[0], 50);
    EXPECT_GT(spread[1], spread[0]);
    // Smooth glyph edges give even the sharp shadow some in-between pixels, so the test asks for
    // more than three times as many, not for none in the sharp one.
    EXPECT_GT(soft[1], 3 * soft[0]);
}

TEST(Label, ACloneLooksTheSameWithoutTheOriginalsLetters) {
    GLTestView gl(160, 64);
    REQUIRE_GL(gl);
    Label* original = Label::createWithTTF("Clone 복사", FONT, 24, Size(150, 0), TextHAlignment::RIGHT);
    original->enableOutline(Color4B(255, 0, 0, 255), 2);
    original->enableShadow(Color4B(0, 0, 255, 255), Size(3, -3), 2);
    original->setTextColor(Color4B(0, 255, 0, 255));
    original->setPosition(80, 32);
    const Image before = gl.draw(original);
    // Changed after the frame was taken: the copy has to match the earlier picture, without this
    // letter's colour and without the letter as a child.
    original->getLetter(0)->setColor(Color3B(255, 0, 255));
    Label* copy = original->clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getString(), original->getString());
    EXPECT_EQ(copy->getContentSize(), original->getContentSize());
    EXPECT_TRUE(copy->getChildren().empty());
    // Placed where the original stood, so that the two frames can be compared byte for byte.
    copy->setPosition(80, 32);
    EXPECT_EQ(gl.draw(copy).getData(), before.getData());
}

TEST(Label, LooksTheSameAfterAPageOfItsAtlasGrows) {
    GLTestView gl(160, 64);
    REQUIRE_GL(gl);
    // A size that no other test uses, so that its atlas starts with a small page of its own.
    Label* first = label("Ab", 37);
    ASSERT_NE(first, nullptr);
    first->setPosition(80, 32);
    const Image before = gl.draw(first);
    // Asks with the label's own font and size, to reach the atlas that the label draws from.
    FontAtlas* atlas = FontCache::getFontAtlas(FONT, 37, 0, false);
    const Texture2D* page = atlas->getGlyph(U'A')->page;
    const int side = page->getPixelsWide();

    // Adds enough new characters of the same size to make the page grow while the first label
    // still uses it.
    ASSERT_NE(label("0123456789 abcdefghijklmnopqrstuvwxyz 가나다라마바사아자차카타파하", 37), nullptr);
    // The page has to grow in place, as the same object. A glyph's share of the page's width
    // changes with it, so stale texture coordinates would show in the second frame.
    EXPECT_EQ(atlas->getGlyph(U'A')->page, page);
    EXPECT_GT(page->getPixelsWide(), side);
    const Image after = gl.draw(first);
    // Checked before the loop, which reads both buffers with one index.
    ASSERT_EQ(after.getData().size(), before.getData().size());
    int differing = 0;
    for (size_t i = 0; i < before.getData().size(); ++i) {
        // Compares single bytes and allows a step of 8, since sampling from a larger page can
        // round a little differently.
        differing += std::abs(int(after.getData()[i]) - int(before.getData()[i])) > 8 ? 1 : 0;
    }
    EXPECT_EQ(differing, 0);
}
