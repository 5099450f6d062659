// Every header of the layer framework, compiled together, and the numbers other parts rely on.
#include "ui/CSpriteAnimation.h"
#include "ui/CsbPlayer.h"
#include "ui/ItemIcon.h"
#include "ui/LayerAnimation.h"
#include "ui/LayerBase.h"
#include "ui/LayerCheatAnywhere.h"
#include "ui/LayerCommonInputPopup.h"
#include "ui/LayerCommonPopup.h"
#include "ui/LayerCommonPopupWithAsset.h"
#include "ui/LayerDebugView.h"
#include "ui/LayerManager.h"
#include "ui/LayerTabControl.h"
#include "ui/LayerTooltip.h"
#include "ui/LayerTouchSlipChecker.h"
#include "ui/LayerWaitingNetworkResponse.h"
#include "ui/ListViewItemLoader.h"
#include "ui/NativeUtil.h"
#include "ui/Shake.h"
#include "ui/TextAnimatedDeltaNumber.h"
#include "ui/TinyCsb.h"
#include "ui/UiCloseButton.h"
#include "ui/UiComboBox.h"
#include "ui/UiCommonButtonDelegate.h"
#include "ui/UiCommonLongButton.h"
#include "ui/UiCommonSliderButton.h"
#include "ui/UiCommonSmallButton.h"
#include "ui/UiComponentBase.h"
#include "ui/UiEditBox.h"
#include "ui/UiListView.h"
#include "ui/UiListviewAnimation.h"
#include "ui/UiListviewItemBase.h"
#include "ui/UiMenuFourState.h"
#include "ui/UiMenuTooltip.h"
#include "ui/UiTextMultiColor.h"
#include "ui/UiTypes.h"
#include "ui/UiUtil.h"

#include <gtest/gtest.h>

// The expected values are written as literals, so inserting or reordering an enumerator fails here
// even though the code still compiles. A count has to be one past the last entry: DETAIL is 5 and
// the count 6, REVIEW is 9 and the count 10.
TEST(UiHeaders, DebugLevelsAndTopicsKeepTheirNumbers) {
    EXPECT_EQ(0, DEBUG_LOG_ERROR);
    EXPECT_EQ(4, DEBUG_LOG_INFO);
    EXPECT_EQ(5, DEBUG_LOG_DETAIL);
    EXPECT_EQ(6, DEBUG_LOG_TYPE_COUNT);
    EXPECT_EQ(0, SUB_DEBUG_LOG_GPGS);
    EXPECT_EQ(3, SUB_DEBUG_LOG_OUT_GAME);
    EXPECT_EQ(7, SUB_DEBUG_LOG_FIREBASE);
    EXPECT_EQ(9, SUB_DEBUG_LOG_REVIEW);
    EXPECT_EQ(10, SUB_DEBUG_LOG_TYPE_COUNT);
}

// COMMON_COLOR_SKY is 8, and the colour test of UiUtil uses 9 as its unknown colour. A colour
// added after it needs that test changed too.
TEST(UiHeaders, ColoursAndButtonStatesKeepTheirNumbers) {
    EXPECT_EQ(0, COMMON_COLOR_WHITE);
    EXPECT_EQ(3, COMMON_COLOR_RED);
    EXPECT_EQ(8, COMMON_COLOR_SKY);
    EXPECT_EQ(0, ENUM_MENU_STATE_NORMAL);
    EXPECT_EQ(1, ENUM_MENU_STATE_DISABLED);
    EXPECT_EQ(2, ENUM_MENU_STATE_PRESSED);
    EXPECT_EQ(3, ENUM_MENU_STATE_SELECTED);
    EXPECT_EQ(0, SLIDER_BUTTON_STATE_OFF);
    EXPECT_EQ(1, SLIDER_BUTTON_STATE_ON);
}

// Some of these numbers end up in file names: SPELL_NAME_REWIND is 3 and its icon is spell_3.png.
// Renumbering would make the code pick another picture without a build error.
TEST(UiHeaders, SpellsCharactersAndCostsKeepTheirNumbers) {
    EXPECT_EQ(0, SPELL_NAME_FREEZE);
    EXPECT_EQ(3, SPELL_NAME_REWIND);
    EXPECT_EQ(5, CHARACTER_NAME_5);
    EXPECT_EQ(0, COST_TYPE_COIN);
    EXPECT_EQ(3, COST_TYPE_VIDEO_AD);
    EXPECT_EQ(4, COST_TYPE_FREE);
}

TEST(UiHeaders, TabbedScreensAndListItemsAreAbstract) {
    // The first two must keep a pure virtual method, so that a subclass has to supply its part, as
    // Tabs does with CreateTabPage in the tab control test. The plain popup must stay usable
    // without a subclass.
    EXPECT_TRUE(std::is_abstract_v<LayerTabControl>);
    EXPECT_TRUE(std::is_abstract_v<UiListviewItemBase>);
    EXPECT_FALSE(std::is_abstract_v<LayerCommonPopup>);
}
