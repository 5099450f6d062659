#include "UiTestSupport.h"

#include "engine/support/GLTestView.h"
#include "engine/support/TempDir.h"
#include "engine/widgets/ImageView.h"
#include "ui/LayerBase.h"
#include "ui/UiMenuFourState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A layer that hands out its image buttons' states and writes down the clicks they make.
class MenuLayer : public LayerBase {
public:
    MenuLayer() { m_CsbPath = "menu_layer.csb"; }
    ENUM_MENU_STATE_BIT state(const std::string& name) { return m_FourStateMenus.at(name)->GetState(); }
    UiMenuFourState& menu(const std::string& name) { return *m_FourStateMenus.at(name); }
    bool OnBtnClick(engine::Ref* sender, const std::string& name, const engine::Value& value) override {
        if (LayerBase::OnBtnClick(sender, name, value)) {
            return true;
        }
        clicks.push_back(name);
        return false;
    }
    std::vector<std::string> clicks;
};

class RadioGroups : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::FileUtils::getInstance()->setSearchPaths({dir.path(), ORVIK_RES_DIR});
        dir.write("menu_layer.csb", R"(<?xml version="1.0"?><Csb version="1"><Node name="root"/></Csb>)");
        for (const char* word : {"nor", "dis", "pre", "sel"}) {
            enginetest::writePicture(dir.path() + "tab_" + word + ".png", 4, 4,
                                     enginetest::blocks({{0xFFFFFFFF}}, 4));
        }
        layer = new MenuLayer();
        ASSERT_TRUE(layer->init());
        layer->autorelease();
        scene->addChild(layer);
    }
    engine::ui::ImageView* image() {
        engine::ui::ImageView* view = engine::ui::ImageView::create("tab_nor.png");
        layer->addChild(view);
        return view;
    }

    enginetest::TempDir dir;
    MenuLayer* layer = nullptr;
};

} // namespace

TEST_F(RadioGroups, TheFirstMemberStartsSelectedAndAPressMovesTheSelection) {
    layer->AddRadioButton("tabs", "a", image());
    layer->AddRadioButton("tabs", "b", image());
    layer->AddRadioButton("tabs", "c", image());
    EXPECT_EQ(layer->state("a"), ENUM_MENU_STATE_SELECTED);
    EXPECT_EQ(layer->state("b"), ENUM_MENU_STATE_NORMAL);
    EXPECT_EQ(layer->state("c"), ENUM_MENU_STATE_NORMAL);

    layer->menu("c").SetEnabled(false);
    layer->menu("b").ProcTouchBegan();
    layer->menu("b").ProcTouchEnded();
    EXPECT_EQ(layer->state("a"), ENUM_MENU_STATE_NORMAL);
    EXPECT_EQ(layer->state("b"), ENUM_MENU_STATE_SELECTED);
    EXPECT_EQ(layer->state("c"), ENUM_MENU_STATE_DISABLED) << "a disabled member stays disabled";
    EXPECT_EQ(layer->clicks, std::vector<std::string>{"b"}) << "the press reaches the click handler";
    EXPECT_TRUE(layer->IsAnyRadioButtonTouched("a", "tabs"));
    EXPECT_FALSE(layer->IsAnyRadioButtonTouched("b", "tabs"));

    layer->ResetRadioGroup("tabs", "");
    EXPECT_EQ(layer->state("a"), ENUM_MENU_STATE_SELECTED);
    EXPECT_EQ(layer->state("b"), ENUM_MENU_STATE_NORMAL);
    EXPECT_EQ(layer->state("c"), ENUM_MENU_STATE_NORMAL) << "a reset sets every other member normal";
    layer->SetRadioButtonTouched("tabs", "c");
    EXPECT_EQ(layer->state("c"), ENUM_MENU_STATE_SELECTED);
    EXPECT_TRUE(assertions.empty());
}

TEST_F(RadioGroups, SlipsAreReportedAndThePlayGoesOn) {
    engine::ui::ImageView* first = image();
    layer->AddRadioButton("tabs", "a", first);
    layer->AddRadioButton("tabs", "a", image());
    EXPECT_EQ(assertions.size(), 1u);
    layer->ResetRadioGroup("tabs", "nobody");
    EXPECT_EQ(assertions.size(), 2u);
    EXPECT_EQ(layer->state("a"), ENUM_MENU_STATE_NORMAL) << "an unknown name leaves every member normal";
    layer->SetRadioButtonTouched("never_made", "a");
    layer->ProcRadioButtonState("a", "never_made");
    EXPECT_FALSE(layer->IsAnyRadioButtonTouched("a", "never_made"));
    layer->SetRadioButtonText("never_made", "text");
    layer->ArrangeTwoNodesToCenter("never_made");
    EXPECT_EQ(assertions.size(), 7u) << "each lookup of something never made is reported";
}

TEST_F(RadioGroups, ANodePairIsCentredInItsParentKeepingItsGap) {
    engine::Node* parent = engine::Node::create();
    parent->setContentSize(engine::Size(300, 50));
    layer->addChild(parent);
    engine::Node* icon = engine::Node::create();
    icon->setContentSize(engine::Size(40, 40));
    icon->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
    icon->setPosition(engine::Vec2(100, 20));
    engine::Node* amount = engine::Node::create();
    amount->setContentSize(engine::Size(60, 30));
    amount->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    amount->setPosition(engine::Vec2(110, 30));
    parent->addChild(icon);
    parent->addChild(amount);

    layer->RegisterTwoNodesForArrangement("coin", icon, amount, true);
    layer->ArrangeTwoNodesToCenter("coin");
    EXPECT_FLOAT_EQ(icon->getBoundingBox().getMinX(), 95.0f);
    EXPECT_FLOAT_EQ(amount->getBoundingBox().getMaxX(), 205.0f);
    EXPECT_FLOAT_EQ(amount->getPositionY(), 20.0f) << "both take the left node's height";
    EXPECT_TRUE(assertions.empty());
}
