#include "IdleSceneTestSupport.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "idle_battle/framework/CMessageBoxScene.h"
#include "idle_battle/model/CStringTable.h"
#include "idle_battle/screens/CAchievementScene.h"
#include "progress/CGPGBridge.h"

#include <string>
#include <vector>

using idletest::IdleSceneTest;
using idletest::RecordingScene;

namespace {

// The hub's panes and the enchant popup over their shipped records and texts, over a recording parent.
class HubPanesTest : public IdleSceneTest {
protected:
    void SetUp() override {
        IdleSceneTest::SetUp();
        CEnv* env = CEnv::getInstance();
        env->setDesignSize(1280, 720);
        auto* table = new CStringTable();
        table->setFileName(std::string(ORVIK_RES_DIR) + "/idle_battle/strings.plist");
        table->preloadStringTable();
        env->setStringTable(table);
        CEnv::getInstance()->getGameStatus()->_popupResultCode = -1;
        parent = addScene("idle_test");
        parent->setTouchEnabled(true);
    }
    void TearDown() override {
        CEnv::getInstance()->setStringTable(nullptr);
        CGPGBridge::getInstance()->setSavedGamesStatus(GPG_SAVED_GAMES_NORMAL);
        CGPGBridge::getInstance()->setLeaderBoardStatus(GPG_LEADER_BOARD_STATUS_NORMAL);
        IdleSceneTest::TearDown();
    }

    template <typename T> T* open(const std::string& name, bool keepParentTouch = false) {
        auto* popup = static_cast<T*>(CBasePopupScene::showPopupScene(
            parent, name, [] { return T::create(); }, -1, keepParentTouch));
        frames(4);
        return popup;
    }
    static void tapAt(const engine::Vec2& at) {
        touch(0, at);
        release(0, at);
        frames(1);
    }
    static void tap(CBaseScene* scene, const std::string& menu) {
        tapAt(scene->getMenu(menu)->getWorldPosition());
    }
    static std::string text(enTableType table, const std::string& key) {
        return CEnv::getInstance()->getStringTable()->getString(table, key);
    }
    static std::string boxText(CBaseScene* popup) {
        CMessageBoxScene* box = messageBoxOver(popup);
        return box != nullptr ? box->getLabel("text")->getString() : std::string("(no box)");
    }
    static CMessageBoxScene* messageBoxOver(CBaseScene* popup) {
        for (engine::Node* child : popup->getChildren()) {
            if (auto* box = dynamic_cast<CMessageBoxScene*>(child)) {
                return box;
            }
        }
        return nullptr;
    }
    // Answers the message box over popup with the button of that name.
    void answer(CBaseScene* popup, const std::string& button) {
        CMessageBoxScene* box = messageBoxOver(popup);
        ASSERT_NE(box, nullptr);
        tap(box, button);
        frames(4);
    }

    RecordingScene* parent = nullptr;
};

TEST_F(HubPanesTest, AchievementsStyleTheirRowsAndReportCloseToTheHub) {
    auto* popup = open<CAchievementScene>("achievement", true);
    ASSERT_NE(popup, nullptr);
    popup->close();
    EXPECT_FALSE(popup->isOpened());
    popup->open();
    EXPECT_TRUE(popup->isOpened());
    EXPECT_EQ(popup->getLabel("title")->getString(), text(TABLE_ACHIEVEMENT, "title"));
    for (const auto& record : popup->getRecords()) {
        EXPECT_TRUE(record.first && record.second);
    }
    // The rankings are not kept yet: the press reaches no one.
    tap(popup, "view_rankings");
    EXPECT_TRUE(parent->events.empty());
    tap(popup, "close");
    EXPECT_EQ(parent->events, std::vector<std::string>{"callback:achievement:close:-1:input"});
    EXPECT_FALSE(popup->isOpened());
    EXPECT_TRUE(stops.empty());
}

TEST_F(HubPanesTest, AchievementsTellAFailedLeaderboardAndIgnoreOtherStatuses) {
    auto* popup = open<CAchievementScene>("achievement", true);
    CGPGBridge* bridge = CGPGBridge::getInstance();
    bridge->setLeaderBoardStatus(GPG_LEADER_BOARD_STATUS_WAITING_RESPONSE);
    popup->checkGpgLeaderBoardStatus(0.1f);
    EXPECT_EQ(bridge->getLeaderBoardStatus(), GPG_LEADER_BOARD_STATUS_WAITING_RESPONSE);
    EXPECT_EQ(messageBoxOver(popup), nullptr);
    bridge->setLeaderBoardStatus(GPG_LEADER_BOARD_STATUS_SHOW_FAIL);
    popup->checkGpgLeaderBoardStatus(0.1f);
    frames(4);
    EXPECT_EQ(bridge->getLeaderBoardStatus(), GPG_LEADER_BOARD_STATUS_NORMAL);
    EXPECT_EQ(boxText(popup), text(TABLE_ACHIEVEMENT, "failed_view_rankings"));
}

} // namespace
