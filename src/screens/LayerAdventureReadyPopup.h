#pragma once

#include "app/UtilManager.h"
#include "data/DataDungeon.h"
#include "ui/LayerBase.h"
#include "ui/UiCommonButtonDelegate.h"

#include <array>
#include <map>
#include <memory>
#include <string>

namespace engine {
class Node;
namespace ui {
class ImageView;
class Text;
} // namespace ui
} // namespace engine

class PaidIngameItemIcon;
class UiCloseButton;
class UiCommonLongButton;
class UiCommonSmallButton;

// The popup between the stage list and a stage: the chosen stage with its difficulty, stars, target
// score and ticket cost, and the two paid in-game items to take along, a missing one bought with coins
// on the spot. Choices and the coins set aside for items bought here are kept in the popup; the counts
// it shows are read from the record again whenever it comes back on top, since a shop may have changed
// them. A start spends the tickets, the chosen items and only the coins set aside, records the stage to
// play, saves it all in one update and opens the in-game scene, while a close saves only the auto-use
// choices.
class LayerAdventureReadyPopup : public LayerBase, public UiCommonButtonDelegate {
public:
    static constexpr int kStarCount = 3;

    static LayerAdventureReadyPopup* create();
    ~LayerAdventureReadyPopup() override;

    void SetupLayoutScene() override;
    // The ints "game_mode", "chapter", "difficulty" and "stage"; the coins and auto-use choices are copied.
    void SetData(ArgumentMap* arguments) override;
    bool OnBtnClick(engine::Ref* sender, const std::string& callbackName,
                    const engine::Value& value) override;
    void OnAniEnded(const std::string& name) override;
    // The tutorial's "GO_IN_GAME" starts the stage.
    bool HandleMessage(std::shared_ptr<Messaging::Message> message) override;
    void OnEnter() override;
    // A popup above (the shop, say) may have changed coins and items: they are read again.
    void OnResume() override;
    bool IsAddLayerCommon() override { return false; }
    // Whether an item icon may toggle: choosing an item that must be bought needs enough coins.
    bool onButtonPrecheck(const std::string& name, const engine::Value& value) override;

    void updateUi();
    void updateOwnedCoin();
    void setInitialItemState();
    void onButtonStart();
    void onButtonClose();
    void onButtonIngameItem(PaidIngameItemType type);
    void onButtonTicketInfo();
    void onButtonItemInfo();
    // Hides the popup at once, without the close animation.
    void closePopup();

protected:
    LayerAdventureReadyPopup();
    // The coin price of a paid item, or -1 (with an assertion line) when it is not sold for coins.
    static int coinPrice(PaidIngameItemType type);
    static int recordAmount(int itemIndex);
    // Matches the choices and the coins set aside to the record's current counts.
    void refreshFromRecord();
    friend class LayerBase;

private:
    GameMode m_GameMode = 2;
    int m_ChapterNo = -1;
    StageDifficulty m_Difficulty = 0;
    int m_StageNo = -1;
    // The record's coins less those set aside for items bought here.
    int m_OwnedCoin = 0;
    int m_SpentCoin = 0;
    // By PaidIngameItemType: chosen without one held, so paid with coins set aside.
    std::array<bool, 2> m_IsBought = {false, false};
    // By PaidIngameItemType: the item was chosen when the popup was last left.
    std::array<bool, 2> m_IsAutoUse = {false, false};
    std::map<PaidIngameItemType, std::shared_ptr<PaidIngameItemIcon>> m_ItemIcons;

    engine::ui::Text* m_TitleText = nullptr;
    engine::ui::Text* m_DifficultyText = nullptr;
    engine::ui::ImageView* m_DifficultyBack = nullptr;
    std::array<engine::ui::ImageView*, kStarCount> m_StarImages = {};
    engine::ui::Text* m_TargetScoreText = nullptr;
    engine::ui::Text* m_OwnedCoinText = nullptr;
    std::shared_ptr<UiCloseButton> m_CloseButton;
    std::shared_ptr<UiCommonLongButton> m_StartButton;
    engine::Node* m_TicketInfoNode = nullptr;
    engine::ui::Text* m_TicketCountText = nullptr;
    std::shared_ptr<UiCommonSmallButton> m_InfoButton;
};
