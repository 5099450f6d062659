/*
 * Runs a bare scene with scripted popups to pin down how SceneBase stacks, shows, hides and
 * messages them. A popup is first registered under a name, then shown in a priority group, and the
 * group together with the order of showing decides drawing order, message order and which popup
 * counts as the top one. The popups write each message and hide into one journal owned by the
 * fixture, so a test can compare the whole sequence of calls.
 */
#include "app/SceneBase.h"
#include "framework/actiongame/NotifyCommonMessage.h"
#include "ui/LayerBase.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <string>
#include <vector>

namespace {

// A popup that records what the scene asks of it and can act from inside a message.
class FakePopup : public LayerBase {
public:
    // The popup is autoreleased, so the caller holds no reference of its own and the scene has to
    // keep it alive. The journal is borrowed and must outlive the popup.
    static FakePopup* create(std::vector<std::string>* journal, const std::string& name) {
        auto* layer = new (std::nothrow) FakePopup();
        layer->m_Journal = journal;
        layer->m_Tag = name;
        layer->autorelease();
        return layer;
    }
    bool HandleMessage(std::shared_ptr<Messaging::Message>) override {
        // The entry is written before the hook runs, so hides triggered by the hook appear after
        // the message that caused them.
        m_Journal->push_back(m_Tag + ":message");
        if (onMessage) {
            onMessage();
        }
        // Read after the hook, so a hook may still change the answer. True tells the scene that
        // the message was taken.
        return accepts;
    }
    void OnHide() override { m_Journal->push_back(m_Tag + ":hide"); }
    bool IsBackLayerHide() override { return backLayerHide; }
    bool IsBackKeyResponse() override { return backKey; }

    bool accepts = false;
    bool backLayerHide = false;
    bool backKey = true;
    std::function<void()> onMessage;

private:
    std::vector<std::string>* m_Journal = nullptr;
    std::string m_Tag;
};

class TestScene : public SceneBase {
public:
    static TestScene* create() {
        auto* scene = new TestScene();
        scene->init();
        scene->autorelease();
        return scene;
    }
    // Overridden empty, so the scene starts without a base layer and a test deals with popups
    // alone.
    void InitBaseLayer() override {}
};

std::shared_ptr<Messaging::Message> text(const char* value) {
    auto message = ActionGame::NotifyCommonMessage::Create();
    message->m_Text = value;
    return message;
}

class SceneBaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = TestScene::create();
        // create() leaves the scene autoreleased. This extra reference keeps it alive through the
        // test and is given back in TearDown().
        scene->retain();
    }
    void TearDown() override {
        // The scene is cleaned while the journal still exists, because hiding a popup at this
        // point would write to it.
        scene->CleanScene();
        scene->release();
    }
    // Registers the popup without showing it. The returned pointer is borrowed, and the name is
    // both the lookup key and the journal prefix.
    FakePopup* add(const std::string& name) {
        FakePopup* popup = FakePopup::create(&journal, name);
        scene->AddPopup(name, popup);
        return popup;
    }

    TestScene* scene = nullptr;
    std::vector<std::string> journal;
};

} // namespace

TEST_F(SceneBaseTest, PopupsAreOrderedByGroupThenAge) {
    FakePopup* a = add("a");
    FakePopup* b = add("b");
    FakePopup* pause = add("pause");
    scene->ShowPopup("a", LAYER_ZORDER_PRIORITY_NORMAL);
    scene->ShowPopup("pause", LAYER_ZORDER_PRIORITY_PAUSE);
    scene->ShowPopup("b", LAYER_ZORDER_PRIORITY_NORMAL);
    // Orders are consecutive across groups: the normal group fills 0 and 1 and the pause group
    // follows at 2. Showing b after pause therefore moves pause up instead of putting b on top.
    EXPECT_EQ(a->getLocalZOrder(), 0);
    EXPECT_EQ(b->getLocalZOrder(), 1);
    EXPECT_EQ(pause->getLocalZOrder(), 2);
    EXPECT_EQ(scene->GetTopPopup(), pause);
    EXPECT_TRUE(scene->HideTopPopup());
    EXPECT_EQ(scene->GetTopPopup(), b);
    EXPECT_FALSE(pause->isVisible());
}

TEST_F(SceneBaseTest, APopupShownTwiceIsClosedByOneHide) {
    FakePopup* a = add("a");
    FakePopup* b = add("b");
    scene->ShowPopup("a", LAYER_ZORDER_PRIORITY_NORMAL);
    scene->ShowPopup("b", LAYER_ZORDER_PRIORITY_NORMAL);
    // The second show must not leave a second entry for b. Otherwise one hide would uncover a
    // stale entry above a.
    scene->ShowPopup("b", LAYER_ZORDER_PRIORITY_NORMAL);
    scene->HidePopup("b", true);
    EXPECT_FALSE(b->isVisible());
    EXPECT_EQ(scene->GetTopPopup(), a) << "no hidden entry is left on top";
    scene->HidePopup(a, true);
    EXPECT_EQ(scene->GetTopPopup(), nullptr);
}

TEST_F(SceneBaseTest, BackLayerHideHidesOnlyItsOwnGroup) {
    FakePopup* low = add("low");
    FakePopup* same = add("same");
    FakePopup* hiding = add("hiding");
    hiding->backLayerHide = true;
    scene->ShowPopup("low", LAYER_ZORDER_PRIORITY_NORMAL);
    scene->ShowPopup("same", LAYER_ZORDER_PRIORITY_PAUSE);
    scene->ShowPopup("hiding", LAYER_ZORDER_PRIORITY_PAUSE);
    // The hiding popup shares the pause group with "same" and not with "low", so "low" stays
    // visible. Closing it brings "same" back.
    EXPECT_TRUE(low->isVisible());
    EXPECT_FALSE(same->isVisible());
    scene->HidePopup(hiding, true);
    EXPECT_TRUE(same->isVisible());
}

TEST_F(SceneBaseTest, MessagesGoLowestGroupFirstNewestFirstAndHandlersMayClosePopups) {
    FakePopup* a = add("a");
    FakePopup* b = add("b");
    FakePopup* pause = add("pause");
    scene->ShowPopup("a", LAYER_ZORDER_PRIORITY_NORMAL);
    scene->ShowPopup("b", LAYER_ZORDER_PRIORITY_NORMAL);
    scene->ShowPopup("pause", LAYER_ZORDER_PRIORITY_PAUSE);
    // The newest popup closes itself and the pause popup while it handles the message: the walk goes
    // on safely, and the closed pause popup, which would have taken it, is no longer offered it.
    b->onMessage = [&] {
        scene->HidePopup(b, true);
        scene->HidePopup(pause, true);
    };
    pause->accepts = true;
    // No popup that was still open accepted the message, so the answer is false although pause was
    // set to accept.
    EXPECT_FALSE(scene->PopupHandleMessage(text("ANY")));
    EXPECT_EQ(journal, (std::vector<std::string>{"b:message", "b:hide", "pause:hide", "a:message"}));
    (void)a;
}

TEST_F(SceneBaseTest, BackButtonWithOnePopupReachesItAndIsNotTaken) {
    FakePopup* a = add("a");
    a->accepts = true;
    scene->ShowPopup("a", LAYER_ZORDER_PRIORITY_NORMAL);
    // The popup is called and accepts, yet the scene answers false while it is the single popup
    // shown.
    EXPECT_FALSE(scene->PopupHandleMessage(text("BACK_BUTTON_CLICK")));
    EXPECT_EQ(journal, std::vector<std::string>{"a:message"});
    add("b");
    scene->ShowPopup("b", LAYER_ZORDER_PRIORITY_NORMAL);
    // With two popups shown the answer can be true. Here b, the newer one, refuses while a still
    // accepts.
    EXPECT_TRUE(scene->PopupHandleMessage(text("BACK_BUTTON_CLICK")));
}

TEST_F(SceneBaseTest, RegistryLookupsInsertNothingAndARenamedLayerIsReleased) {
    EXPECT_EQ(scene->GetCommonPopup(), nullptr);
    EXPECT_EQ(scene->GetPopup(SceneBase::kCommonPopupName), nullptr) << "the lookup left no empty entry";

    FakePopup* first = add("same");
    // The test holds its own reference, so the layer survives being replaced and its count can
    // still be read. Without it the last check could touch a deleted object.
    first->retain();
    const int held = first->getReferenceCount();
    FakePopup* second = add("same");
    EXPECT_EQ(first->getReferenceCount(), held - 1) << "the scene gave up the replaced layer";
    EXPECT_EQ(scene->GetPopup("same"), second);
    first->release();
}

TEST_F(SceneBaseTest, HideTopPopupAnswersForTheBackKey) {
    // With nothing shown there is nothing to close, and false reports that the key was not used.
    EXPECT_FALSE(scene->HideTopPopup());
    FakePopup* stubborn = add("stubborn");
    stubborn->backKey = false;
    scene->ShowPopup("stubborn", LAYER_ZORDER_PRIORITY_NORMAL);
    // A popup that does not respond to the back key still uses it up: the answer is true, but the
    // popup stays open and on top.
    EXPECT_TRUE(scene->HideTopPopup());
    EXPECT_TRUE(stubborn->isVisible());
    EXPECT_EQ(scene->GetTopPopup(), stubborn);
}
