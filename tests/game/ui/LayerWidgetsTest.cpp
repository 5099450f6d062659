#include "UiTestSupport.h"

#include "engine/layout/ActionTimeline.h"
#include "engine/support/GLTestView.h"
#include "engine/support/TempDir.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "ui/LayerBase.h"
#include "ui/UiCloseButton.h"
#include "ui/UiCommonLongButton.h"
#include "ui/UiCommonSmallButton.h"
#include "ui/UiMenuFourState.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A layer that writes down the menu events it receives.
class RecordingLayer : public LayerBase {
public:
    RecordingLayer() { m_CsbPath = "recording_layer.csb"; }
    void OnMenuPressBegan(const std::string& name) override { log.push_back("began " + name); }
    void OnMenuPressEnded(const std::string& name) override { log.push_back("ended " + name); }
    void ProcMenu(const std::string& name) override { log.push_back("menu " + name); }
    std::vector<std::string> log;
};

class LayerWidgets : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::FileUtils::getInstance()->setSearchPaths({dir.path(), ORVIK_RES_DIR});
        dir.write("recording_layer.csb",
                  R"(<?xml version="1.0"?><Csb version="1"><Node name="root"/></Csb>)");
        layer = new RecordingLayer();
        ASSERT_TRUE(layer->init());
        layer->autorelease();
        scene->addChild(layer);
    }
    engine::Node* embedded(const std::string& file, int y = 360) {
        const std::string holder = "holder_" + std::to_string(holders++) + ".csb";
        dir.write(holder,
                  "<?xml version=\"1.0\"?><Csb version=\"1\"><Node name=\"holder\"><Embed name=\"csb_part\" "
                  "file=\"" +
                      file + "\" position=\"640," + std::to_string(y) + "\"/></Node></Csb>");
        engine::Node* node = engine::CsbLoader::createNode(holder);
        layer->addChild(node);
        return node->getChildByName("csb_part");
    }
    // A picture of the image-button family, with the given siblings present.
    std::string pictures(const std::string& stem, std::initializer_list<const char*> words) {
        for (const char* word : words) {
            enginetest::writePicture(dir.path() + stem + "_" + word + ".png", 4, 4,
                                     enginetest::blocks({{0xFFFFFFFF}}, 4));
        }
        return stem + "_nor.png";
    }

    enginetest::TempDir dir;
    RecordingLayer* layer = nullptr;
    int holders = 0;
};

} // namespace

TEST_F(LayerWidgets, PressedButtonsReportAfterTheirPressBehindTheBlocker) {
    engine::Node* closeNode = embedded("common/ui_component/close_button.csb", 600);
    engine::Node* longNode = embedded("common/ui_component/long_button.csb", 360);
    engine::Node* smallNode = embedded("common/ui_component/small_button.csb", 120);
    auto close = UiCloseButton::create(closeNode);
    auto longButton = UiCommonLongButton::create(longNode);
    auto small = UiCommonSmallButton::create(smallNode);
    std::vector<engine::Ref*> senders;
    close->setClickCallback(layer, [&senders](engine::Ref* sender) { senders.push_back(sender); });
    longButton->setClickCallback(layer, [&senders](engine::Ref* sender) { senders.push_back(sender); });
    small->setClickCallback(layer, nullptr);

    const struct {
        engine::Node* node;
        const char* inner;
        bool reports;
    } presses[] = {{closeNode, "btn_close", true}, {longNode, "btn_play", true}, {smallNode, "btn", false}};
    for (const auto& press : presses) {
        auto* inner = press.node->getChildByName<engine::ui::Button>(press.inner);
        const size_t before = senders.size();
        tap(inner);
        EXPECT_TRUE(layer->IsTouchBlocked("button")) << press.inner << ": blocked while the press plays";
        EXPECT_EQ(senders.size(), before) << press.inner << ": nothing is reported before the press ends";
        frames(20);
        EXPECT_FALSE(layer->IsTouchBlocked("button")) << press.inner;
        ASSERT_EQ(senders.size(), before + (press.reports ? 1 : 0)) << press.inner;
        if (press.reports) {
            EXPECT_EQ(senders.back(), inner) << "the inner button is the sender";
        }
    }

    longButton->setButtonText("Next stage");
    EXPECT_EQ(longNode->getChildByName<engine::ui::Text>("text")->getString(), "Next stage");
    small->setIconImage("Home.png");
    EXPECT_EQ(smallNode->getChildByName<engine::ui::ImageView>("img_icon")->getRenderFile(),
              "sprite/button_small_icons/Home.png");
    small->setButtonEnabled(false);
    EXPECT_FALSE(smallNode->getChildByName<engine::ui::Button>("btn")->isEnabled());
    EXPECT_TRUE(assertions.empty());
}

TEST_F(LayerWidgets, AButtonWithoutAPressClipReportsAtOnceAndLeavesNoBlocker) {
    dir.write("bare_close.csb", R"(<?xml version="1.0"?><Csb version="1"><Node name="bare">
        <Button name="btn_close" normal="common/button/button_blue_nor.png" size="100,60" position="640,360"/>
        </Node></Csb>)");
    engine::Node* node = engine::CsbLoader::createNode("bare_close.csb");
    ASSERT_NE(node, nullptr) << engine::CsbLoader::getLastError();
    layer->addChild(node);
    auto close = UiCloseButton::create(node);
    std::vector<engine::Ref*> senders;
    close->setClickCallback(layer, [&senders](engine::Ref* sender) { senders.push_back(sender); });
    auto* inner = node->getChildByName<engine::ui::Button>("btn_close");
    tap(inner);
    EXPECT_FALSE(layer->IsTouchBlocked("button"));
    ASSERT_EQ(senders.size(), 1u);
    EXPECT_EQ(senders.back(), inner);
    tap(inner);
    EXPECT_EQ(senders.size(), 2u) << "the screen still takes presses";
    EXPECT_EQ(assertions.size(), 1u) << "the node without a timeline is reported once";
}

TEST_F(LayerWidgets, FourStateMenuFallsBackToTheNormalPicture) {
    engine::ui::ImageView* image = engine::ui::ImageView::create(pictures("tab", {"nor", "pre", "sel"}));
    engine::ui::Text* normalLabel = engine::ui::Text::create("Tab", "", 24);
    normalLabel->setName("text_nor");
    engine::ui::Text* selectedLabel = engine::ui::Text::create("Tab", "", 24);
    selectedLabel->setName("text_sel");
    image->addChild(normalLabel);
    image->addChild(selectedLabel);
    layer->addChild(image);

    UiMenuFourState menu;
    menu.Init(layer, layer, "tab_a", image, "");
    EXPECT_TRUE(menu.IsVisible());
    EXPECT_EQ(image->getRenderFile(), "tab_nor.png");
    EXPECT_TRUE(normalLabel->isVisible());
    EXPECT_FALSE(selectedLabel->isVisible());

    menu.SetEnabled(false);
    EXPECT_EQ(menu.GetState(), ENUM_MENU_STATE_DISABLED);
    EXPECT_EQ(image->getRenderFile(), "tab_nor.png") << "no disabled picture";
    menu.ProcTouchBegan();
    EXPECT_TRUE(layer->log.empty());
    menu.SetEnabled(true);

    menu.ProcTouchBegan();
    EXPECT_EQ(image->getRenderFile(), "tab_pre.png");
    menu.ProcTouchEnded();
    EXPECT_EQ(menu.GetState(), ENUM_MENU_STATE_SELECTED);
    EXPECT_TRUE(menu.IsGroupLeader());
    EXPECT_EQ(image->getRenderFile(), "tab_sel.png");
    EXPECT_TRUE(selectedLabel->isVisible());
    EXPECT_FALSE(normalLabel->isVisible());
    EXPECT_EQ(layer->log, (std::vector<std::string>{"began tab_a", "ended tab_a", "menu tab_a"}));

    layer->log.clear();
    menu.ProcTouchBegan();
    menu.ProcTouchEnded();
    EXPECT_TRUE(layer->log.empty()) << "a selected button takes no press";
    menu.SetText("Changed", 4);
    EXPECT_EQ(normalLabel->getString(), "Tab");
    menu.SetText("Both");
    EXPECT_EQ(selectedLabel->getString(), "Both");
    menu.ProcTouchCanceled();
    EXPECT_EQ(menu.GetState(), ENUM_MENU_STATE_NORMAL) << "outside a group a cancel returns to normal";
    EXPECT_TRUE(assertions.empty());
}

TEST_F(LayerWidgets, FourStateMenuWithoutSelectedPictureReturnsToNormal) {
    engine::ui::ImageView* image = engine::ui::ImageView::create(pictures("plain", {"nor"}));
    layer->addChild(image);
    UiMenuFourState menu;
    menu.Init(layer, layer, "plain", image, "");
    menu.ProcTouchBegan();
    menu.ProcTouchMoved();
    EXPECT_EQ(menu.GetState(), ENUM_MENU_STATE_PRESSED) << "a move alone keeps the press";
    menu.ProcTouchEnded();
    EXPECT_EQ(menu.GetState(), ENUM_MENU_STATE_NORMAL);
    EXPECT_FALSE(menu.IsGroupLeader());

    menu.ProcTouchBegan();
    menu.Lock();
    menu.ProcTouchMoved();
    EXPECT_EQ(menu.GetState(), ENUM_MENU_STATE_NORMAL) << "locked while pressed";
    menu.Unlock();
    menu.ProcTouchBegan();
    menu.SetVisible(false);
    EXPECT_EQ(menu.GetState(), ENUM_MENU_STATE_NORMAL);
    EXPECT_FALSE(image->isVisible());
    EXPECT_EQ(layer->log.back(), "began plain") << "hiding a pressed button sends nothing more";
    EXPECT_TRUE(assertions.empty());

    engine::ui::ImageView* broken = engine::ui::ImageView::create("missing_nor.png");
    UiMenuFourState missing;
    missing.Init(layer, layer, "missing", broken, "");
    EXPECT_EQ(assertions.size(), 1u) << "only the normal picture is required";
}
