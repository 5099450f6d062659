// Floor buttons: where they are pressed, the units they push by key, and staying down until reset.
#include "engine/files/FileUtils.h"
#include "stage/CButtonObstacle.h"
#include "stage/InGameManager.h"
#include "stage/InGameObjectInfo.h"
#include "ui/CsbPlayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Vec2;

namespace {

// A unit that counts the pushes of its button.
class PushCounter : public CUnitBase {
public:
    PushCounter() : CUnitBase(nullptr) {}
    virtual ~PushCounter() = default;
    void onButtonPushed() override { ++pushes; }
    int pushes = 0;
};

class ButtonLinks : public ::testing::Test {
protected:
    void SetUp() override {
        files = engine::FileUtils::getInstance();
        // The search paths belong to a shared object, so the old list is kept and put back in
        // TearDown for the tests that follow.
        keptPaths = files->getSearchPaths();
        files->addSearchPath(std::string(ORVIK_TEST_DATA) + "/stage/", true);
        // The links sit in a shared object too and could otherwise carry over from an earlier
        // test.
        InGameManager::getInstance()->reset();
    }
    void TearDown() override {
        InGameManager::getInstance()->reset();
        for (CsbPlayer* picture : pictures) {
            picture->release();
        }
        files->setSearchPaths(keptPaths);
    }

    std::shared_ptr<CButtonObstacle> button(int key, const std::string& trigger, Vec2 at, float w, float h) {
        auto info = std::make_shared<InGameObjectInfo>();
        info->type = OBJECT_TYPE_BUTTON;
        info->buttonKey = key;
        info->triggerKey = trigger;
        // The rectangle starts at this point and grows by w and h: (256, 320) with 128 by 64
        // reaches to (384, 384).
        info->points = {at};
        info->width = w;
        info->height = h;
        CsbPlayer* p = CsbPlayer::create("game_object/test_unit.csb");
        EXPECT_NE(p, nullptr);
        // One reference per picture is held until TearDown, so the picture lasts through the test
        // whatever the button does with it.
        p->retain();
        pictures.push_back(p);
        return CButtonObstacle::createObject(info, p);
    }

    engine::FileUtils* files = nullptr;
    std::vector<std::string> keptPaths;
    std::vector<CsbPlayer*> pictures;
};

} // namespace

TEST_F(ButtonLinks, MapSizedButtonIsPressedAnywhereInsideItsRectangle) {
    struct Case {
        Vec2 p;
        bool pressed = false;
    };
    // Both corners count as inside, while one point beyond an edge is outside, as with 255 and 385
    // in x and 385 in y.
    const Case cases[] = {
        {{256.0f, 320.0f}, true},  {{384.0f, 384.0f}, true},  {{320.0f, 350.0f}, true},
        {{255.0f, 350.0f}, false}, {{385.0f, 350.0f}, false}, {{320.0f, 385.0f}, false},
    };
    for (const Case& c : cases) {
        // A pressed button stays down, so each case gets a new one, and the reset below drops the
        // counter that the case before had linked.
        auto unit = button(3, "", Vec2(256.0f, 320.0f), 128.0f, 64.0f);
        auto linked = std::make_shared<PushCounter>();
        InGameManager::getInstance()->reset();
        InGameManager::getInstance()->addButtonLinkedUnits(3, linked);
        // The push is a side effect of this call, whose result is false inside and outside alike,
        // so only the counter tells the cases apart.
        EXPECT_FALSE(unit->checkCollision(c.p)) << "a button is never the collided object";
        EXPECT_EQ(linked->pushes, c.pressed ? 1 : 0) << c.p.x << "," << c.p.y;
    }
}

TEST_F(ButtonLinks, ButtonPushesEveryUnitOfItsKeyOnceUntilReset) {
    auto unit = button(3, "", Vec2(0.0f, 0.0f), 64.0f, 64.0f);
    auto first = std::make_shared<PushCounter>();
    auto second = std::make_shared<PushCounter>();
    auto other = std::make_shared<PushCounter>();
    InGameManager* links = InGameManager::getInstance();
    links->addButtonLinkedUnits(3, first);
    links->addButtonLinkedUnits(4, other);
    links->addButtonLinkedUnits(3, second);
    ASSERT_EQ(links->getButtonLinkedUnits(3).size(), 2u);
    EXPECT_EQ(links->getButtonLinkedUnits(3).front(), first) << "in the order they were linked";
    EXPECT_TRUE(links->getButtonLinkedUnits(-1).empty());

    unit->checkCollision(Vec2(10.0f, 10.0f));
    // This point also lies in the 64 by 64 square, so it would push a second time if the button
    // had not stayed down.
    unit->checkCollision(Vec2(20.0f, 20.0f));
    EXPECT_EQ(first->pushes, 1);
    EXPECT_EQ(second->pushes, 1);
    EXPECT_EQ(other->pushes, 0);
    EXPECT_EQ(unit->getCsb()->getLastPlayedAniName(), "pushed");

    unit->resetButton();
    EXPECT_EQ(unit->getCsb()->getLastPlayedAniName(), "ready");
    unit->checkCollision(Vec2(10.0f, 10.0f));
    EXPECT_EQ(first->pushes, 2);
}

TEST_F(ButtonLinks, ButtonWithoutAKeyPushesNothing) {
    auto linked = std::make_shared<PushCounter>();
    // The counter is linked under key 0, so a button key of -1 that was taken for 0 would show up
    // as a push.
    InGameManager::getInstance()->addButtonLinkedUnits(0, linked);
    auto unit = button(-1, "check_point", Vec2(0.0f, 0.0f), 64.0f, 64.0f);
    unit->checkCollision(Vec2(10.0f, 10.0f));
    EXPECT_EQ(linked->pushes, 0);
}
