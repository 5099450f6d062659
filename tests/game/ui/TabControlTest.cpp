/*
 * Drives a LayerTabControl through opening, switching, hiding and locking tabs, and checks the
 * order of the calls it makes. Tabs and the Page objects it creates write into one journal owned
 * by the fixture, which the test compares with an expected list and clears between steps. The
 * layout is written to a temporary directory before the control is created, because the control
 * loads it by file name.
 */
#include "UiTestSupport.h"

#include "engine/support/TempDir.h"
#include "framework/actiongame/NotifyCommonMessage.h"
#include "ui/LayerTabControl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The counts differ: three buttons, but two backgrounds and two holders. Tab 2 thus has neither a
// background nor a holder of its own, and tab0 carries a "dummy" child that must be gone after
// loading.
const char* const kTabLayout = R"(<?xml version="1.0" encoding="UTF-8"?>
<Csb version="1">
  <Node name="root">
    <Node name="tab_control">
      <Node name="bgs">
        <Node name="bg0" visible="false"/>
        <Node name="bg1" visible="false"/>
      </Node>
      <Node name="buttons">
        <ImageView name="button0" image="common/ui_component/tab_nor.png"/>
        <ImageView name="button1" image="common/ui_component/tab_nor.png"/>
        <ImageView name="button2" image="common/ui_component/tab_nor.png"/>
      </Node>
      <Node name="tabs">
        <Node name="tab0" position="40,30"><Node name="dummy"/></Node>
        <Node name="tab1" position="40,30"/>
      </Node>
    </Node>
  </Node>
</Csb>
)";

// A page that writes down what its tab control asks of it.
class Page : public LayerBase {
public:
    static Page* create(std::vector<std::string>* journal, int index) {
        auto* page = new Page();
        // The qualified name calls Layer's own init without virtual dispatch, so an override
        // further down does not run.
        page->engine::Layer::init();
        page->autorelease();
        // The journal is borrowed, not owned. It has to be set before the first callback, since
        // the callbacks dereference it unchecked.
        page->m_Journal = journal;
        page->m_Index = std::to_string(index);
        return page;
    }
    void OnEnter() override { m_Journal->push_back("enter " + m_Index); }
    void OnHide() override { m_Journal->push_back("hide " + m_Index); }
    void SetData(ArgumentMap* data) override {
        // Reads the "what" entry, so a test that passes data has to fill in that key.
        m_Journal->push_back("data " + m_Index + " " + (*data)["what"].GetString());
    }
    bool HandleMessage(std::shared_ptr<Messaging::Message>) override {
        m_Journal->push_back("message " + m_Index);
        return true;
    }

private:
    std::vector<std::string>* m_Journal = nullptr;
    std::string m_Index;
};

class Tabs : public LayerTabControl {
public:
    static Tabs* create(std::vector<std::string>* journal) {
        auto* tabs = new Tabs();
        tabs->m_Journal = journal;
        // Set ahead of init(), which needs to know the layout to load.
        tabs->m_CsbPath = "tabs.csb";
        EXPECT_TRUE(tabs->init());
        tabs->autorelease();
        return tabs;
    }
    LayerBase* CreateTabPage(int index, engine::Node*& holder) override {
        m_Journal->push_back("make " + std::to_string(index));
        Page* page = Page::create(m_Journal, index);
        // The page is autoreleased, so being added to the holder is what keeps it alive after this
        // call.
        holder->addChild(page);
        return page;
    }
    void OnTabPageOpened(int index) override { m_Journal->push_back("opened " + std::to_string(index)); }
    bool CheckTabButtonTouchable(int index) override { return index != lockedTab; }
    // -1 equals no tab index, so every tab can be touched until a test sets this.
    int lockedTab = -1;

private:
    std::vector<std::string>* m_Journal = nullptr;
};

class TabControl : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        dir.write("tabs.csb", kTabLayout);
        // The temporary directory comes first for tabs.csb; the resource directory stays in the
        // list for the button images. The base TearDown puts the saved paths back.
        engine::FileUtils::getInstance()->setSearchPaths({dir.path(), ORVIK_RES_DIR});
        tabs = Tabs::create(&journal);
        scene->addChild(tabs);
    }
    bool shown(const char* name) const { return tabs->getChildByName(name)->isVisible(); }

    enginetest::TempDir dir;
    std::vector<std::string> journal;
    Tabs* tabs = nullptr;
};

} // namespace

TEST_F(TabControl, TabsMakeTheirPagesOnceAndShowTheirOwnBackground) {
    EXPECT_EQ(tabs->getChildByName("dummy"), nullptr) << "the layout's placeholder is gone";
    engine::Node* madeHolder = tabs->getChildByName("tabs");
    ASSERT_NE(madeHolder, nullptr);
    // Two holders from the layout and one added for button2 make three.
    EXPECT_EQ(madeHolder->getChildrenCount(), 3u) << "the tab without a holder gets one";

    LayerBase::ArgumentMap data{{"what", Util::Variant("gems")}};
    tabs->OpenTabPage(1, &data);
    // The page gets its data before it is entered, so OnEnter can already use it. The control's
    // own OnTabPageOpened comes last.
    EXPECT_EQ(journal, (std::vector<std::string>{"make 1", "data 1 gems", "enter 1", "opened 1"}));
    ASSERT_NE(tabs->GetTabPage<Page>(1), nullptr);
    EXPECT_EQ(tabs->GetTabPage(1)->getName(), LayerTabControl::CreateTabPageName(1));
    EXPECT_EQ(tabs->GetTabPage(2), nullptr);
    EXPECT_TRUE(shown("bg1"));
    EXPECT_EQ(tabs->GetLastSelectedTabIndex(), 1);

    journal.clear();
    // The digit at the end of the button name is the tab index. The old page is hidden before the
    // new one is made, and no "data" line appears because a tap brings no arguments.
    EXPECT_FALSE(tabs->OnBtnClick(nullptr, "__tap__2", engine::Value()));
    EXPECT_EQ(journal, (std::vector<std::string>{"hide 1", "make 2", "enter 2", "opened 2"}));
    EXPECT_FALSE(shown("bg1"));
    EXPECT_TRUE(shown("bg0")) << "a tab without a background shows the first one";
    EXPECT_FALSE(shown("tab1"));

    journal.clear();
    tabs->OnBtnClick(nullptr, "__tap__2", engine::Value());
    // There is no "make 2" either: the page made by the first tap is kept and entered again.
    EXPECT_EQ(journal, (std::vector<std::string>{"enter 2", "opened 2"}))
        << "the same tab again is not hidden";
    EXPECT_TRUE(tabs->GetTabPage(2)->getParent()->isVisible());

    journal.clear();
    EXPECT_TRUE(tabs->HandleMessage(ActionGame::NotifyCommonMessage::Create()));
    tabs->OnHide();
    // A message reaches just the open page, while OnHide goes to both pages made so far. Page 1
    // was already hidden by the switch and is told again, so a page's OnHide must cope with
    // repeated calls.
    EXPECT_EQ(journal, (std::vector<std::string>{"message 2", "hide 1", "hide 2"}));

    journal.clear();
    tabs->lockedTab = 0;
    tabs->OnBtnClick(nullptr, "__tap__0", engine::Value());
    // The lock holds for a direct call as well as for a tap, and leaves the last selected index at
    // 2.
    tabs->OpenTabPage(0, nullptr);
    EXPECT_TRUE(journal.empty()) << "a tab that is not touchable stays closed";
    EXPECT_EQ(tabs->GetLastSelectedTabIndex(), 2);
}
