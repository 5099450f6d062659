#include "../ui/UiTestSupport.h"

#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "app/SceneBase.h"
#include "data/DataDungeon.h"
#include "data/DataDungeonList.h"
#include "data/ResourceManager.h"
#include "engine/widgets/Text.h"
#include "framework/actiongame/NotifyTutorialMessage.h"
#include "progress/CUserManager.h"
#include "progress/ChapterManager.h"
#include "progress/InGameInfo.h"
#include "progress/UserInfoManager.h"
#include "screens/LayerAdventureDefeat.h"
#include "screens/LayerAdventureReadyPopup.h"
#include "screens/LayerSimpleInfoPopup.h"
#include "screens/LayerStageList.h"
#include "stage/GameRuleBase.h"
#include "ui/LayerManager.h"

#include <gtest/gtest.h>

#include <ctime>
#include <map>
#include <set>
#include <string>

namespace {

// A scene of the game around one main layer, as the out-game scene holds the home screen.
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

// A stage's rule with a given score and time spent.
class FixedRule : public GameRuleBase {
public:
    FixedRule(std::shared_ptr<DataDungeon> row, int score, float elapsed) : m_Score(score) {
        setDataDungeon(std::move(row));
        _elapsedTime = elapsed;
    }
    int getScore() const override { return m_Score; }
    int getScorePerSecond() const override { return 0; }
    void presetCommonMessages(std::shared_ptr<UiCommonInGameMessage>) override {}
    int getGemScore() const override { return 0; }
    int getSpellPointScore() const override { return 0; }

private:
    int m_Score;
};

class AdventureScreens : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ASSERT_TRUE(ResourceManager::getInstance()->LoadTables());
        CEnv::getInstance()->initUserManager();
        CEnv::getInstance()->initGameStatus();
        AdventureChapterDb& chapter = user().getAdventureChapterDb(1);
        chapter.locked = false;
        chapter.stages[0] = "4310000000";
        UserInfoManager::getInstance()->reset();
        model().setLastPlayedGameMode(0);
        model().setLastPlayedChapterNo(1);
        model().setLastPlayedStageDifficulty(0);
        model().setLastPlayedStageNo(3);
        UserInfoManager::getInstance()->CleanUpReservedShortcutInfo();
        host = HostScene::create(LayerSimpleInfoPopup::create());
        director()->replaceScene(host);
        frames(1);
        host->LoadCommonLayer();
        LayerBase::SetScene(host);
    }
    void TearDown() override {
        host->CleanScene();
        LayerBase::UnsetScene();
        UiTest::TearDown();
    }
    static CUserManager& user() { return *CEnv::getInstance()->getUserManager(); }
    static ChapterManager& model() { return *UserInfoManager::getInstance()->getChapterManager(); }
    static int& amount(int item) { return user().getItemDb(item).amount; }
    template <class T> T* show(const std::string& name, LayerBase::ArgumentMap* arguments) {
        EXPECT_TRUE(LayerManager::getInstance()->Show(name, arguments, LAYER_ZORDER_PRIORITY_NORMAL));
        return dynamic_cast<T*>(host->GetPopup(name));
    }
    LayerAdventureReadyPopup* showReady(int stage) {
        LayerBase::ArgumentMap arguments = {{"game_mode", Util::Variant(0)},
                                            {"chapter", Util::Variant(1)},
                                            {"difficulty", Util::Variant(0)},
                                            {"stage", Util::Variant(stage)}};
        auto* popup = show<LayerAdventureReadyPopup>("LayerAdventureReadyPopup", &arguments);
        frames(30);
        return popup;
    }
    static std::string text(LayerBase* layer, const std::string& name) {
        auto* label = layer->getChildByName<engine::ui::Text>(name);
        return label != nullptr ? label->getString() : "<none>";
    }
    void tapItem(LayerBase* popup, int type) {
        tap(popup->getChildByName("csb_item_" + std::to_string(type))->getChildByName("img_touch_box"));
        frames(2);
    }

    HostScene* host = nullptr;
};

TEST_F(AdventureScreens, ReadyPopupSpendsOnlyWhatItBoughtWhenCoinsChangedElsewhere) {
    amount(10) = 500;
    amount(12) = 5;
    amount(20) = 0;
    amount(21) = 2;
    user().getCommonDb().autoUseIngameItems[0] = true;
    user().getCommonDb().autoUseIngameItems[1] = true;
    LayerAdventureReadyPopup* popup = showReady(4);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(text(popup, "text_owned_coin"), "500");

    tapItem(popup, 0); // item 20 is not held: bought for 100
    EXPECT_EQ(text(popup, "text_owned_coin"), "400");
    EXPECT_EQ(amount(10), 500) << "nothing reaches the record before the start";

    // A shop above the popup sells coins meanwhile; the popup comes back on top.
    amount(10) += 1000;
    popup->OnResume();
    EXPECT_EQ(text(popup, "text_owned_coin"), "1,400");

    const int before = static_cast<int>(time(nullptr));
    popup->onButtonStart();
    EXPECT_EQ(amount(10), 1400) << "only the price of the item bought here is taken";
    EXPECT_EQ(amount(12), 4);
    EXPECT_EQ(amount(20), 0) << "a bought item is played, never counted";
    EXPECT_EQ(amount(21), 1);
    EXPECT_GE(user().getCommonDb().ticketTime, before) << "leaving full tickets starts the clock";
    std::shared_ptr<InGameInfo> inGame = UserInfoManager::getInstance()->getInGameInfo();
    EXPECT_EQ(inGame->chosenItems,
              (std::set<PaidIngameItemType>{PAID_INGAME_ITEM_SPELL_POINT, PAID_INGAME_ITEM_EXTRA_TIME}));
    EXPECT_FALSE(inGame->dungeonKey.empty());
}

TEST_F(AdventureScreens, ReadyPopupCloseGivesBackTheCoinsOfItemsBoughtHere) {
    amount(10) = 150;
    amount(20) = 0;
    amount(21) = 0;
    user().getCommonDb().autoUseIngameItems[0] = true;
    LayerAdventureReadyPopup* popup = showReady(4);
    ASSERT_NE(popup, nullptr);
    frames(2);
    tapItem(popup, 0);
    EXPECT_EQ(text(popup, "text_owned_coin"), "50");
    tapItem(popup, 0); // taken away again
    EXPECT_EQ(text(popup, "text_owned_coin"), "150");
    popup->onButtonClose();
    frames(30);
    EXPECT_EQ(amount(10), 150);
    EXPECT_FALSE(user().getCommonDb().autoUseIngameItems[0]);
}

TEST_F(AdventureScreens, StageListKeepsTheDifficultyInRangeForTutorialSteps) {
    auto* list = show<LayerStageList>("LayerStageList", nullptr);
    ASSERT_NE(list, nullptr);
    frames(30);
    auto message = ActionGame::NotifyTutorialMessage::Create();
    message->m_Text.SetCharPtr("MAKE_LOWER_STAGE_DIFFICULTY");
    EXPECT_TRUE(list->HandleMessage(message));
    frames(40);
    EXPECT_EQ(model().getLastPlayedStageDifficulty(), 0);
    EXPECT_FALSE(list->IsTouchBlocked()) << "no switch is left half done";
}

TEST_F(AdventureScreens, DefeatOnAStageWithoutTimeLimitGrantsTheWholeConsolation) {
    std::shared_ptr<DataDungeon> row =
        ResourceManager::getInstance()->m_DataDungeonList->GetDataDungeon(0, 1, 0, 3);
    ASSERT_NE(row, nullptr);
    const int shippedLimit = row->timeLimit;
    row->timeLimit = 0;
    FixedRule rule(row, 0, 12.5f);
    std::map<int, int> before;
    for (int item : {10, 12, 20, 21}) {
        before[item] = amount(item);
    }
    LayerBase::ArgumentMap arguments = {{"game_rule", Util::Variant(static_cast<void*>(&rule))}};
    auto* popup = show<LayerAdventureDefeat>("LayerAdventureDefeat", &arguments);
    ASSERT_NE(popup, nullptr);
    int gained = 0;
    for (int item : {10, 12, 20, 21}) {
        gained += amount(item) - before[item];
    }
    EXPECT_GT(gained, 0) << "the base amount of the first reward, not a division by zero";
    EXPECT_EQ(user().getAdventureDifficultyDb(0).defeat_count, 1);
    row->timeLimit = shippedLimit;
}

} // namespace
