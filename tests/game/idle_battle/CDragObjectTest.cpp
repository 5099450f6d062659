/*
 * Feeds touches straight into draggable objects and compares their position, scale, depth and
 * state, along with the events their owner scene records. Each object is built from an in-memory
 * image record and uses the same scene for both owner arguments. One drag slot is shared by all
 * objects, so a test that leaves a drag running would block the next pick-up. For that reason
 * every drag here ends through a touch end, a lock or the object's destruction.
 */
#include "IdleSceneTestSupport.h"

#include "engine/render/Sprite.h"
#include "idle_battle/framework/CDragObject.h"

#include <memory>

using idletest::IdleSceneTest;
using idletest::RecordingScene;

namespace {

class CDragObjectTest : public IdleSceneTest {
protected:
    void SetUp() override {
        IdleSceneTest::SetUp();
        owner = addScene();
    }
    // Sub-type, detail text and picture are the parts that tests vary; the depth of 3 and the 1.2
    // drag scale are the same for each object.
    std::unique_ptr<CDragObject> make(const std::string& name, engine::Vec2 position, int subType = 0,
                                      const std::string& detail = "", const std::string& file = "drag.png") {
        ImageResource record;
        record.type = RESOURCE_DRAG_OBJECT;
        record.name = name;
        record.fileName = "file";
        record.filePath = "idle_test/" + file;
        record.position = position;
        record.subType = subType;
        record.zOrder = 3;
        record.detailInfo = detail;
        record.dragScaleFactor = {1.2f, 1.2f};
        auto object = std::make_unique<CDragObject>();
        // A fatal ASSERT cannot be used in a function that returns a value, hence EXPECT.
        EXPECT_TRUE(object->init(&record, owner, owner));
        return object;
    }
    RecordingScene* owner = nullptr;
};

} // namespace

TEST_F(CDragObjectTest, PickUpMoveAndDrop) {
    auto gem = make("gem", {100, 100});
    // The finger lands 10 to the right of the object's position, and that offset is kept: a move
    // to (150, 130) puts the object at (140, 130), not under the finger.
    gem->procTouchBegan({110, 100}, 0);
    EXPECT_EQ(gem->getState(), DRAG_OBJECT_DRAGGING);
    gem->procTouchMoved({150, 130}, 1);
    EXPECT_EQ(gem->getPosition(), engine::Vec2(100, 100)) << "another finger moves nothing";
    gem->procTouchMoved({150, 130}, 0);
    EXPECT_EQ(gem->getPosition(), engine::Vec2(140, 130));
    gem->procTouchEnded({150, 130}, 0);
    EXPECT_EQ(gem->getState(), DRAG_OBJECT_IDLE);
    EXPECT_EQ(gem->getPosition(), engine::Vec2(140, 130)) << "the screen decides where it goes";
    // One dragMoved only, as the move by finger 1 was ignored. The drop is reported after the end
    // of the drag.
    EXPECT_EQ(owner->events,
              (std::vector<std::string>{"dragBegan:gem", "dragMoved:gem", "dragEnded:gem", "dropped:gem"}));
    gem->setObjectToInitialState();
    EXPECT_EQ(gem->getPosition(), engine::Vec2(100, 100));
}

TEST_F(CDragObjectTest, OnlyOneObjectIsDraggedAtATime) {
    auto first = make("first", {100, 100});
    auto second = make("second", {300, 100});
    first->procTouchBegan({100, 100}, 0);
    second->procTouchBegan({300, 100}, 0);
    // The refused touch leaves no trace: the second object needs a new touch once the first has
    // let go.
    EXPECT_EQ(second->getState(), DRAG_OBJECT_IDLE);
    first->procTouchEnded({100, 100}, 0);
    second->procTouchBegan({300, 100}, 0);
    EXPECT_EQ(second->getState(), DRAG_OBJECT_DRAGGING);
    second->procTouchEnded({300, 100}, 0);
}

TEST_F(CDragObjectTest, ScaledDragKeepsItsScaleUntilSentHome) {
    auto gem = make("gem", {100, 100}, 2);
    gem->procTouchBegan({100, 100}, 0);
    EXPECT_FLOAT_EQ(gem->getSprite()->getScaleX(), 1.2f);
    // While dragged, the object is drawn above everything in its scene; the drop gives back the
    // record's depth of 3, but not the scale.
    EXPECT_EQ(gem->getSprite()->getLocalZOrder(), owner->getMaxZOrder() + 1);
    gem->procTouchEnded({100, 100}, 0);
    EXPECT_FLOAT_EQ(gem->getSprite()->getScaleX(), 1.2f);
    EXPECT_EQ(gem->getSprite()->getLocalZOrder(), 3);
    gem->setObjectToInitialState();
    EXPECT_FLOAT_EQ(gem->getSprite()->getScaleX(), 1.0f);
}

TEST_F(CDragObjectTest, ALockMidDragDropsWithoutADrop) {
    auto gem = make("gem", {100, 100});
    gem->procTouchBegan({100, 100}, 0);
    gem->lockForPopup();
    // The first move after the lock ends the drag, with neither a dragMoved nor a dropped event.
    gem->procTouchMoved({120, 100}, 0);
    EXPECT_EQ(owner->events, (std::vector<std::string>{"dragBegan:gem", "dragEnded:gem"}));
    EXPECT_FALSE(CDragObject::isAlreadyOccupied());
}

TEST_F(CDragObjectTest, TransparentPixelsDoNotPickUp) {
    auto ball = make("ball", {200, 200}, 0, "ignore_transparent", "drag_round.png");
    // This touch is 27 off the centre on both axes, about 38 along the diagonal, where the round
    // picture has nothing to grab.
    ball->procTouchBegan({173, 173}, 0);
    EXPECT_EQ(ball->getState(), DRAG_OBJECT_IDLE);
    ball->procTouchBegan({200, 200}, 0);
    EXPECT_EQ(ball->getState(), DRAG_OBJECT_DRAGGING);
    ball->procTouchEnded({200, 200}, 0);
}

TEST_F(CDragObjectTest, AnObjectThatGoesMidDragFreesTheDrag) {
    auto gem = make("gem", {100, 100});
    auto other = make("other", {300, 100});
    gem->procTouchBegan({100, 100}, 0);
    // Destroyed with the finger still down: no touch end will come, so the object itself has to
    // free the shared slot.
    gem.reset();
    EXPECT_FALSE(CDragObject::isAlreadyOccupied());
    other->procTouchBegan({300, 100}, 0);
    EXPECT_EQ(other->getState(), DRAG_OBJECT_DRAGGING);
    other->procTouchEnded({300, 100}, 0);
}

TEST_F(CDragObjectTest, RotationTakesOnlyTheFourOddDirections) {
    auto gem = make("gem", {100, 100});
    gem->setRotaion(3);
    EXPECT_FLOAT_EQ(gem->getSprite()->getRotation(), -90.0f);
    gem->setRotaion(7);
    EXPECT_FLOAT_EQ(gem->getSprite()->getRotation(), 90.0f);
    EXPECT_TRUE(stops.empty());
    // An even direction is reported as a stop, which the fixture records; 3 and 7 passed without
    // one.
    gem->setRotaion(2);
    EXPECT_EQ(stops.size(), 1u);
}
