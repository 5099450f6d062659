// Every header of player progress compiles on its own and together; the numbers and defaults that the
// stored record and the screens rely on stay as they are.
#include "progress/CAudioRecordEngine.h"
#include "progress/CGPGBridge.h"
#include "progress/CUnityAdsListener.h"
#include "progress/CUserManager.h"
#include "progress/ChapterManager.h"
#include "progress/FirebaseDbManager.h"
#include "progress/FirebaseDbValueListener.h"
#include "progress/InGameInfo.h"
#include "progress/LayerBaseGpgService.h"
#include "progress/ProgressTypes.h"
#include "progress/QuestManager.h"
#include "progress/RatingReviewBridge.h"
#include "progress/RatingReviewListener.h"
#include "progress/StateManager.h"
#include "progress/TutorialManager.h"
#include "progress/UnityAdsBridge.h"
#include "progress/UserDb.h"
#include "progress/UserDbKeys.h"
#include "progress/UserInfoManager.h"
#include "progress/UserManagerHelper.h"

#include <gtest/gtest.h>

// Tables and stored records hold plain numbers, so the enumerators are compared with literals. The
// type carries the difficulty: plays are 101 plus the difficulty and clears 111 plus it, which
// gives 104 and 114 for difficulty 3. Checking both ends of a run catches an entry inserted
// between them.
TEST(ProgressHeaders, QuestAndTutorialNumbersMatchTheTables) {
    EXPECT_EQ(QUEST_CATEGORY_1, 1);
    EXPECT_EQ(QUEST_COMPLETE_TYPE_PLAY_DIFFICULTY_0, 101);
    EXPECT_EQ(QUEST_COMPLETE_TYPE_PLAY_DIFFICULTY_3, 104);
    EXPECT_EQ(QUEST_COMPLETE_TYPE_CLEAR_DIFFICULTY_0, 111);
    EXPECT_EQ(QUEST_COMPLETE_TYPE_CLEAR_DIFFICULTY_3, 114);
    EXPECT_EQ(QUEST_COMPLETE_TYPE_CHAPTER_STARS, 121);
    EXPECT_EQ(QUEST_STATE_FINISHED, 2);
    EXPECT_EQ(TUTORIAL_START_TYPE_INGAME, 1);
    EXPECT_EQ(TUTORIAL_START_TYPE_INGAME_STAGE, 5);
    EXPECT_EQ(TUTORIAL_START_TYPE_INGAME_TUTORIAL_NOT_COMPLETED, 10);
    // A stage's state is stored as one digit, and a cleared stage's stars are that digit minus
    // one, so 4 means three stars.
    EXPECT_EQ(STAGE_STATE_CLEARED_3_STARS, 4);
}

// Inserting or reordering an enumerator ahead of one of these would shift its number and fail
// here.
TEST(ProgressHeaders, GamesStatusesKeepTheirNumbers) {
    EXPECT_EQ(GPG_LOGIN_STATUS_CONNECTED, 2);
    EXPECT_EQ(GPG_LOGIN_STATUS_WAITING_RESPONSE, 3);
    EXPECT_EQ(GPG_SAVED_GAMES_LOGINED_WITH_DIFFERENT_ACCOUNT, 9);
    EXPECT_EQ(GPG_LEADER_BOARD_STATUS_SHOW_FAIL, 3);
}

// Checks freshly constructed objects, whose values stand wherever loading finds nothing to
// overwrite them.
TEST(ProgressHeaders, AnAbsentRecordNodeMeansTheseDefaults) {
    SettingDb setting;
    EXPECT_TRUE(setting.right_joystick);
    EXPECT_TRUE(setting.bgm_on);
    EXPECT_TRUE(setting.effect_on);
    EXPECT_EQ(setting.bgm_volume, 100);
    EXPECT_EQ(setting.effect_volume, 100);

    AdventureChapterDb chapter;
    EXPECT_TRUE(chapter.locked);
    // One string for each difficulty, with one character for each of its ten stages.
    for (const std::string& stages : chapter.stages) {
        EXPECT_EQ(stages, "0000000000");
    }

    UserDb record;
    EXPECT_TRUE(record.userId.empty());
    EXPECT_FALSE(record.autoUseIngameItems[0]);
    EXPECT_FALSE(record.autoUseIngameItems[1]);
    EXPECT_TRUE(record.items.empty());

    LastPlayInfo lastPlay;
    EXPECT_EQ(lastPlay.chapterNo, 1);
    // Difficulties count from 0, while chapters and stages count from 1.
    EXPECT_EQ(lastPlay.difficulty, 0);
    EXPECT_EQ(lastPlay.stageNo, 1);
}
