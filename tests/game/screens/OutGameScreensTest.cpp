#include "../ui/UiTestSupport.h"

#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "app/SceneBase.h"
#include "data/ResourceManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/Text.h"
#include "progress/CGPGBridge.h"
#include "progress/CUserManager.h"
#include "progress/StateManager.h"
#include "progress/UserInfoManager.h"
#include "screens/LayerHome.h"
#include "screens/LayerLoading.h"
#include "screens/LayerLoginWithFirebase.h"
#include "screens/LayerOutCommon.h"
#include "screens/LayerSettingPopup.h"
#include "services/auth/Auth.h"
#include "services/core/FrameQueue.h"
#include "services/settings/Settings.h"
#include "ui/LayerCommonPopup.h"
#include "ui/LayerManager.h"

#include "../../services/ServiceTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A scene of the game around one main layer, with the common popup and the other common layers.
class HostScene : public SceneBase {
public:
    static HostScene* create(LayerBase* mainLayer) {
        auto* scene = new HostScene();
        scene->m_Layer = mainLayer;
        scene->init();
        scene->autorelease();
        return scene;
    }
    void InitBaseLayer() override { m_MainLayer = m_Layer; }

private:
    LayerBase* m_Layer = nullptr;
};

// A popup that is still playing its entry, so that its blocker is up.
class ShowingPopup : public LayerBase {
public:
    static ShowingPopup* create() {
        auto* layer = new ShowingPopup();
        layer->engine::Layer::init();
        layer->autorelease();
        return layer;
    }
};

class OutGameScreens : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ASSERT_TRUE(ResourceManager::getInstance()->LoadTables());
        CEnv::getInstance()->initUserManager();
        CEnv::getInstance()->initGameStatus();
    }
    void TearDown() override {
        if (host != nullptr) {
            host->CleanScene();
        }
        LayerBase::UnsetScene();
        UiTest::TearDown();
    }
    // Runs the layer as the main layer of a scene, as the scenes do.
    template <class T> T* open(T* layer) {
        layer->SetLayerName(name);
        host = HostScene::create(layer);
        director()->replaceScene(host);
        frames(1);
        host->LoadCommonLayer();
        return layer;
    }
    static CUserManager& record() { return *CEnv::getInstance()->getUserManager(); }

    std::string name = "LayerUnderTest";
    HostScene* host = nullptr;
};

TEST_F(OutGameScreens, LoadingTipsFollowEachOtherAndWrap) {
    LayerLoading::_maxTipCount = 3;
    LayerLoading::_tipIndex = -1;
    std::vector<int> shown;
    for (int i = 0; i < 5; ++i) {
        LayerLoading::setNextTipIndex();
        shown.push_back(LayerLoading::_tipIndex);
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 0, 1}));
}

TEST_F(OutGameScreens, LoadingBarFillsAPercentAFrameThenHandsOverOnce) {
    LayerLoading::_maxTipCount = 0;
    LayerLoading::_tipIndex = 0;
    LayerLoading* loading = open(LayerLoading::create());
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(LayerLoading::_maxTipCount, 6) << "the shipped tips, counted once";
    loading->OnEnter();
    auto* bar = loading->getChildByName<engine::ui::LoadingBar>("progress_bar");
    auto* percent = loading->getChildByName<engine::ui::Text>("text_percent");
    EXPECT_EQ(loading->getChildByName<engine::ui::Text>("text_tip")->getString(),
              ResourceManager::GetUiString("LOADING_TIP_0"));
    EXPECT_EQ(percent->getString(), "0%");
    frames(30);            // the entry animation ends
    loading->update(1.0f); // a long frame still counts one percent
    EXPECT_EQ(percent->getString(), "1%");
    for (int i = 2; i <= 100; ++i) {
        loading->update(enginetest::kFrame);
    }
    EXPECT_FLOAT_EQ(bar->getPercent(), 100.0f);
    EXPECT_EQ(percent->getString(), "100%");
}

TEST_F(OutGameScreens, TopBarShowsCountersWithSeparatorsAndNoCountdownAtFullTickets) {
    record().getItemDb()[10].amount = 12345;
    record().getItemDb()[12].amount = 5;
    LayerOutCommon* bar = open(LayerOutCommon::create());
    ASSERT_NE(bar, nullptr);
    bar->Invalidate();
    bar->updateTicket();
    auto* gold = bar->getChildByName("node_gold")->getChildByName<engine::ui::Text>("text_value");
    auto* ticket = bar->getChildByName("node_ticket")->getChildByName<engine::ui::Text>("text_value");
    auto* countdown =
        bar->getChildByName("node_ticket")->getChildByName<engine::ui::Text>("text_remained_time");
    EXPECT_EQ(gold->getString(), "12,345");
    EXPECT_EQ(ticket->getString(), "5/5");
    EXPECT_FALSE(countdown->isVisible());

    bar->SetTitle("Chapter 1", "", engine::Color4B::WHITE);
    EXPECT_TRUE(bar->getChildByName("text_title")->isVisible());
    EXPECT_FALSE(bar->getChildByName("text_sub_title")->isVisible());
    bar->SetTitle("Chapter 1", "Hard", engine::Color4B::RED);
    EXPECT_FALSE(bar->getChildByName("text_title")->isVisible());
    EXPECT_EQ(bar->getChildByName<engine::ui::Text>("text_sub_title")->getString(), "Hard");
}

TEST_F(OutGameScreens, RankingsThatCannotOpenAreTheFailureAndFreeTheScreen) {
    ASSERT_EQ(StateManager::GetGameServices(), nullptr);
    CEnv::getInstance()->getGameStatus()->_rankingCooldown = 0.0f;
    LayerOutCommon* bar = open(LayerOutCommon::create());
    bar->onButtonRanking();
    EXPECT_TRUE(bar->IsTouchBlocked("onButtonRanking"));
    frames(12);
    EXPECT_FALSE(bar->IsTouchBlocked("onButtonRanking"));
    EXPECT_EQ(CGPGBridge::getInstance()->getLeaderBoardStatus(), GPG_LEADER_BOARD_STATUS_NORMAL);
    EXPECT_TRUE(host->GetCommonPopup()->isVisible()) << "the failure is told";
}

TEST_F(OutGameScreens, BackKeyLeavesAPopupAloneWhileItsBlockerIsUp) {
    LayerHome* home = open(LayerHome::create());
    ASSERT_NE(home, nullptr);
    ShowingPopup* popup = ShowingPopup::create();
    host->AddPopup("showing", popup);
    host->ShowPopup("showing", LAYER_ZORDER_PRIORITY_NORMAL);
    popup->SetTouchBlockerVisible(true, "show");

    home->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    EXPECT_EQ(host->GetTopPopup(), popup) << "a popup that is still opening stays";

    popup->SetTouchBlockerVisible(false, "show");
    home->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    EXPECT_EQ(host->GetTopPopup(), nullptr);
    EXPECT_FALSE(popup->isVisible());
}

TEST_F(OutGameScreens, SettingsTogglesShowTheInverseAndTheJoystickSideIsStored) {
    CEnv::getInstance()->initSoundManager();
    record().getSettingDb().bgm_on = true;
    record().getSettingDb().right_joystick = false;
    open(ShowingPopup::create());
    ASSERT_TRUE(
        LayerManager::getInstance()->Show("LayerSettingPopup", nullptr, LAYER_ZORDER_PRIORITY_NORMAL));
    LayerBase* settings = host->GetPopup("LayerSettingPopup");
    ASSERT_NE(settings, nullptr);
    frames(30);
    engine::Node* music = settings->getChildByName("csb_bgm_button");
    EXPECT_TRUE(music->getChildByName("node_turn_off")->isVisible()) << "state 0 while the music is on";

    tap(music->getChildByName("img_touch_box"));
    EXPECT_FALSE(record().getSettingDb().bgm_on);
    EXPECT_TRUE(music->getChildByName("node_turn_on")->isVisible());

    settings->OnBtnClick(nullptr, "joystick_right", engine::Value());
    EXPECT_TRUE(record().getSettingDb().right_joystick);
    EXPECT_TRUE(host->GetCommonPopup()->isVisible());
}

TEST_F(OutGameScreens, TheLaunchRewardComesOnceToANewPlayer) {
    CommonDb& common = record().getCommonDb();
    common.joinTime = 1000;
    common.lastVisitTime = 1000;
    auto& items = record().getItemDb();
    items.erase(12);
    items[20].amount = 1;
    items.erase(21);
    name = "LayerLoginWithFirebase";
    LayerLoginWithFirebase* login = open(LayerLoginWithFirebase::create());
    login->showNextLayer();
    frames(120); // the item-get popup plays its effects
    EXPECT_EQ(items[12].amount, 10);
    EXPECT_EQ(items[20].amount, 6);
    EXPECT_EQ(items[21].amount, 5);
    EXPECT_EQ(common.lastVisitTime, 1001) << "one second after joining, not the clock";

    login->showNextLayer();
    EXPECT_EQ(items[12].amount, 10) << "the next entry grants nothing";
    EXPECT_GT(common.lastVisitTime, 1001);
    EXPECT_FLOAT_EQ(LayerLoginWithFirebase::_maxProgressTarget, 100.0f);

    common.joinTime = 0;
    common.lastVisitTime = 0;
    login->showNextLayer();
    EXPECT_EQ(items[12].amount, 10) << "a record without a join time never gets it";
}

// The sign-in screen over the local sign-in service, whose results arrive frame by frame.
class SignInScreen : public OutGameScreens {
protected:
    void SetUp() override {
        OutGameScreens::SetUp();
        auth = std::make_unique<services::Auth>(queue, settings, folder.path());
        LayerLoginWithFirebase::SetServices(auth.get(), nullptr);
        LayerLoginWithFirebase::_maxProgressTarget = -1.0f;
        name = "LayerLoginWithFirebase";
        login = open(LayerLoginWithFirebase::create());
        ASSERT_NE(login, nullptr);
        login->OnEnter();
        bar = login->getChildByName<engine::ui::LoadingBar>("progress_loading");
        run(30); // the entry animation ends
    }
    void TearDown() override {
        LayerLoginWithFirebase::SetServices(nullptr, nullptr);
        OutGameScreens::TearDown();
        auth->waitUntilIdle();
        queue.runFrame();
    }
    void run(int count) {
        for (int i = 0; i < count; ++i) {
            auth->waitUntilIdle();
            queue.runFrame();
            login->update(enginetest::kFrame);
            frames(1);
        }
    }

    services::FrameQueue queue;
    services::Settings settings;
    services::testing::TempFolder folder;
    std::unique_ptr<services::Auth> auth;
    LayerLoginWithFirebase* login = nullptr;
    engine::ui::LoadingBar* bar = nullptr;
};

TEST_F(SignInScreen, AFailedSignInKeepsItsTargetAndTheBarNeverPassesIt) {
    auth->faults().set("credential", services::Fault{0, 3, "refused", 1});
    login->OnBtnClick(nullptr, "login_with_gpg", engine::Value());
    run(60);
    EXPECT_FLOAT_EQ(LayerLoginWithFirebase::_maxProgressTarget, 40.0f)
        << "device sign-in done, account refused";
    EXPECT_TRUE(host->GetCommonPopup()->isVisible());
    EXPECT_FALSE(login->getChildByName("node_progress")->isVisible());
    EXPECT_TRUE(login->getChildByName<engine::ui::Button>("btn_login_with_google_play")->isEnabled());
    EXPECT_LE(bar->getPercent(), 40.0f);

    login->OnBtnClick(nullptr, "login_with_gpg", engine::Value());
    float last = bar->getPercent();
    for (int i = 0; i < 90; ++i) {
        run(1);
        EXPECT_GE(bar->getPercent(), last) << "the bar only rises";
        last = bar->getPercent();
    }
    EXPECT_FLOAT_EQ(LayerLoginWithFirebase::_maxProgressTarget, 60.0f)
        << "signed in; the record is asked for";
    EXPECT_FLOAT_EQ(bar->getPercent(), 60.0f);
    EXPECT_FALSE(record().getCommonDb().userId.empty());
}

TEST_F(SignInScreen, ThePasswordBoxShowsItsHintReadableAndMasksWhatIsTyped) {
    engine::ui::EditBox* password = nullptr;
    for (engine::Node* child : login->getChildByName("node_password")->getChildren()) {
        password = password != nullptr ? password : dynamic_cast<engine::ui::EditBox*>(child);
    }
    ASSERT_NE(password, nullptr);
    const std::string hint = ResourceManager::GetUiString("UI_PASSWORD_INPUT_FORMAT");
    EXPECT_EQ(password->getText(), "");
    EXPECT_EQ(password->getShownText(), hint);
    password->setText("secret");
    EXPECT_EQ(password->getShownText(), "******");
    password->setText("");
    login->OnEditBoxTextUpdated(password);
    EXPECT_EQ(password->getText(), "") << "an emptied box falls back to its hint, never to masked text";
    EXPECT_EQ(password->getShownText(), hint);
}

TEST_F(SignInScreen, TheEditBoxesKeepTheirTextClearOfTheirFramesEdges) {
    for (const char* group : {"node_email", "node_password"}) {
        engine::Node* holder = login->getChildByName(group);
        ASSERT_NE(holder, nullptr) << group;
        engine::ui::EditBox* box = nullptr;
        for (engine::Node* child : holder->getChildren()) {
            box = box != nullptr ? box : dynamic_cast<engine::ui::EditBox*>(child);
        }
        ASSERT_NE(box, nullptr) << group;
        const engine::Rect frame = holder->getChildByName("img_editbox_rect")->getBoundingBox();
        const engine::Rect text = box->getBoundingBox();
        EXPECT_GE(text.getMinX(), frame.getMinX() + 12) << group << ": the text starts inside the frame";
        EXPECT_LE(text.getMaxX(), frame.getMaxX() - 12) << group;
        EXPECT_FLOAT_EQ(text.getMidX(), frame.getMidX()) << group;
    }
}

} // namespace
