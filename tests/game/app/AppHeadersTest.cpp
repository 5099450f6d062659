// Every header of the application shell, compiled together, and the numbers other parts rely on.
#include "app/AppTypes.h"
#include "app/ApplicationHost.h"
#include "app/BgmManager.h"
#include "app/CConfigManager.h"
#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "app/CSoundManager.h"
#include "app/MyApplication.h"
#include "app/SceneBase.h"
#include "app/SceneInGame.h"
#include "app/SceneLoading.h"
#include "app/SceneLogIn.h"
#include "app/SceneOutGame.h"
#include "app/SceneSplash.h"
#include "app/k8DataConfig.h"
#include "app/k8UserConfigIndividual.h"
#include "app/k8UserConfigShared.h"

#include <gtest/gtest.h>

// The numbers are written out so that a scene kind inserted in the middle, which would shift the
// ones after it, fails here.
TEST(AppHeaders, SceneKindsKeepTheirNumbers) {
    EXPECT_EQ(0, ENUM_SCENE_NONE);
    EXPECT_EQ(1, ENUM_SCENE_SPLASH);
    EXPECT_EQ(2, ENUM_SCENE_LOGIN);
    EXPECT_EQ(3, ENUM_SCENE_LOADING);
    EXPECT_EQ(4, ENUM_SCENE_OUTGAME);
    EXPECT_EQ(5, ENUM_SCENE_INGAME);
}

// The current language is -1, below the real languages, which count from 0, so it cannot be
// mistaken for one of them or used as an index.
TEST(AppHeaders, LanguagesAndPopupGroupsKeepTheirNumbers) {
    EXPECT_EQ(-1, APP_LANGUAGE_CURRENT);
    EXPECT_EQ(0, APP_LANGUAGE_KR);
    EXPECT_EQ(1, APP_LANGUAGE_EN);
    EXPECT_EQ(0, LAYER_ZORDER_PRIORITY_NORMAL);
    EXPECT_EQ(2, LAYER_ZORDER_PRIORITY_PAUSE);
}

// The value 2 is not covered here; defeated and cleared are pinned at 3 and 4.
TEST(AppHeaders, PlayStatesKeepTheirNumbers) {
    EXPECT_EQ(0, CGameStatus::PLAY_STATE_ENTERING);
    EXPECT_EQ(1, CGameStatus::PLAY_STATE_PLAYING);
    EXPECT_EQ(3, CGameStatus::PLAY_STATE_DEFEATED);
    EXPECT_EQ(4, CGameStatus::PLAY_STATE_CLEARED);
}

// SceneBase cannot be created by itself, while SceneInGame supplies what is missing and can.
TEST(AppHeaders, ScenesAreAbstractUntilTheyNameTheirMainLayer) {
    EXPECT_TRUE(std::is_abstract_v<SceneBase>);
    EXPECT_FALSE(std::is_abstract_v<SceneInGame>);
}
