/*
 * Tests the node tree through small trees built by hand: lookup by name, draw order, transforms,
 * opacity, visibility, and entering or leaving a scene. Geometry and opacity are read straight
 * from the nodes, while the drawing tests run one frame against a recording renderer and compare
 * the sequence of quads it saw. For these, each layer's height serves as its identity, so a whole
 * draw order can be compared as a list of numbers.
 */
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/actions/MoveBy.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Node.h"

using namespace engine;
using namespace enginetest;

namespace {

class NodeTest : public EngineTest {};

Node* named(const std::string& name) {
    Node* node = Node::create();
    node->setName(name);
    return node;
}

// Colour quads of width 1 whose height tells them apart in the recorded draws.
LayerColor* marker(float id) {
    return LayerColor::create(Color4B::WHITE, 1, id);
}

// Works because no marker is moved or scaled: with its bottom edge at 0, the y of a quad's top
// left corner is the height given to marker().
std::vector<float> drawnIds(const RecordingRenderer& renderer) {
    std::vector<float> ids;
    for (const auto& draw : renderer.draws) {
        ids.push_back(draw.quad.tl.position.y);
    }
    return ids;
}

} // namespace

TEST_F(NodeTest, LookupByNameIsDeepDirectChildrenFirstThenEachSubtreeInOrder) {
    Node* root = Node::create();
    Node* a = named("a");
    Node* b = named("target");
    Node* aChild = named("c");
    Node* deep = named("deep");
    Node* late = named("deep");
    root->addChild(a);
    root->addChild(b);
    a->addChild(aChild);
    a->addChild(named("target"));
    aChild->addChild(deep);
    // This one sits a level higher than the node meant to be found, so a search level by level
    // would return it first.
    b->addChild(late);
    EXPECT_EQ(root->getChildByName("target"), b) << "a direct child wins over a deeper one";
    EXPECT_EQ(root->getChildByName("deep"), deep)
        << "the first child's whole subtree comes before the second's";
    EXPECT_EQ(root->getChildByName("missing"), nullptr);
    EXPECT_EQ(root->getChildByName(""), nullptr);
}

TEST_F(NodeTest, DrawsByLocalZKeepingOrderOfAddingAmongEquals) {
    Scene* scene = runScene();
    LayerColor* parent = marker(100);
    scene->addChild(parent);
    parent->addChild(marker(1), 2);
    parent->addChild(marker(2), -1);
    parent->addChild(marker(3), 2);
    parent->addChild(marker(4), 0);
    parent->addChild(marker(5), -1);
    RecordingRenderer renderer;
    director()->setRenderer(&renderer);
    frames(1);
    // Children with negative z come before the parent's own quad, the rest after it: z -1 gives 2
    // and 5, then comes 100, then z 0 gives 4 and z 2 gives 1 and 3.
    EXPECT_EQ(drawnIds(renderer), (std::vector<float>{2, 5, 100, 4, 1, 3}));
}

TEST_F(NodeTest, HiddenNodeDrawsNeitherItselfNorItsChildren) {
    Scene* scene = runScene();
    LayerColor* parent = marker(1);
    parent->addChild(marker(2));
    scene->addChild(parent);
    scene->addChild(marker(3));
    parent->setVisible(false);
    RecordingRenderer renderer;
    director()->setRenderer(&renderer);
    frames(1);
    EXPECT_EQ(drawnIds(renderer), (std::vector<float>{3}));
}

TEST_F(NodeTest, RotationIsClockwiseInDegreesAboutTheAnchor) {
    Node* node = Node::create();
    node->setContentSize(Size(20, 10));
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    node->setPosition(100, 100);
    node->setRotation(90);
    // The anchor (10, 5) sits on the position; a point 10 to its right turns to 10 below it.
    const Vec2 world = node->convertToWorldSpace(Vec2(20, 5));
    EXPECT_NEAR(world.x, 100, 1e-4);
    EXPECT_NEAR(world.y, 90, 1e-4);
    const Vec2 back = node->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, 20, 1e-4);
    EXPECT_NEAR(back.y, 5, 1e-4);
}

TEST_F(NodeTest, NestedTransformsAndBoundingBox) {
    Node* parent = Node::create();
    parent->setPosition(50, 60);
    parent->setScale(2.0f);
    Node* child = Node::create();
    child->setContentSize(Size(10, 4));
    child->setAnchorPoint(Vec2(1, 0));
    child->setPosition(5, 5);
    child->setScaleX(3.0f);
    parent->addChild(child);
    // In the parent's coordinates, so the parent's scale plays no part: the width is 10 * 3 = 30,
    // and the anchor at the right edge puts the left one at 5 - 30 = -25.
    EXPECT_EQ(child->getBoundingBox(), Rect(-25, 5, 30, 4));
    // The top right corner lies at (5, 9) in the parent, which doubles it and adds its position:
    // 50 + 10 = 60 and 60 + 18 = 78.
    EXPECT_EQ(child->convertToWorldSpace(Vec2(10, 4)), Vec2(60, 78));
    EXPECT_EQ(child->convertToWorldSpaceAR(Vec2::ZERO), Vec2(60, 70));
}

TEST_F(NodeTest, IgnoringTheAnchorPlacesTheCornerButKeepsThePivot) {
    Scene* scene = Scene::create();
    EXPECT_EQ(scene->getContentSize(), Size(1280, 720));
    EXPECT_EQ(scene->convertToWorldSpace(Vec2::ZERO), Vec2::ZERO);
    // Scaling works about the centre (640, 360) although the unscaled scene has its corner at the
    // origin, so the centre is the point that stays put.
    scene->setScale(0.5f);
    EXPECT_EQ(scene->convertToWorldSpace(Vec2(640, 360)), Vec2(640, 360));
}

TEST_F(NodeTest, OpacityCascadesDownTheTreeButAColourLayerKeepsItsOwn) {
    Node* root = Node::create();
    Node* child = Node::create();
    Node* grandchild = Node::create();
    root->addChild(child);
    child->addChild(grandchild);
    root->setOpacity(128);
    child->setOpacity(128);
    // 128 * 128 / 255 is about 64.25, kept as 64; the grandchild's own 255 leaves that unchanged.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 64);
    EXPECT_EQ(grandchild->getOpacity(), 255);

    Node* added = Node::create();
    grandchild->addChild(added);
    EXPECT_EQ(added->getDisplayedOpacity(), 64) << "a child added later takes on the cascade";

    auto* dim = LayerColor::create(Color4B(0, 0, 0, 100));
    Node* popup = Node::create();
    dim->addChild(popup);
    EXPECT_EQ(popup->getDisplayedOpacity(), 255);

    // Takes effect on the existing children at once, leaving the child its own 128.
    root->setCascadeOpacityEnabled(false);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
}

TEST_F(NodeTest, VisibleInTreeNeedsEveryAncestorVisible) {
    Node* root = Node::create();
    Node* middle = Node::create();
    Node* leaf = Node::create();
    root->addChild(middle);
    middle->addChild(leaf);
    EXPECT_TRUE(leaf->isVisibleInTree());
    middle->setVisible(false);
    EXPECT_FALSE(leaf->isVisibleInTree());
    EXPECT_TRUE(root->isVisibleInTree());
}

TEST_F(NodeTest, RetainedNodeWorksAgainInAnotherScene) {
    Scene* first = runScene();
    RefPtr<Node> node = Node::create();
    first->addChild(node);
    node->runAction(MoveBy::create(1.0f, Vec2(600, 0)));
    frames(1);
    node->removeFromParent();
    Scene* second = Scene::create();
    director()->replaceScene(second);
    frames(1);
    // Drops the pool's references, so that the RefPtr is what keeps the removed node alive.
    AutoreleasePool::getInstance().clear();

    second->addChild(node);
    EXPECT_TRUE(node->isRunning());
    const Vec2 start = node->getPosition();
    node->runAction(MoveBy::create(0.5f, Vec2(0, 30)));
    int fires = 0;
    node->schedule([&](float) { ++fires; }, "again");
    frames(30);
    // Had the first move survived, its 600 units a second would show in x.
    EXPECT_EQ(node->getPosition(), start + Vec2(0, 30)) << "the old move was stopped with the removal";
    EXPECT_EQ(fires, 30);
}

TEST_F(NodeTest, ChildRemovingItselfWhileEnteringLeavesSiblingsEntered) {
    Scene* scene = runScene();
    Node* parent = Node::create();
    class SelfRemoving : public Node {
    public:
        void onEnter() override {
            // Entering is finished first; then the removal changes the parent's child list while
            // the parent is still bringing its children in.
            Node::onEnter();
            removeFromParent();
        }
    };
    auto* quitter = new SelfRemoving();
    quitter->autorelease();
    Node* sibling = Node::create();
    parent->addChild(quitter);
    parent->addChild(sibling);
    scene->addChild(parent);
    EXPECT_TRUE(sibling->isRunning());
    EXPECT_EQ(parent->getChildrenCount(), 1u);
}
