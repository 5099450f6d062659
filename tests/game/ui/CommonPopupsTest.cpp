/*
 * Drives the shared popups and the waiting overlay frame by frame and checks what the player would
 * see and which callbacks run. A layer lives in two places here: in the test scene's node tree,
 * where it is updated and tapped, and, for the popups, in the registry of a separate host scene,
 * which LayerBase asks for the top popup. Popup rows come from the loaded script tables plus a few
 * rows the fixture adds and later erases. The usual course of a test is to show, let the opening
 * animation finish, tap, and then look at counters and visibility. FormatMessage is static and is
 * tested without any scene.
 */
#include "UiTestSupport.h"

#include "app/SceneBase.h"
#include "data/DataPopup.h"
#include "data/DataPopupList.h"
#include "data/DataUiString.h"
#include "data/DataUiStringList.h"
#include "data/ResourceManager.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Text.h"
#include "ui/LayerCommonInputPopup.h"
#include "ui/LayerCommonPopup.h"
#include "ui/LayerCommonPopupWithAsset.h"
#include "ui/LayerWaitingNetworkResponse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A scene that only keeps the popup registry and stack, as every scene does.
class PopupHost : public SceneBase {
public:
    // The new object's own reference goes to the autorelease pool, so a caller that keeps the host
    // beyond the current frame has to retain it, as SetUp does.
    static PopupHost* create() {
        auto* host = new PopupHost();
        host->init();
        host->autorelease();
        return host;
    }
    // The host needs no main layer, because the popups under test are attached to the fixture's
    // scene instead.
    void InitBaseLayer() override {}
};

class CommonPopups : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The tables have to be loaded first: addRow writes into the popup table reached through
        // the ResourceManager, and the tests look up rows such as confirm_to_buy_item in it.
        CSingletonBase<ResourceManager>::getInstance()->LoadScriptData(false);
        host = PopupHost::create();
        // The host is not part of the running node tree, so this reference is what keeps it alive
        // while frames run. TearDown gives it back with release.
        host->retain();
        LayerBase::SetScene(host);
        addRow("test_ok_close", "OK_CLOSE");
        addRow("test_okcancel_close", "OKCANCEL_CLOSE");
        addRow("test_hideall_close", "HIDEALL_CLOSE");
    }
    void TearDown() override {
        // The popup table belongs to a singleton that outlives the test, so rows left behind would
        // be visible to later tests.
        for (const std::string& key : addedRows) {
            popupTable()->m_Popups.erase(key);
        }
        host->CleanScene();
        host->release();
        LayerBase::UnsetScene();
        UiTest::TearDown();
    }
    static DataPopupList* popupTable() { return ResourceManager::getInstance()->m_DataPopupList.get(); }
    // Caption and message are built from the key, so test_ok_close gets the caption "Caption
    // test_ok_close". Use a key that the loaded data does not have: an existing row would be
    // replaced here and then erased in TearDown.
    void addRow(const std::string& key, const std::string& type) {
        auto row = DataPopup::Create();
        row->Key = key;
        row->Type = type;
        row->Caption_g = "Caption " + key;
        row->Message_g = "Message of " + key;
        popupTable()->m_Popups[key] = row;
        addedRows.push_back(key);
    }
    // Both steps are needed: as a child of the scene the layer gets frames and touches, and under
    // its name in the host's registry it can become the top popup.
    template <class T> T* add(T* layer, const std::string& name) {
        EXPECT_NE(layer, nullptr);
        scene->addChild(layer);
        host->AddPopup(name, layer);
        return layer;
    }
    // The time step is fixed, so waits are counted in frames and do not depend on the speed of the
    // machine: frames(12) is 0.2 seconds and frames(20) a third of a second.
    static void frames(int count) {
        for (int i = 0; i < count; ++i) {
            director()->mainLoop(1.0f / 60.0f);
        }
    }
    // The inner button of one of the popup's embedded buttons.
    static engine::Node* button(LayerBase* layer, const std::string& holder) {
        engine::Node* node = layer->getChildByName(holder);
        EXPECT_NE(node, nullptr) << holder;
        if (node == nullptr) {
            return nullptr;
        }
        // Ordinary button holders contain btn_play, and the close button's holder contains
        // btn_close. The result is null if the holder has neither.
        engine::Node* inner = node->getChildByName("btn_play");
        return inner != nullptr ? inner : node->getChildByName("btn_close");
    }
    // Walks up to the root, because isVisible tells a node's own flag and a button inside a hidden
    // button set can still have its flag on. For a null node the loop does not run and the answer
    // is true.
    static bool shown(engine::Node* node) {
        for (; node != nullptr; node = node->getParent()) {
            if (!node->isVisible()) {
                return false;
            }
        }
        return true;
    }
    // A missing label gives "(none)", so the comparison fails with a readable value instead of a
    // null access.
    static std::string text(LayerBase* layer, const std::string& name) {
        auto* label = layer->getChildByName<engine::ui::Text>(name);
        return label != nullptr ? label->getString() : "(none)";
    }

    PopupHost* host = nullptr;
    // Keys written by addRow, kept so that TearDown erases exactly these rows.
    std::vector<std::string> addedRows;
};

} // namespace

TEST_F(CommonPopups, TheChosenButtonsCallbackRunsOnceAfterTheCloseAnimation) {
    struct Case {
        const char* key;
        const char* holder;
        int ok;
        int cancel;
    };
    // The close button stands for the answer that the type leaves open: with OK_CLOSE it runs the
    // OK callback, with OKCANCEL_CLOSE and HIDEALL_CLOSE the cancel callback.
    const Case cases[] = {
        {"confirm_to_buy_item", "okBtn1", 1, 0},        {"confirm_to_buy_item", "cancelBtn", 0, 1},
        {"test_okcancel_close", "csb_btn_close", 0, 1}, {"test_ok_close", "okBtn0", 1, 0},
        {"test_ok_close", "csb_btn_close", 1, 0},       {"test_hideall_close", "csb_btn_close", 0, 1},
    };
    LayerCommonPopup* popup = add(LayerCommonPopup::create(), "LayerCommonPopup");
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->isVisible());
    // One popup serves all cases, so a callback left over from the previous round would show up in
    // the counts of the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.holder);
        int ok = 0;
        int cancel = 0;
        // One number checks both the count and the argument: a single call with a null sender
        // gives 1, two such calls give 2, and a call with a real sender gives at least 100.
        popup->Show(
            c.key, [&ok](engine::Ref* sender) { ok += sender == nullptr ? 1 : 100; },
            [&cancel](engine::Ref* sender) { cancel += sender == nullptr ? 1 : 100; }, nullptr, "UI_OK",
            "UI_CANCEL");
        EXPECT_TRUE(popup->isVisible());
        EXPECT_EQ(LayerBase::GetTopPopup(), popup);
        // The opening animation has to be over before the tap, since buttons do not react while it
        // runs.
        frames(20);
        tap(button(popup, c.holder));
        // Twelve frames after the tap the popup is still closing. The 20 frames further down bring
        // the total to 32, by which time the callback must have run and the popup must be hidden.
        frames(12);
        EXPECT_EQ(ok + cancel, 0) << "nothing is called before the close animation has ended";
        frames(20);
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(cancel, c.cancel);
        EXPECT_FALSE(popup->isVisible());
        EXPECT_EQ(LayerBase::GetTopPopup(), nullptr);
    }
    EXPECT_TRUE(assertions.empty());
}

TEST_F(CommonPopups, TheTypeNamesTheButtonSetAndTheCloseButton) {
    struct Case {
        const char* key;
        bool single;
        bool pair;
        bool close;
    };
    // The columns say whether okBtn0 alone, the pair okBtn1 and cancelBtn, and the close button
    // are to be seen. HIDEALL_CLOSE leaves just the close button.
    const Case cases[] = {
        {"insufficient_coin", true, false, false},  {"confirm_to_buy_item", false, true, false},
        {"test_ok_close", true, false, true},       {"test_okcancel_close", false, true, true},
        {"test_hideall_close", false, false, true},
    };
    LayerCommonPopup* popup = add(LayerCommonPopup::create(), "LayerCommonPopup");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The popup is shown again without being closed in between, so each showing also has to
        // hide the buttons of the type before it.
        popup->Show(c.key, nullptr, "UI_OK", "UI_CANCEL");
        EXPECT_EQ(shown(popup->getChildByName("okBtn0")), c.single);
        EXPECT_EQ(shown(popup->getChildByName("okBtn1")), c.pair);
        EXPECT_EQ(shown(popup->getChildByName("cancelBtn")), c.pair);
        EXPECT_EQ(shown(popup->getChildByName("csb_btn_close")), c.close);
    }
    // The two text keys are swapped on purpose. If the OK button had a fixed text of its own, the
    // check below would fail.
    popup->Show("confirm_to_buy_item", nullptr, "UI_CANCEL", "UI_OK");
    EXPECT_EQ(popup->getChildByName("okBtn1")->getChildByName<engine::ui::Text>("text")->getString(),
              ResourceManager::GetUiString("UI_CANCEL"))
        << "the button texts come from the keys given";
    EXPECT_EQ(text(popup, "text_title"), ResourceManager::getInstance()
                                             ->m_DataPopupList->getData("confirm_to_buy_item")
                                             ->Caption_g.AsStdString());
    // With no row for the key, the key itself appears as the title, which makes a missing row easy
    // to spot on screen.
    popup->Show("no_such_popup_key", nullptr, "UI_OK", "UI_CANCEL");
    EXPECT_EQ(text(popup, "text_title"), "no_such_popup_key");
}

TEST_F(CommonPopups, ButtonsAreDeadWhileTheShowAnimationRuns) {
    LayerCommonPopup* popup = add(LayerCommonPopup::create(), "LayerCommonPopup");
    int ok = 0;
    popup->Show(
        "insufficient_coin", [&ok](engine::Ref*) { ++ok; }, nullptr, "UI_OK", "UI_CANCEL");
    // Two frames are well inside the opening animation, so both the back key and the tap have to
    // be refused.
    frames(2);
    EXPECT_FALSE(popup->BackEventCallback());
    tap(button(popup, "okBtn0"));
    // The long wait proves that the early tap was dropped and not stored: a queued tap would have
    // raised ok by now.
    frames(60);
    EXPECT_EQ(ok, 0);
    EXPECT_TRUE(popup->isVisible());
    // The back key is accepted now, and asking does not close the popup: the tap that follows
    // still reaches the OK button.
    EXPECT_TRUE(popup->BackEventCallback());
    tap(button(popup, "okBtn0"));
    frames(40);
    EXPECT_EQ(ok, 1);
}

// The callback shows a new message in the very popup that is closing. That works if the popup
// finishes hiding before it runs the callback; hiding afterwards would take the new message down
// as well.
TEST_F(CommonPopups, AMessageShownByACallbackStaysUp) {
    LayerCommonPopup* popup = add(LayerCommonPopup::create(), "LayerCommonPopup");
    int second = 0;
    popup->Show(
        "confirm_to_buy_item",
        [&](engine::Ref*) {
            // Capturing by reference is fine here because the callback runs inside the frames()
            // calls of this test, while popup and second still exist.
            popup->Show(
                "insufficient_coin", [&second](engine::Ref*) { ++second; }, nullptr, "UI_OK", "UI_CANCEL");
        },
        nullptr, "UI_OK", "UI_CANCEL");
    frames(20);
    tap(button(popup, "okBtn1"));
    frames(40);
    EXPECT_TRUE(popup->isVisible()) << "the callback's own message is not hidden behind it";
    EXPECT_EQ(LayerBase::GetTopPopup(), popup);
    EXPECT_EQ(text(popup, "text_title"), ResourceManager::getInstance()
                                             ->m_DataPopupList->getData("insufficient_coin")
                                             ->Caption_g.AsStdString());
    tap(button(popup, "okBtn0"));
    frames(40);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(popup->isVisible());

    // A showing without a callback must also forget the earlier one, which is why second is still
    // 1 at the end.
    popup->Show("insufficient_coin", nullptr, "UI_OK", "UI_CANCEL");
    frames(20);
    tap(button(popup, "okBtn0"));
    frames(40);
    EXPECT_FALSE(popup->isVisible()) << "no callback: OK only closes";
    EXPECT_EQ(second, 1);
}

TEST(CommonPopupMessage, ArgumentsFillThePlacesInOrderAndLineBreaksAreMade) {
    struct Case {
        const char* text;
        std::vector<std::string> args;
        const char* expected;
    };
    // A place without an argument stays as %s, and spare arguments are ignored. The two characters
    // backslash and n become one line break. Inserted text is not searched again: with "100%s" and
    // "x" a second search would give "100x and %s" instead of "100%s and x".
    const Case cases[] = {
        {"Clear %s stars in %s.", {"30", "Frozen Bay"}, "Clear 30 stars in Frozen Bay."},
        {"Clear %s stars in %s.", {"30"}, "Clear 30 stars in %s."},
        {"Only %s.", {"one", "two"}, "Only one."},
        {"First\\nSecond", {}, "First\nSecond"},
        {"%s and %s", {"100%s", "x"}, "100%s and x"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LayerCommonPopup::FormatMessage(c.text, &c.args), c.expected) << c.text;
    }
    // A null argument list leaves the places as they are, but line breaks are still converted.
    EXPECT_EQ(LayerCommonPopup::FormatMessage("a %s\\nb", nullptr), "a %s\nb");
}

TEST_F(CommonPopups, TheAssetVariantShowsOneOrTwoAmountsAndAnswersAtOnce) {
    LayerCommonPopupWithAsset* popup = add(LayerCommonPopupWithAsset::create(), "LayerCommonPopupWithAsset");
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(shown(popup->getChildByName("csb_btn_close")));
    // The second and fourth values are the amounts shown. With -1 as the third value the layout
    // for one amount is used; with 12 further down the layout for two appears and the first is
    // hidden. Amounts get thousands separators, so 1200 reads "1,200".
    popup->SetAssetInfo(10, 1200, -1, 0);
    EXPECT_TRUE(popup->getChildByName("img_asset_1")->isVisible());
    EXPECT_FALSE(popup->getChildByName("img_asset_2")->isVisible());
    EXPECT_EQ(text(popup, "text_asset_amount"), "1,200");
    popup->SetAssetInfo(10, 15000, 12, 3);
    EXPECT_FALSE(popup->getChildByName("img_asset_1")->isVisible());
    EXPECT_TRUE(popup->getChildByName("img_asset_2")->isVisible());
    EXPECT_EQ(text(popup, "text_asset_amount_0"), "15,000");
    EXPECT_EQ(text(popup, "text_asset_amount_1"), "3");

    int ok = 0;
    int cancel = 0;
    popup->Show(
        "confirm_to_buy_item", [&ok](engine::Ref*) { ++ok; }, [&cancel](engine::Ref*) { ++cancel; }, nullptr);
    EXPECT_EQ(LayerBase::GetTopPopup(), popup);
    EXPECT_TRUE(shown(popup->getChildByName("cancelBtn")));
    EXPECT_FALSE(shown(popup->getChildByName("okBtn0")));
    frames(20);
    // No frames are run between this tap and the checks: unlike LayerCommonPopup, this variant
    // calls back and hides within the tap itself.
    tap(button(popup, "cancelBtn"));
    EXPECT_EQ(cancel, 1);
    EXPECT_EQ(ok, 0);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_TRUE(assertions.empty());
}

TEST_F(CommonPopups, TheInputPopupLimitsTheTextAndFillsOnlyTheLengthIntoItsHint) {
    LayerCommonInputPopup* popup = add(LayerCommonInputPopup::create(), "LayerCommonInputPopup");
    ASSERT_NE(popup, nullptr);
    auto* box = popup->getChildByName<engine::ui::EditBox>("edit_box");
    ASSERT_NE(box, nullptr);
    // Zero and negative lengths fall back to 20. The pair with 8 has to stay last, because the
    // hint checked below is the one left by the last showing.
    for (const auto& [asked, allowed] : {std::pair{0, 20}, std::pair{-5, 20}, std::pair{8, 8}}) {
        popup->Show("insufficient_coin", nullptr, asked);
        EXPECT_EQ(box->getMaxLength(), allowed) << asked;
    }
    std::string hint = ResourceManager::GetUiString("UI_CHAT_INPUT_EXPLAIN");
    // The 2 is the length of "%d". The expected hint is made from the loaded text, so the test
    // does not depend on its wording, just on its containing %d.
    hint.replace(hint.find("%d"), 2, "8");
    EXPECT_EQ(box->getPlaceHolder(), hint);

    // A hint with other percent signs keeps them as they are.
    auto& rows = ResourceManager::getInstance()->m_DataUiStringList->List;
    auto row = rows.ValueAtIndex(rows.FindIndex(Util::String("UI_CHAT_INPUT_EXPLAIN")));
    const Util::String saved = row->Explain_g;
    // Passed to a printf-style function, this text would treat "% s" and "%s" as places to fill.
    // The expected result shows that "%d" alone is replaced.
    row->Explain_g = "100% sure: %s, %d letters";
    popup->Show("insufficient_coin", nullptr, 12);
    EXPECT_EQ(box->getPlaceHolder(), "100% sure: %s, 12 letters");
    // The row is shared with later tests. The check before this is an EXPECT, so the text is put
    // back even when that check fails.
    row->Explain_g = saved;

    int ok = 0;
    popup->Show(
        "insufficient_coin", [&ok](engine::Ref*) { ++ok; }, 8);
    EXPECT_EQ(box->getText(), "") << "each showing starts empty";
    EXPECT_TRUE(popup->isVisible());
    box->setText("42");
    EXPECT_EQ(popup->GetString(), "42");
    EXPECT_EQ(popup->GetNumber(), 42);
    frames(20);
    // The tap goes to okBtn0 directly, not to an inner button, and the answer again comes without
    // further frames.
    tap(popup->getChildByName("okBtn0"));
    EXPECT_EQ(ok, 1);
    EXPECT_FALSE(popup->isVisible());
}

TEST_F(CommonPopups, TheWaitingOverlayFadesInLateAndEveryShowingStartsOver) {
    LayerWaitingNetworkResponse* overlay = LayerWaitingNetworkResponse::create();
    ASSERT_NE(overlay, nullptr);
    scene->addChild(overlay);
    EXPECT_FALSE(overlay->isVisible());
    engine::Node* back = overlay->getChildByName("back");
    engine::Node* label = overlay->getChildByName("WAITING_FOR_RESPONSE");
    ASSERT_NE(back, nullptr);
    ASSERT_NE(label, nullptr);

    // The overlay is switched through setVisible alone and is not entered in the popup registry.
    // Showing it starts the delayed fade.
    overlay->setVisible(true);
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(back->getOpacity(), 0);
    frames(10);
    EXPECT_EQ(back->getOpacity(), 0) << "a quick answer never shows it";
    // This makes 40 frames in all, about 0.67 seconds, a point at which the fade must have begun
    // but not ended.
    frames(30);
    const int halfway = back->getOpacity();
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 255);
    overlay->setVisible(false);
    EXPECT_FALSE(overlay->isVisible());
    overlay->setVisible(true);
    EXPECT_EQ(back->getOpacity(), 0) << "the earlier fade is stopped";
    // Counted from the second showing, 62 frames are just over one second, enough for the delay
    // and the whole fade.
    frames(62);
    EXPECT_EQ(back->getOpacity(), 255);
    EXPECT_EQ(label->getOpacity(), 255);
    EXPECT_TRUE(assertions.empty());
}
