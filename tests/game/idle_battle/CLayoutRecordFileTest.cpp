/*
 * Checks the parser that turns sectioned text into image, sound and timeline records, and the
 * loader that finds such a text by scene name. Parsing fills a LayoutRecords and returns true, or
 * returns false with a message naming the problem. The tests cover field values and defaults, the
 * order of records, malformed input, and the file path put in front of a loader's error.
 */
#include "idle_battle/framework/CLayoutRecordFile.h"

#include "engine/files/FileUtils.h"
#include "engine/support/TempDir.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<std::string> imageNames(const LayoutRecords& records) {
    std::vector<std::string> names;
    // Follows the container's own iteration order, so the result shows the order by key, and among
    // equal keys the order of insertion.
    for (const auto& [key, record] : records.images) {
        names.push_back(record->name);
    }
    return names;
}

} // namespace

TEST(CLayoutRecordFile, ReadsEveryKindOfFieldAndKeepsDefaultsOfTheRest) {
    // The title section stands before the background although its key sorts after it, so that key
    // order and file order differ. Fields left out of one record, such as the title's vAlignment
    // or the background's anchor, are used below to check defaults.
    const std::string text = R"(
# the title bar
[image 020_title]
type = 16
name = title
position = 640, 680.5
anchor = 0, 1
zOrder = 30
rotation = -12.5
scale = 2, 0.5
hidden = true
textColor = 255, 200, 10
fontSize = 28
hAlignment = 0
detailInfo = ignore_rect (1, 2)(3, 4)
text = IDLE_TITLE

[image 010_bg]
type = 2
name = bg
contentSize = 800, 400
fileName = yes
filePath = idle/panel.png

[sound 000_click]
type = 1
name = click
filePath = sound/click.ogg
autoUnload = true

[timeline glow]
file = idle/glow.csb
parentName = bg
clip = idle
loop = true
)";
    LayoutRecords records;
    std::string error;
    ASSERT_TRUE(CLayoutRecordFile::parse(text, records, error)) << error;

    // The builders see records in key order, not file order.
    EXPECT_EQ(imageNames(records), (std::vector<std::string>{"bg", "title"}));
    const ImageResource& title = *records.images.find("020_title")->second;
    EXPECT_EQ(title.type, RESOURCE_LABEL);
    EXPECT_EQ(title.position, engine::Vec2(640.0f, 680.5f));
    EXPECT_EQ(title.anchor, engine::Vec2(0.0f, 1.0f));
    EXPECT_EQ(title.zOrder, 30);
    EXPECT_FLOAT_EQ(title.rotation, -12.5f);
    EXPECT_EQ(title.scale, engine::Vec2(2.0f, 0.5f));
    EXPECT_TRUE(title.hidden);
    // Three numbers are enough for a colour; the alpha that was not given becomes 255.
    EXPECT_EQ(title.textColor, engine::Color4B(255, 200, 10, 255));
    EXPECT_EQ(title.fontSize, 28);
    EXPECT_EQ(title.hAlignment, 0);
    EXPECT_EQ(title.vAlignment, 1);
    // The value is kept as written, with its commas and brackets, instead of being split like a
    // position.
    EXPECT_EQ(title.detailInfo, "ignore_rect (1, 2)(3, 4)");
    EXPECT_EQ(title.fontFile, "fonts/NanumSquareRoundR.ttf");
    EXPECT_EQ(title.scrollDirection, "vertical");
    EXPECT_EQ(title.listDirection, "horizontal");
    // The text key is stored apart from the image record and is looked up by the record's name,
    // "title", not by its section key "020_title".
    EXPECT_EQ(records.labelTextKeys.at("title"), "IDLE_TITLE");

    const ImageResource& bg = *records.images.find("010_bg")->second;
    EXPECT_EQ(bg.contentSize, engine::Size(800.0f, 400.0f));
    EXPECT_EQ(bg.anchor, engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(bg.scale, engine::Vec2(1.0f, 1.0f));
    EXPECT_EQ(bg.textColor, engine::Color4B(0, 0, 0, 255));
    EXPECT_EQ(bg.filePath, "idle/panel.png");

    ASSERT_EQ(records.sounds.size(), 1u);
    const SoundResource& click = *records.sounds.begin()->second;
    EXPECT_EQ(click.type, 1);
    EXPECT_TRUE(click.autoUnload);
    EXPECT_EQ(click.filePath, "sound/click.ogg");

    ASSERT_EQ(records.animations.size(), 1u);
    // A timeline takes its name from the section header, as it has no name field in the text.
    EXPECT_EQ(records.animations[0].name, "glow");
    EXPECT_EQ(records.animations[0].file, "idle/glow.csb");
    EXPECT_EQ(records.animations[0].parentName, "bg");
    EXPECT_EQ(records.animations[0].clip, "idle");
    EXPECT_TRUE(records.animations[0].loop);
}

TEST(CLayoutRecordFile, EqualKeysKeepFileOrderAndRecordsOutliveLaterSections) {
    std::string text;
    for (int i = 0; i < 40; ++i) {
        // Forty sections share one key, so a container that kept one record per key would end with
        // a single name. Reading the names after the whole parse also shows that adding later
        // sections leaves the earlier records intact.
        text += "[image same]\nname = n" + std::to_string(i) + "\n";
    }
    LayoutRecords records;
    std::string error;
    ASSERT_TRUE(CLayoutRecordFile::parse(text, records, error)) << error;
    std::vector<std::string> names = imageNames(records);
    // Stops the test on a wrong count, because the loop below indexes all 40 names.
    ASSERT_EQ(names.size(), 40u);
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(names[i], "n" + std::to_string(i));
    }
}

TEST(CLayoutRecordFile, RejectsMalformedTextWithTheLine) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"name = x\n", "line 1: field outside a section"},
        {"[image a]\nposition = 1\n", "line 2: bad value for \"position\""},
        {"[image a]\nzOrder = 3.5\n", "bad value for \"zOrder\""},
        {"[image a]\nhidden = maybe\n", "bad value for \"hidden\""},
        {"[image a]\ntextColor = 256, 0, 0\n", "bad value for \"textColor\""},
        {"[image a]\ncolour = 1\n", "unknown field \"colour\""},
        {"[sound a]\nzOrder = 1\n", "unknown field \"zOrder\""},
        {"[picture a]\n", "unknown section kind"},
        {"[image]\n", "has no key"},
        {"[image a\n", "unclosed section header"},
        {"[image a]\njust words\n", "expected \"field = value\""},
        {"[image a]\ntext = KEY\n", "a text key needs a named record"},
        {"[timeline t]\nclip = idle\n", "timeline \"t\" has no file"},
    };
    for (const Case& c : cases) {
        // Fresh records and a fresh message for each case, so that an earlier error cannot satisfy
        // a later check.
        LayoutRecords records;
        std::string error;
        EXPECT_FALSE(CLayoutRecordFile::parse(c.text, records, error)) << c.text;
        // Looks for a part of the message, which lets most cases leave out the line number.
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.text << " -> " << error;
    }
}

TEST(CLayoutRecordFile, LoadsTheFileOfASceneByItsName) {
    enginetest::TempDir dir;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // The search paths belong to the shared FileUtils instance, so they are saved here and put
    // back at the end for other tests. The checks in between are EXPECTs, which let the test run
    // on to that last line even when one fails.
    std::vector<std::string> kept = files->getSearchPaths();
    files->setSearchPaths({dir.path()});
    dir.write("idle_layout/popup_a.txt", "[image 1]\nname = ok\n");
    dir.write("idle_layout/popup_b.txt", "[image 1]\nname ok\n");

    LayoutRecords records;
    std::string error;
    EXPECT_TRUE(CLayoutRecordFile::load("popup_a", records, error)) << error;
    EXPECT_EQ(imageNames(records), std::vector<std::string>{"ok"});

    LayoutRecords broken;
    EXPECT_FALSE(CLayoutRecordFile::load("popup_b", broken, error));
    // The whole message is compared: path built from the scene name, then line, then reason. The
    // next load reuses the same string and must replace this text, not add to it.
    EXPECT_EQ(error, "idle_layout/popup_b.txt: line 2: expected \"field = value\"");
    EXPECT_FALSE(CLayoutRecordFile::load("popup_c", broken, error));
    EXPECT_EQ(error, "idle_layout/popup_c.txt: no such record file");
    files->setSearchPaths(kept);
}
