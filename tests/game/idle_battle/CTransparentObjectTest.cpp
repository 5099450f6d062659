/*
 * Checks the object that turns a record's detail text, written as groups like "(x, 64)(y, 32)",
 * into a typed value. The record's sub type picks the kind: 0 a rectangle, 1 a vector or size, 2
 * an RGB colour, 3 a colour with alpha. init does the parsing, and a getter for another kind than
 * the stored one reports a stop and returns an empty value.
 */
#include "idle_battle/framework/CTransparentObject.h"

#include "app/GameStop.h"
#include "idle_battle/framework/ImageResource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class CTransparentObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        // With the hook in place a stop is only noted and the test runs on, so several can be
        // counted in one test. The hook holds this fixture's address and is therefore removed in
        // TearDown.
        GameStop::SetHook([this](const std::string& reason) { stops.push_back(reason); });
    }
    void TearDown() override { GameStop::SetHook(nullptr); }

    void make(CTransparentObject& object, int subType, const std::string& detail) {
        ImageResource record;
        record.type = RESOURCE_TRANSPARENT_OBJECT;
        record.name = "spot";
        record.subType = subType;
        record.detailInfo = detail;
        // The record is a local and is gone once make returns, before a test calls its first
        // getter.
        object.init(&record);
    }

    std::vector<std::string> stops;
};

} // namespace

TEST_F(CTransparentObjectTest, StoresTheValueOfEachKind) {
    CTransparentObject rect;
    // A space between two groups, a negative number and a fraction are all accepted.
    make(rect, 0, "(x, 10)(y, -20.5) (width, 300)(height, 40)");
    EXPECT_EQ(rect.getRect(), engine::Rect(10.0f, -20.5f, 300.0f, 40.0f));

    CTransparentObject vector;
    make(vector, 1, "(x, 64)(y, 32)");
    EXPECT_EQ(vector.getVec2(), engine::Vec2(64.0f, 32.0f));
    EXPECT_EQ(vector.getVec2X(), 64.0f);
    EXPECT_EQ(vector.getVec2Y(), 32.0f);
    // A size is stored as the same kind as a vector: x is read as the width and y as the height.
    // The next object shows that the parts may also be named width and height.
    EXPECT_EQ(vector.getSize(), engine::Size(64.0f, 32.0f));

    CTransparentObject size;
    make(size, 1, "(width, 5)(height, 6)");
    EXPECT_EQ(size.getSize(), engine::Size(5.0f, 6.0f));

    CTransparentObject color3;
    make(color3, 2, "(r, 255)(g, 128)(b, 0)");
    EXPECT_EQ(color3.getColor3B(), engine::Color3B(255, 128, 0));

    CTransparentObject color4;
    make(color4, 3, "(r, 1)(g, 2)(b, 3)(a, 200)");
    EXPECT_EQ(color4.getColor4B(), engine::Color4B(1, 2, 3, 200));
    EXPECT_TRUE(stops.empty());
}

TEST_F(CTransparentObjectTest, TextWithoutGroupsKeepsTheDefaults) {
    CTransparentObject vector;
    // Text without an opening bracket is not an error. The value keeps its zeros, and for a colour
    // that includes the alpha.
    make(vector, 1, "nothing here");
    EXPECT_EQ(vector.getSize(), engine::Size(0.0f, 0.0f));
    CTransparentObject color4;
    make(color4, 3, "");
    EXPECT_EQ(color4.getColor4B(), engine::Color4B(0, 0, 0, 0));
    EXPECT_TRUE(stops.empty());
}

TEST_F(CTransparentObjectTest, AskingForAnotherKindStopsTheGame) {
    CTransparentObject vector;
    make(vector, 1, "(x, 3)(y, 4)");
    EXPECT_EQ(vector.getRect(), engine::Rect());
    EXPECT_EQ(vector.getColor3B(), engine::Color3B());
    EXPECT_EQ(vector.getColor4B(), engine::Color4B(0, 0, 0, 0));
    ASSERT_EQ(stops.size(), 3u);
    // The reason names the getter that was called, which is how a wrong request can be traced.
    EXPECT_NE(stops[0].find("getRect"), std::string::npos);

    CTransparentObject rect;
    make(rect, 0, "");
    // Two more refusals on top of the three above make five. The empty detail text given to this
    // rectangle adds none.
    rect.getVec2();
    rect.getSize();
    EXPECT_EQ(stops.size(), 5u);
}

TEST_F(CTransparentObjectTest, MalformedGroupsStopTheGameInInit) {
    struct Case {
        int subType;
        const char* detail;
    };
    const Case cases[] = {
        {1, "(x 3)"},     // no comma
        {1, "(x, 3"},     // never closed
        {1, "(z, 3)"},    // no such part of a vector
        {0, "(x, wide)"}, // not a number
        {2, "(a, 10)"},   // an RGB colour has no alpha
        {3, "(r, 256)"},  // channel out of range
        {3, "(g, 1.5)"},  // channel not whole
        {7, "(x, 1)"},    // no such kind
    };
    for (const Case& c : cases) {
        // Cleared for each case, with a new object, so exactly one stop has to come from each
        // init; reporting the same bad text twice would fail as well.
        stops.clear();
        CTransparentObject object;
        make(object, c.subType, c.detail);
        EXPECT_EQ(stops.size(), 1u) << c.detail;
    }
}
