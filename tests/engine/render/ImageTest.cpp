/*
 * Checks Image by decoding small files, comparing exact bytes, and saving and reloading a PNG.
 * Failures are reported through a false return and getError, which has to name the source.
 */
#include "engine/render/Image.h"

#include "engine/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Image;

namespace {
// Ends in a slash, so file names are appended directly.
const std::string data = std::string(ORVIK_TEST_DATA) + "/engine/";
}

TEST(Image, GivesExactRgbaTopRowFirstWithTransparentAsZeros) {
    Image image;
    ASSERT_TRUE(image.initWithImageFile(data + "rgba_3x2.png")) << image.getError();
    ASSERT_EQ(image.getWidth(), 3);
    ASSERT_EQ(image.getHeight(), 2);
    const std::vector<uint8_t> expected = {
        255, 0, 0,   255, 0,   255, 0,   128, 0,  0,  0,  0, // the file stores magenta under the clear pixel
        0,   0, 255, 255, 255, 255, 255, 255, 10, 20, 30, 40,
    };
    EXPECT_EQ(image.getData(), expected);
    EXPECT_EQ(image.getPixel(1, 0), 0x00FF0080u);
    // Column 3 is one past the end and must read as 0. Plain index arithmetic would run on into
    // the next row and give its blue pixel, 0x0000FFFF.
    EXPECT_EQ(image.getPixel(3, 0), 0u);
}

TEST(Image, BadFilesGiveOneErrorNamingTheFile) {
    for (const std::string name : {"missing.png", "not_an_image.png", "truncated.png"}) {
        Image image;
        EXPECT_FALSE(image.initWithImageFile(data + name));
        EXPECT_TRUE(image.isEmpty());
        EXPECT_NE(image.getError().find(name), std::string::npos) << image.getError();
    }
    Image empty;
    // Data in memory has no path, so the name passed with it is what the error can quote.
    EXPECT_FALSE(empty.initWithImageData(nullptr, 0, "nothing.png"));
    EXPECT_NE(empty.getError().find("nothing.png"), std::string::npos);
}

TEST(Image, SavesPngThatReadsBackTheSame) {
    enginetest::TempDir dir;
    Image source;
    ASSERT_TRUE(source.initWithImageFile(data + "rgba_3x2.png"));
    ASSERT_TRUE(source.saveToFile(dir.path() + "copy.png")) << source.getError();
    Image copy;
    ASSERT_TRUE(copy.initWithImageFile(dir.path() + "copy.png"));
    EXPECT_EQ(copy.getData(), source.getData());
    // An image that was never loaded has nothing to write, so saving it must fail.
    EXPECT_FALSE(Image().saveToFile(dir.path() + "empty.png"));
}
