/*
 * Plays clips of a small timeline on a hand-built node tree and checks frame numbers, node
 * properties and callbacks. A LayoutDocument supplies keys and clips, an ActionTimeline runs as an
 * action on a root node and finds the nodes of its tracks by name, and frames(n) moves the engine
 * forward. Starting a clip shows its first frame at once, so a clip of n frames reports its end on
 * the nth step after play.
 */
#include "engine/layout/ActionTimeline.h"

#include "../EngineFixture.h"
#include "engine/layout/LayoutParser.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <memory>
#include <vector>

using namespace engine;
using namespace enginetest;

namespace {

// A root with one child "box" whose x runs 0..90 over frames 0..9 (clip "move"), then fades out over
// frames 10..14 ("fade"); "blink" is the single frame 20, which hides the box.
constexpr const char* kLayout = R"(<Csb version="1">
  <Node name="root"><Node name="box"/></Node>
  <Timeline>
    <Clip name="move" from="0" to="9"/>
    <Clip name="fade" from="10" to="14"/>
    <Clip name="blink" from="20" to="20"/>
    <Track node="box" property="position">
      <Key frame="0" value="0,0"/>
      <Key frame="9" value="90,0"/>
    </Track>
    <Track node="box" property="opacity">
      <Key frame="10" value="255"/>
      <Key frame="14" value="55"/>
    </Track>
    <Track node="box" property="visible">
      <Key frame="0" value="true"/>
      <Key frame="20" value="false"/>
    </Track>
  </Timeline>
</Csb>)";

// Holds one running scene, one parsed document and a first tree with its timeline. The node
// pointers are plain ones and stay valid only while the scene keeps the tree.
class ActionTimelineTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = runScene();
        document =
            std::make_shared<layout::LayoutDocument>(layout::LayoutParser(nullptr).parse(kLayout, "t.csb"));
        root = makeTree();
        timeline = ActionTimeline::create(document);
        root->runAction(timeline);
    }

    // Builds the tree by hand instead of from the document, so the child's name has to match the
    // node="box" of the tracks. Tests call it again for a second, separate tree.
    Node* makeTree() {
        Node* tree = Node::create();
        Node* child = Node::create();
        child->setName("box");
        tree->addChild(child);
        scene->addChild(tree);
        return tree;
    }

    Node* box(Node* tree = nullptr) { return (tree ? tree : root)->getChildByName("box"); }

    Scene* scene = nullptr;
    std::shared_ptr<layout::LayoutDocument> document;
    Node* root = nullptr;
    ActionTimeline* timeline = nullptr;
    std::vector<std::string> ends;
};

TEST_F(ActionTimelineTest, ClipRunsItsFramesWhileHiddenAndHoldsTheLastOne) {
    timeline->setAnimationEndCallFunc("move", [this] { ends.push_back("move"); });
    root->setVisible(false);
    // The root is hidden, and the clip has to advance all the same.
    timeline->play("move", false);
    EXPECT_EQ(box()->getPositionX(), 0) << "the first frame shows at once";
    frames(4);
    EXPECT_EQ(timeline->getCurrentFrame(), 4);
    // The keys are 0 at frame 0 and 90 at frame 9, so each frame adds 10 and frame 4 gives 40.
    EXPECT_FLOAT_EQ(box()->getPositionX(), 40);
    frames(5);
    EXPECT_FLOAT_EQ(box()->getPositionX(), 90);
    EXPECT_TRUE(ends.empty()) << "the last frame is still showing";
    // Four and five steps have reached frame 9. The tenth step finds no further frame, and only
    // then does the end callback run.
    frames(1);
    EXPECT_EQ(ends, std::vector<std::string>{"move"}) << "ten frames of a clip take ten frames";
    EXPECT_FALSE(timeline->isPlaying());
    frames(30);
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_EQ(timeline->getCurrentFrame(), 9);
    EXPECT_FLOAT_EQ(box()->getPositionX(), 90);
}

TEST_F(ActionTimelineTest, SpeedScalesTheFrameCount) {
    timeline->setTimeSpeed(2);
    timeline->play("move", false);
    frames(2);
    // Two steps at speed 2 reach frame 4. Two more at 0.5 add one frame, giving 5, so a change of
    // speed acts from the current frame on.
    EXPECT_EQ(timeline->getCurrentFrame(), 4);
    timeline->setTimeSpeed(0.5f);
    frames(2);
    EXPECT_EQ(timeline->getCurrentFrame(), 5);
}

TEST_F(ActionTimelineTest, LoopStartsOverWithoutReportingAnEnd) {
    int lastFrames = 0;
    timeline->setAnimationEndCallFunc("fade", [this] { ends.push_back("fade"); });
    timeline->setLastFrameCallFunc([&] { ++lastFrames; });
    timeline->play("fade", true);
    // The clip covers frames 10 to 14, five in all. Frame 14 shows after steps 4 and 9, hence two
    // last-frame calls, and 12 steps are two rounds plus 2, which is frame 12.
    frames(12);
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_TRUE(ends.empty());
    EXPECT_EQ(lastFrames, 2);
    EXPECT_EQ(timeline->getCurrentFrame(), 12);
}

TEST_F(ActionTimelineTest, InterruptedClipReportsNoEndAndBindingAgainReplaces) {
    timeline->setAnimationEndCallFunc("move", [this] { ends.push_back("first"); });
    // A clip has one end callback, so "second" takes the place of "first" and does not run beside
    // it.
    timeline->setAnimationEndCallFunc("move", [this] { ends.push_back("second"); });
    timeline->setAnimationEndCallFunc("fade", [this] { ends.push_back("fade"); });
    timeline->play("move", false);
    frames(5);
    // Starting another clip drops the running one without its end callback. The binding itself
    // stays, as the later run of "move" shows.
    timeline->play("fade", false);
    frames(20);
    EXPECT_EQ(ends, std::vector<std::string>{"fade"});
    EXPECT_EQ(box()->getOpacity(), 55);
    timeline->play("move", false);
    frames(10);
    EXPECT_EQ(ends, (std::vector<std::string>{"fade", "second"}));
    timeline->clearAnimationEndCallFunc("move");
    timeline->play("move", false);
    frames(10);
    EXPECT_EQ(ends.size(), 2u);
}

TEST_F(ActionTimelineTest, UnknownClipLeavesThePlayAlone) {
    timeline->play("move", false);
    frames(3);
    // An unknown name must neither stop the running clip nor apply its loop flag. The next step
    // goes from frame 3 to 4 as if nothing had been called.
    timeline->play("nothing", true);
    EXPECT_TRUE(timeline->isPlaying());
    frames(1);
    EXPECT_EQ(timeline->getCurrentFrame(), 4);
    EXPECT_FALSE(timeline->IsAnimationInfoExists("nothing"));
    EXPECT_TRUE(timeline->getAnimationInfo("nothing").name.empty());
    EXPECT_EQ(timeline->getAnimationInfo("fade").endIndex, 14);
}

TEST_F(ActionTimelineTest, OneFrameClipAppliesAndEnds) {
    timeline->setAnimationEndCallFunc("blink", [this] { ends.push_back("blink"); });
    timeline->play("blink", false);
    // Already hidden before the first step, because play applies frame 20 at once.
    EXPECT_FALSE(box()->isVisible());
    frames(1);
    EXPECT_EQ(ends, std::vector<std::string>{"blink"});
}

TEST_F(ActionTimelineTest, EndCallbackMayPlayAgainOrRemoveTheTree) {
    int runs = 0;
    timeline->setAnimationEndCallFunc("blink", [&] {
        if (++runs < 3) {
            timeline->play("blink", false);
        }
    });
    timeline->play("blink", false);
    // Each run lasts one step and the callback starts the next one from inside the timeline's own
    // update. The third call does not start another, so the count stays at 3 for the other two
    // steps.
    frames(5);
    EXPECT_EQ(runs, 3);

    // The callback takes away the node whose action is calling it, on step 10. The two steps after
    // that must run without the tree, and only the scene is looked at from here on.
    timeline->setAnimationEndCallFunc("move", [this] { root->removeFromParent(); });
    timeline->play("move", false);
    frames(12);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ActionTimelineTest, InstancesOfOneFileAreIndependent) {
    Node* other = makeTree();
    ActionTimeline* second = ActionTimeline::create(document);
    other->runAction(second);
    timeline->play("move", false);
    // Both timelines read the same document but keep their own frame. One is paused at 9 with x at
    // 90, while the other advances three steps to 30.
    second->gotoFrameAndPause(9);
    frames(3);
    EXPECT_FLOAT_EQ(box()->getPositionX(), 30);
    EXPECT_FLOAT_EQ(box(other)->getPositionX(), 90);
    EXPECT_FALSE(second->isPlaying());
    EXPECT_EQ(second->getCurrentFrame(), 9);
}

TEST_F(ActionTimelineTest, ATrackOnItsOwnNodeDoesNotKeepTheNodeAlive) {
    auto own = std::make_shared<layout::LayoutDocument>(layout::LayoutParser(nullptr).parse(
        R"(<Csb version="1"><Node name="r"/><Timeline><Track node="r" property="rotation">
             <Key frame="0" value="0"/><Key frame="4" value="40"/></Track></Timeline></Csb>)",
        "own.csb"));
    Node* node = Node::create();
    scene->addChild(node);
    ActionTimeline* spin = ActionTimeline::create(own);
    node->runAction(spin);
    spin->gotoFrameAndPlay(0, false);
    frames(3);
    EXPECT_FLOAT_EQ(node->getRotation(), 30);
    // The track drives the very node that runs the timeline. A counted reference from the track
    // would show as 2 here and could form a ring that is never released.
    EXPECT_EQ(node->getReferenceCount(), 1u) << "only the scene holds the node";
}

TEST_F(ActionTimelineTest, RangePlayDefaultsToTheWholeTimeline) {
    EXPECT_EQ(timeline->getDuration(), 20);
    timeline->gotoFrameAndPlay(0, false);
    EXPECT_EQ(timeline->getEndFrame(), 20);
    // Frames 0 to 20 are 21 frames, so the play is over after 21 steps and the box stays hidden by
    // the key at 20.
    frames(21);
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_FALSE(box()->isVisible());
    timeline->gotoFrameAndPlay(5, 12, true);
    // Frames 5 to 12 are eight frames, so eight steps come back to the start.
    frames(8);
    EXPECT_EQ(timeline->getCurrentFrame(), 5);
}

} // namespace
