/*
 * Checks the UiUtil helpers for number and time texts, colours, label texts, resource paths and
 * grid positions. These are plain tests without the UiTest fixture, so loadShippedTables and
 * AssertionCount do the set-up that some of them need: the first fills the ResourceManager
 * singleton, the second counts assertion lines in the log. The tables stay in that singleton after
 * a test ends.
 */
#include "ui/UiUtil.h"
#include "data/ResourceManager.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "stage/InGameObjectInfo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

// The shipped tables, read once through the built resources.
void loadShippedTables() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::vector<std::string> saved = files->getSearchPaths();
    // No fixture restores the paths for these tests, so they are put back by hand once the tables
    // are loaded.
    files->setSearchPaths({ORVIK_RES_DIR});
    CSingletonBase<ResourceManager>::getInstance()->LoadScriptData(false);
    files->setSearchPaths(saved);
}

// Counts the assertion lines the interface writes while it lives.
class AssertionCount {
public:
    AssertionCount() {
        engine::setLogSink([this](std::string_view line) {
            if (line.find("assertion failed") != std::string_view::npos) {
                ++count;
            }
        });
    }
    // The sink captures this, so it must be removed before the counter goes. It is set to null and
    // not to an earlier sink, so counters must not overlap.
    ~AssertionCount() { engine::setLogSink(nullptr); }
    int count = 0;
};

// Sets just the type and the resource number, which is what the path helpers are tested with; the
// other fields keep their defaults.
std::shared_ptr<InGameObjectInfo> object(enObjectType type, int res) {
    auto info = std::make_shared<InGameObjectInfo>();
    info->type = type;
    info->resType = res;
    return info;
}

} // namespace

TEST(UiUtilNumbers, GroupDigitsByThreeFromTheRight) {
    const struct {
        int64_t value;
        const char* text;
    } cases[] = {{0, "0"},
                 {999, "999"},
                 {1000, "1,000"},
                 {1234567, "1,234,567"},
                 {std::numeric_limits<int64_t>::max(), "9,223,372,036,854,775,807"},
                 // The sign is not grouped with the digits.
                 {-123, "-123"},
                 {-1000, "-1,000"},
                 {-123456, "-123,456"},
                 {std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808"}};
    for (const auto& c : cases) {
        EXPECT_EQ(UiUtil::convertNumberToStringWithComma(c.value), c.text) << c.value;
    }
}

TEST(UiUtilNumbers, RecordTimesCountDaysIntoHours) {
    tm longer{};
    // tm_mday is taken here as a number of elapsed days, not as a day of the month: 1 * 24 + 2
    // gives 26 hours.
    longer.tm_mday = 1;
    longer.tm_hour = 2;
    longer.tm_min = 3;
    longer.tm_sec = 4;
    EXPECT_EQ(UiUtil::createRecordTimeString(longer), "26:03:04");
    tm hours{};
    hours.tm_hour = 1;
    EXPECT_EQ(UiUtil::createRecordTimeString(hours), "01:00:00");
    // With no days and no hours the hour part is dropped, leaving "05:09" and not "00:05:09".
    tm minutes{};
    minutes.tm_min = 5;
    minutes.tm_sec = 9;
    EXPECT_EQ(UiUtil::createRecordTimeString(minutes), "05:09");
}

TEST(UiUtilColours, HexTextsAndNamedColours) {
    loadShippedTables();
    const engine::Color3B rgb = UiUtil::convertHexStringToColor3B("1D2B4A");
    EXPECT_EQ(rgb.r, 0x1D);
    EXPECT_EQ(rgb.g, 0x2B);
    EXPECT_EQ(rgb.b, 0x4A);
    const engine::Color4B rgba = UiUtil::convertHexStringToColor4B("FF8A3D");
    EXPECT_EQ(rgba.r, 0xFF);
    EXPECT_EQ(rgba.b, 0x3D);
    // Six digits carry no alpha, so the colour comes out opaque.
    EXPECT_EQ(rgba.a, 255);

    // The expected colour is read from the same constant table, so changing the shipped red does
    // not break this test.
    const std::string red = ResourceManager::GetConstantString("COLOR_CODE_RED").AsStdString();
    const engine::Color3B expected = UiUtil::convertHexStringToColor3B(red);
    const engine::Color3B named = UiUtil::getCommonColor3B(COMMON_COLOR_RED);
    EXPECT_EQ(named.r, expected.r);
    EXPECT_EQ(named.g, expected.g);
    EXPECT_EQ(named.b, expected.b);
    EXPECT_EQ(UiUtil::getCommonColor4B(COMMON_COLOR_RED).a, 255);

    const std::string difficulty = UiUtil::getColorCodeByDifficuly(2);
    EXPECT_EQ(difficulty, ResourceManager::GetConstantStringArray("DIFFICULTY_COLOR_CODE", 2).AsStdString());
    EXPECT_EQ(UiUtil::getColor4bByDifficuly(2).r, UiUtil::convertHexStringToColor4B(difficulty).r);

    AssertionCount assertions;
    // 9 is one past COMMON_COLOR_SKY. It gives black and one assertion line; the sum below is 0
    // just when the three parts are 0.
    const engine::Color3B unknown = UiUtil::getCommonColor3B(static_cast<CommonColor>(9));
    EXPECT_EQ(assertions.count, 1);
    EXPECT_EQ(unknown.r + unknown.g + unknown.b, 0);
}

TEST(UiUtilColours, NamedColoursAreReadOnce) {
    loadShippedTables();
    const engine::Color3B first = UiUtil::getCommonColor3B(COMMON_COLOR_BLUE);
    // A reference, so that the assignments below reach the singleton's own member and not a copy.
    auto& constants = CSingletonBase<ResourceManager>::getInstance()->m_DataConstantList;
    const auto kept = constants;
    constants = nullptr; // with no table a fresh read would give black
    const engine::Color3B second = UiUtil::getCommonColor3B(COMMON_COLOR_BLUE);
    // Put back before the checks, so the table is in place again whatever they find.
    constants = kept;
    EXPECT_EQ(first.r, second.r);
    EXPECT_EQ(first.g, second.g);
    EXPECT_EQ(first.b, second.b);
    // Without this the test would prove nothing for a black blue: a fresh read without the table
    // gives black too, and both colours would match.
    EXPECT_NE(first.r + first.g + first.b, 0);
}

TEST(UiUtilLabels, LabelsNamedAfterTextKeysShowTheirText) {
    loadShippedTables();
    engine::Node* root = engine::Node::create();
    // The tree is in no scene, so the test holds it with its own reference until the release at
    // the end.
    root->retain();
    engine::Node* group = engine::Node::create();
    engine::Node* deeper = engine::Node::create();
    engine::ui::Text* keyed = engine::ui::Text::create("layout text", "", 24);
    keyed->setName("UI_OK");
    engine::ui::Text* plain = engine::ui::Text::create("stays", "", 24);
    plain->setName("text_score");
    root->addChild(group);
    group->addChild(deeper);
    deeper->addChild(keyed);
    root->addChild(plain);

    std::vector<engine::Node*> labels;
    UiUtil::getLabels(root, labels);
    ASSERT_EQ(labels.size(), 2u);
    // The keyed label lies three levels down and the plain one directly under the root. A
    // breadth-first walk would find the plain one first, so the order tells the two apart.
    EXPECT_EQ(labels[0], keyed) << "depth first, in child order";

    UiUtil::autoInstallConstLabel(root);
    EXPECT_EQ(keyed->getString(), ResourceManager::GetUiString("UI_OK"));
    // "text_score" is no text key, so the label keeps the text it was created with.
    EXPECT_EQ(plain->getString(), "stays");
    root->release();
}

TEST(UiUtilPaths, StageObjectLayoutsByType) {
    const struct {
        enObjectType type;
        const char* path;
        const char* sub;
        const char* bullet;
    } cases[] = {
        {OBJECT_TYPE_START_POINT, "game_object/enemy_departure.csb", "", ""},
        {OBJECT_TYPE_CLEAR_POINT, "game_object/enemy_destination_normal.csb", "", ""},
        {OBJECT_TYPE_ITEM, "game_object/item_3.csb", "", ""},
        {OBJECT_TYPE_FIXED_PORTAL, "game_object/portal/portal_src_3.csb",
         "game_object/portal/portal_dst_3.csb", ""},
        {OBJECT_TYPE_JUMP_POINT, "game_object/jump_point/jump_point_3.csb",
         "game_object/jump_point/landing_point_3.csb", ""},
        {OBJECT_TYPE_PATROL_ENEMY, "game_object/moving_enemy_3.csb", "", ""},
        {OBJECT_TYPE_MOVING_ENEMY, "game_object/moving_enemy_3.csb", "", ""},
        {OBJECT_TYPE_FIXED_ENEMY, "game_object/fixed_enemy/fixed_enemy_3.csb", "", ""},
        {OBJECT_TYPE_WEAPON_ENEMY, "game_object/character_3.csb", "", "game_object/bullet_3.csb"},
        {OBJECT_TYPE_BUTTON, "game_object/button/button_3.csb", "", ""},
        {OBJECT_TYPE_LASER_ENEMY, "game_object/laser_enemy/laser_enemy_3.csb", "", ""},
        {OBJECT_TYPE_NEUTRAL_OBJECT, "game_object/neutral_object/neutral_object_3.csb", "", ""},
    };
    AssertionCount assertions;
    for (const auto& c : cases) {
        const auto info = object(c.type, 3);
        EXPECT_EQ(UiUtil::getInGameObjectCsbPath(info), c.path) << c.type;
        EXPECT_EQ(UiUtil::getInGameObjectSubCsbPath(info), c.sub) << c.type;
        EXPECT_EQ(UiUtil::getInGameBulletCsbPath(info), c.bullet) << c.type;
    }
    // Asking for a second or bullet layout of a type that has none gives an empty path without an
    // assertion.
    EXPECT_EQ(assertions.count, 0);
    // The player and the type number 13 have no stage object layout: each gives an empty path and
    // one assertion.
    EXPECT_EQ(UiUtil::getInGameObjectCsbPath(object(OBJECT_TYPE_PLAYER, 0)), "");
    EXPECT_EQ(UiUtil::getInGameObjectCsbPath(object(static_cast<enObjectType>(13), 0)), "");
    EXPECT_EQ(assertions.count, 2);
}

TEST(UiUtilPaths, IconsAndPicturesById) {
    AssertionCount assertions;
    EXPECT_EQ(UiUtil::getSpellIconPath(SPELL_NAME_REWIND), "in_game/image/spell/spell_3.png");
    EXPECT_EQ(UiUtil::getSpellLockedIconPath(SPELL_NAME_FREEZE), "in_game/image/spell/locked_spell_0.png");
    EXPECT_EQ(UiUtil::getPlayerCsbPath(CHARACTER_NAME_2), "game_object/cha_2.csb");
    EXPECT_EQ(UiUtil::getEnemyFootHoldPath(4), "sprite/GameObject/foothold_4.png");
    // An out-of-range foothold gives an empty path too, but quietly: the count checked below is
    // still 0.
    EXPECT_EQ(UiUtil::getEnemyFootHoldPath(5), "");
    EXPECT_EQ(UiUtil::getCostTypeIconPath(0), "sprite/cost_icon/coin.png");
    EXPECT_EQ(UiUtil::getCostTypeIconPath(3), "sprite/cost_icon/play_movie_yellow.png");
    EXPECT_EQ(UiUtil::getCostTypeIconPath(4), "sprite/cost_icon/free_cost_icon.png");
    EXPECT_EQ(UiUtil::getTileMetaInfoPath(1), "background/adventure/aa_bg_64x64_metainfo.png");
    EXPECT_EQ(UiUtil::getStageStarIconPath(3), "stage_list/image/stage_star_3.png");
    EXPECT_EQ(assertions.count, 0);

    EXPECT_EQ(UiUtil::getCostTypeIconPath(1), "");
    // Characters end at CHARACTER_NAME_5, so 6 is the first number outside. This call and its two
    // neighbours add one assertion each.
    EXPECT_EQ(UiUtil::getPlayerCsbPath(static_cast<enCharacterName>(6)), "");
    EXPECT_EQ(UiUtil::getTileMetaInfoPath(2), "");
    EXPECT_EQ(assertions.count, 3);
    // The star icons report a number out of range but still return a path with it, unlike the
    // helpers above. The two calls raise the count from 3 to 5.
    EXPECT_EQ(UiUtil::getStageStarIconPath(4), "stage_list/image/stage_star_4.png") << "still built";
    EXPECT_EQ(UiUtil::getChapterStarIconPath(-1), "stage_list/image/chapter_star_-1.png");
    EXPECT_EQ(assertions.count, 5);
}

TEST(UiUtilGrid, CentredGridHasItsBoxOnTheCentre) {
    UiUtil::GridPositions cells;
    const engine::Size cell(40, 30);
    const engine::Size gap(10, 6);
    // The grid size is given as rows, then columns, and the cells are keyed the same way. Two rows
    // of three make six cells.
    UiUtil::calculateSpritePositionsFromCenter(engine::Vec2(500, 300), engine::Vec2(2, 3), cell,
                                               engine::Vec2(0.5f, 0.5f), gap, cells);
    ASSERT_EQ(cells.size(), 6u);
    // With anchor (0.5, 0.5) a position is a cell's centre.
    const engine::Vec2 first = cells.at({0, 0});
    const engine::Vec2 last = cells.at({1, 2});
    // Cells lie 40 + 10 = 50 apart across and 30 + 6 = 36 down. Around (500, 300) that puts cell
    // {0, 0} at (450, 318) and cell {1, 2} at (550, 282), with their midpoint on the centre.
    EXPECT_FLOAT_EQ((first.x + last.x) / 2, 500);
    EXPECT_FLOAT_EQ((first.y + last.y) / 2, 300);
    EXPECT_GT(first.y, last.y) << "the first row is on top";
    EXPECT_FLOAT_EQ(cells.at({0, 1}).x - first.x, 50);
    EXPECT_FLOAT_EQ(first.y - cells.at({1, 0}).y, 36);

    // A cell already present keeps its position.
    UiUtil::calculateSpritePositionsFromBasePos(engine::Vec2(0, 0), engine::Vec2(1, 1), cell, engine::Vec2(),
                                                gap, cells);
    // The one-cell grid has just the key {0, 0}, which already holds x = 450 from the first call.
    // A caller who wants new positions has to clear the container first.
    EXPECT_EQ(cells.at({0, 0}).x, first.x);
}
