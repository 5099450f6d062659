// Every header of stage play compiles on its own and together; the numbers that maps, tables and
// other modules rely on stay as they are.
#include "stage/CBullet.h"
#include "stage/CButtonObstacle.h"
#include "stage/CCharacterManager.h"
#include "stage/CClearPoint.h"
#include "stage/CFixedEnemy.h"
#include "stage/CFixedPortal.h"
#include "stage/CItem.h"
#include "stage/CJumpingPoint.h"
#include "stage/CMovingEnemy.h"
#include "stage/CPlayerUnit.h"
#include "stage/CStartPoint.h"
#include "stage/CTilemapInfo.h"
#include "stage/CUnitBase.h"
#include "stage/CUpgradeManager.h"
#include "stage/CWeaponedEnemy.h"
#include "stage/EnemyKit.h"
#include "stage/GameRuleAdventureNormal.h"
#include "stage/GameRuleAdventureTutorial.h"
#include "stage/GameRuleBase.h"
#include "stage/InGameManager.h"
#include "stage/InGameMinimap.h"
#include "stage/InGameObjectInfo.h"
#include "stage/JoystickController.h"
#include "stage/LaserEnemy.h"
#include "stage/LayerInGame.h"
#include "stage/LayerPause.h"
#include "stage/LayerSpellSettingPopup.h"
#include "stage/NeutralObject.h"
#include "stage/PlayerKit.h"
#include "stage/SpellControl.h"
#include "stage/SpellManager.h"
#include "stage/StageTypes.h"
#include "stage/StatusBar.h"
#include "stage/UiCommonInGameMessage.h"
#include "stage/VisualTouch.h"

#include <gtest/gtest.h>

#include <type_traits>

// Only some enumerators are pinned, with gaps between them. A name inserted in a gap still shows,
// because it shifts the later numbers: one more type between player (0) and item (3) would make
// item 4 and fail here.
TEST(StageHeaders, ObjectAndTileNumbersMatchTheStageMaps) {
    EXPECT_EQ(OBJECT_TYPE_NONE, -1);
    EXPECT_EQ(OBJECT_TYPE_PLAYER, 0);
    EXPECT_EQ(OBJECT_TYPE_ITEM, 3);
    EXPECT_EQ(OBJECT_TYPE_PATROL_ENEMY, 6);
    EXPECT_EQ(OBJECT_TYPE_WEAPON_ENEMY, 9);
    EXPECT_EQ(OBJECT_TYPE_BUTTON, 10);
    EXPECT_EQ(OBJECT_TYPE_NEUTRAL_OBJECT, 12);
    EXPECT_EQ(TILE_TYPE_NONE, 0);
    EXPECT_EQ(TILE_TYPE_DEADLY, 1);
    EXPECT_EQ(TILE_TYPE_FLOOR, 2);
    EXPECT_EQ(TILE_TYPE_ICE_REVERSED, 6);
}

// The spell and upgrade enums are distinct types, so both sides are cast to int before they are
// compared.
TEST(StageHeaders, SpellsAndUpgradesShareTheirNumbers) {
    EXPECT_EQ(SPELL_NAME_FREEZE, 0);
    EXPECT_EQ(SPELL_NAME_REWIND, 3);
    EXPECT_EQ(static_cast<int>(UPGRADE_NAME_BOOSTER), static_cast<int>(SPELL_NAME_BOOSTER));
    EXPECT_EQ(static_cast<int>(UPGRADE_NAME_NIGHTMARE), static_cast<int>(SPELL_NAME_NIGHTMARE));
    EXPECT_EQ(UPGRADE_NAME_NONE, 4);
    // The name table is indexed by spell number, so reordering the enum without the table puts
    // another string at index 3.
    EXPECT_EQ(StageConsts::SPELL_NAMES[SPELL_NAME_REWIND], "timeRewinder");
    EXPECT_EQ(IN_GAME_MESSAGE_TUTORIAL, 3);
    EXPECT_EQ(IN_GAME_MESSAGE_NONE, 4);
}

// The default type has to be -1 and not 0, since 0 is the player: a record whose type was never
// set would otherwise count as one.
TEST(StageHeaders, AMapObjectStartsWithTheDefaultsOfAnAbsentProperty) {
    InGameObjectInfo record;
    EXPECT_EQ(record.type, OBJECT_TYPE_NONE);
    EXPECT_EQ(record.buttonKey, -1);
    EXPECT_FLOAT_EQ(record.speedWeight, 1.0f);
    EXPECT_FALSE(record.noSfx);
    EXPECT_TRUE(record.points.empty());
}

// The extra parentheses keep the comma between the template arguments from splitting the macro's
// argument. The trait also accepts indirect bases, and it needs the derived class to be complete,
// so a forward declaration in a header is not enough.
TEST(StageHeaders, EveryUnitIsAUnitAndEveryPopupALayer) {
    EXPECT_TRUE((std::is_base_of_v<CUnitBase, CPlayerUnit>));
    EXPECT_TRUE((std::is_base_of_v<CUnitBase, CBullet>));
    EXPECT_TRUE((std::is_base_of_v<GameRuleAdventureNormal, GameRuleAdventureTutorial>));
    EXPECT_TRUE((std::is_base_of_v<LayerBaseGpgService, LayerInGame>));
    EXPECT_TRUE((std::is_base_of_v<LayerBase, LayerPause>));
    EXPECT_TRUE((std::is_base_of_v<CsbPlayer, PlayerKit>));
    // Holds as long as at least one pure virtual method is left in the class.
    EXPECT_TRUE((std::is_abstract_v<GameRuleBase>));
}
