// Every header of the out-game screens, compiled together, and the numbers other parts rely on.
#include "data/DataShop.h"
#include "screens/CVideoPlayer.h"
#include "screens/ChapterButton.h"
#include "screens/LayerAchievementPopup.h"
#include "screens/LayerAdventureClear.h"
#include "screens/LayerAdventureDefeat.h"
#include "screens/LayerAdventureReadyPopup.h"
#include "screens/LayerChapterList.h"
#include "screens/LayerCreditPopup.h"
#include "screens/LayerHome.h"
#include "screens/LayerIngameItemInfoPopup.h"
#include "screens/LayerItemGetPopup.h"
#include "screens/LayerLoading.h"
#include "screens/LayerLogin.h"
#include "screens/LayerLoginWithFirebase.h"
#include "screens/LayerLogo.h"
#include "screens/LayerNotEnoughHeartsPopup.h"
#include "screens/LayerOutCommon.h"
#include "screens/LayerSettingPopup.h"
#include "screens/LayerShopBase.h"
#include "screens/LayerShopPopup.h"
#include "screens/LayerSimpleInfoPopup.h"
#include "screens/LayerStageList.h"
#include "screens/LayerTutorialNavigation.h"
#include "screens/LayerTutorialVideo.h"
#include "screens/LayerUITutorial.h"
#include "screens/LayerUnlockChapterPopup.h"
#include "screens/ListItemAchievement.h"
#include "screens/ListItemShop.h"
#include "screens/PaidIngameItemIcon.h"
#include "screens/ScreenTypes.h"
#include "screens/StageButton.h"
#include "ui/UiUtil.h"

#include <gtest/gtest.h>

#include <type_traits>

// The expected values are written as plain numbers because the table stores numbers: an enumerator
// moved or inserted would still compile, yet give existing rows another meaning.
TEST(ScreensHeaders, ShopNumbersKeepTheTableValues) {
    // The compiler checks these two, so a change of either alias stops the build, while a wrong
    // value below fails only when the test runs.
    static_assert(std::is_same_v<ShopType, int>, "the shop table stores the shop type as an int");
    static_assert(std::is_same_v<CostType, int>, "the shop table stores the cost type as an int");
    EXPECT_EQ(1, SHOP_TYPE_PAID_INGAME_ITEM);
    EXPECT_EQ(2, SHOP_TYPE_SHOP_LIST);
    EXPECT_EQ(3, SHOP_TYPE_CHAPTER_UNLOCK);
    EXPECT_EQ(4, SHOP_TYPE_TICKET_OFFER);
    EXPECT_EQ(0, COST_TYPE_COIN);
    EXPECT_EQ(3, COST_TYPE_VIDEO_AD);
    EXPECT_EQ(4, COST_TYPE_FREE);
}

TEST(ScreensHeaders, CountersScriptKeywordsAndVideoStatesKeepTheirNumbers) {
    EXPECT_EQ(0, ASSET_UI_TYPE_GOLD);
    EXPECT_EQ(1, ASSET_UI_TYPE_TICKET);
    // A script token takes the first keyword it contains in this order.
    EXPECT_EQ(0, ENUM_UI_TUTORIAL_SCRIPT_AREA);
    EXPECT_EQ(1, ENUM_UI_TUTORIAL_SCRIPT_RECT);
    EXPECT_EQ(2, ENUM_UI_TUTORIAL_SCRIPT_CIRCLE);
    EXPECT_EQ(3, ENUM_UI_TUTORIAL_SCRIPT_POLYGON);
    // The number is also the place in the search, so DESC_IMAGE at 7 is tried before DESC at 8,
    // and a token that contains both keywords is taken as DESC_IMAGE. With the two swapped it
    // would be taken as DESC.
    EXPECT_EQ(7, ENUM_UI_TUTORIAL_SCRIPT_DESC_IMAGE);
    EXPECT_EQ(8, ENUM_UI_TUTORIAL_SCRIPT_DESC);
    EXPECT_EQ(9, ENUM_UI_TUTORIAL_SCRIPT_DOUBLE_TAP);
    // Pinning 0 and 3 also guards the states between them: one more state numbered in sequence
    // would push COMPLETED to 4.
    EXPECT_EQ(0, LayerTutorialVideo::PLAY_STATE_STOPPED);
    EXPECT_EQ(3, LayerTutorialVideo::PLAY_STATE_COMPLETED);
    EXPECT_EQ(4, LayerTutorialVideo::ActionUnit::KIND_SEEK);
}

// is_base_of needs the complete derived class, so a forward declaration of a screen is not enough
// here. It looks at inheritance alone and would accept a private base too.
TEST(ScreensHeaders, RegisteredScreensAreLayersAndOffersShareTheBuyFlow) {
    static_assert(std::is_base_of_v<LayerBaseGpgService, LayerHome>);
    static_assert(std::is_base_of_v<LayerBaseGpgService, LayerLogin>);
    static_assert(std::is_base_of_v<engine::ui::EditBoxDelegate, LayerLoginWithFirebase>);
    static_assert(std::is_base_of_v<UiCommonButtonDelegate, LayerAdventureReadyPopup>);
    static_assert(std::is_base_of_v<LayerShopBase, LayerShopPopup>);
    static_assert(std::is_base_of_v<LayerShopBase, LayerNotEnoughHeartsPopup>);
    static_assert(std::is_base_of_v<LayerShopBase, LayerUnlockChapterPopup>);
    static_assert(std::is_base_of_v<engine::ui::VideoPlayer, CVideoPlayer>);
    // A class stays abstract while a pure virtual function it inherits has no override, and then
    // no object of it can be made.
    EXPECT_FALSE(std::is_abstract_v<LayerShopPopup>);
    EXPECT_FALSE(std::is_abstract_v<LayerLoginWithFirebase>);
}
