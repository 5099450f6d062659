#include "UiTestSupport.h"

#include "engine/scene/Director.h"
#include "engine/support/TempDir.h"
#include "engine/widgets/Text.h"
#include "ui/LayerAnimation.h"
#include "ui/LayerTooltip.h"
#include "ui/UiMenuTooltip.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A screen with three pressable spots: the middle, the top edge and the right edge.
class ScreenLayer : public LayerBase {
public:
    explicit ScreenLayer(const std::string& csb) { m_CsbPath = csb; }
};

class Tooltips : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::FileUtils::getInstance()->setSearchPaths({dir.path(), ORVIK_RES_DIR});
        dir.write("screen.csb", R"(<?xml version="1.0"?><Csb version="1"><Node name="root">
            <Node name="node_middle" position="640,360" size="80,80" anchor="0.5,0.5"/>
            <Node name="node_top" position="640,690" size="80,40" anchor="0.5,0.5"/>
            <Node name="node_right" position="1270,360" size="20,20" anchor="0.5,0.5"/>
            </Node></Csb>)");
        dir.write("other.csb", R"(<?xml version="1.0"?><Csb version="1"><Node name="root">
            <Node name="node_middle" position="640,360" size="80,80" anchor="0.5,0.5"/></Node></Csb>)");
        screen = make("screen.csb");
        tooltip = LayerTooltip::create();
        ASSERT_NE(tooltip, nullptr);
        scene->addChild(tooltip, 3);
        tooltip->AttachLayer(screen);
        for (const char* name : {"node_middle", "node_top", "node_right"}) {
            tooltip->LinkNode(screen, std::string(name), ENUM_TOOLTIP_TYPE_SMALL, nullptr);
            tooltip->SetText(screen, std::string(name), std::string("about ") + name, 0, 0);
        }
        UiMenuTooltip::m_OccupiedMenuTag.clear();
    }
    ScreenLayer* make(const std::string& csb) {
        auto* layer = new ScreenLayer(csb);
        EXPECT_TRUE(layer->init());
        layer->autorelease();
        scene->addChild(layer);
        return layer;
    }
    bool shown() const {
        // The layer's own copy of the small layout stays off screen; the shown one is the child layout's.
        for (engine::Node* child : tooltip->getChildren()) {
            if (auto* layout = dynamic_cast<LayerAnimation*>(child)) {
                if (layout->GetRootNode()->isVisible()) {
                    return true;
                }
            }
        }
        return false;
    }
    LayerAnimation* smallLayout() const {
        for (engine::Node* child : tooltip->getChildren()) {
            if (auto* layout = dynamic_cast<LayerAnimation*>(child)) {
                return layout;
            }
        }
        return nullptr;
    }
    static void press(int id, engine::Vec2 at) { dispatcher()->handleTouchesBegin({id}, {at}); }
    static void release(int id, engine::Vec2 at) { dispatcher()->handleTouchesEnd({id}, {at}); }
    static void frames(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) {
            director()->mainLoop(1.0f / 60.0f);
        }
    }

    enginetest::TempDir dir;
    ScreenLayer* screen = nullptr;
    LayerTooltip* tooltip = nullptr;
};

TEST_F(Tooltips, APressShowsAndTheReleaseHidesASecondLater) {
    EXPECT_FALSE(shown());
    press(0, {640, 360});
    EXPECT_TRUE(shown());
    EXPECT_EQ(smallLayout()->getChildByName<engine::ui::Text>("Text_1")->getString(), "about node_middle");
    release(0, {640, 360});
    frames(0.5f);
    EXPECT_TRUE(shown());
    press(0, {640, 360});
    frames(0.7f);
    EXPECT_TRUE(shown()) << "the pending hide of the first release is stale";
    release(0, {640, 360});
    frames(1.1f);
    EXPECT_FALSE(shown());
}

TEST_F(Tooltips, ASecondFingerChangesNothing) {
    press(0, {640, 360});
    press(1, {640, 690});
    release(1, {640, 690});
    frames(1.2f);
    EXPECT_TRUE(shown());
    EXPECT_EQ(smallLayout()->getChildByName<engine::ui::Text>("Text_1")->getString(), "about node_middle");
    release(0, {640, 360});
    frames(1.1f);
    EXPECT_FALSE(shown());
}

TEST_F(Tooltips, KeepsClearOfTheScreenEdges) {
    const engine::Size design = director()->getWinSize();
    tooltip->ShowTooltip(std::string("node_top"), false);
    const engine::Node* background = smallLayout()->getChildByName("tooltip_s");
    const engine::Size bubble = background->getContentSize();
    EXPECT_FLOAT_EQ(smallLayout()->getPositionY(), 670.0f - 20.0f - bubble.height / 2) << "below the node";

    tooltip->ShowTooltip(std::string("node_right"), false);
    EXPECT_FLOAT_EQ(smallLayout()->getPositionX(),
                    design.width - smallLayout()->getChildByName("tooltip_s")->getContentSize().width / 2 -
                        20.0f);
    EXPECT_GT(smallLayout()->getPositionY(), 370.0f) << "above the node";

    tooltip->ShowTooltip(std::string("node_middle"), false);
    EXPECT_FLOAT_EQ(smallLayout()->getPositionX(), 640.0f);
    const engine::Size middle = smallLayout()->getChildByName("tooltip_s")->getContentSize();
    EXPECT_FLOAT_EQ(smallLayout()->getPositionY(), 400.0f + 20.0f + middle.height / 2);
}

TEST_F(Tooltips, AttachingAnotherLayerHidesTheOldTooltipsAndForgetsTheDefault) {
    tooltip->SetDefaultTooltip(screen, std::string("node_middle"));
    tooltip->ShowTooltip(std::string("node_top"), false);
    tooltip->AttachLayer(screen);
    EXPECT_TRUE(shown()) << "the same layer keeps its tooltips";
    EXPECT_TRUE(tooltip->IsNodeExist(screen, std::string("node_top")));
    tooltip->HideTooltip(std::string("node_top"), 0.0f);
    EXPECT_FALSE(shown()) << "the default was forgotten by the attach";

    tooltip->SetDefaultTooltip(screen, std::string("node_middle"));
    tooltip->HideTooltip(std::string("node_top"), 0.0f);
    EXPECT_TRUE(shown()) << "the default stands when nothing else is shown";

    ScreenLayer* other = make("other.csb");
    tooltip->AttachLayer(other);
    EXPECT_FALSE(shown());
    EXPECT_EQ(tooltip->GetTooltipObjectOnCurrentLayer(std::string("node_middle")), nullptr);

    ScreenLayer* twin = make("screen.csb");
    EXPECT_NE(tooltip->GetTooltipObject(twin, std::string("node_top")), nullptr)
        << "layers on one layout file share their links";
}

TEST_F(Tooltips, MissingLinksAndLabelsAreReportedAndChangeNothing) {
    std::vector<std::string> lines;
    engine::setLogSink([&lines](std::string_view line) { lines.emplace_back(line); });
    tooltip->SetText(screen, std::string("node_none"), "text", 0, 0);
    tooltip->SetText(screen, std::string("node_middle"), "second row", 1, 0);
    tooltip->ShowTooltip(std::string("node_middle"), false);
    engine::setLogSink(nullptr);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("SetText"), std::string::npos);
    EXPECT_NE(lines[1].find("ShowTooltip"), std::string::npos);
    EXPECT_FALSE(shown()) << "the show stops at the key without a label";
}

} // namespace
