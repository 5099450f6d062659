#pragma once

#include "engine/base/Color4B.h"
#include "ui/LayerBase.h"

#include <array>
#include <memory>
#include <string>

namespace engine {
class Node;
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace engine

class UiCommonSmallButton;

// The two counters of the top bar.
enum AssetUiType {
    ASSET_UI_TYPE_GOLD = 0,
    ASSET_UI_TYPE_TICKET = 1,
    ASSET_UI_TYPE_COUNT = 2,
};

// The bar across the top of the out-game screens that ask for it: coin and ticket counters with a buy
// button each and the countdown to the next ticket, a back button, a title, and the buttons of the
// shop, the achievements and the leaderboards. Its parent layer creates it, keeps it and drives it.
class LayerOutCommon : public LayerBase {
public:
    // One counter: its group, value, countdown (tickets only) and buy button.
    struct AssetUi {
        engine::Node* group = nullptr;
        engine::ui::Text* valueLabel = nullptr;
        engine::ui::Text* remainedTimeLabel = nullptr;
        engine::ui::Button* buyButton = nullptr;
        bool isBuyEnabled = true;
    };

    static LayerOutCommon* create();

    void SetupLayoutScene() override;
    // The coin and ticket counters and the gift mark, from the player's record.
    void Invalidate() override;
    bool OnBtnClick(engine::Ref* sender, const std::string& callbackName,
                    const engine::Value& value) override;
    void OnAniEnded(const std::string& name) override;
    bool IsAddLayerCommon() override { return false; }

    void SetParentLayer(LayerBase* parent) { m_ParentLayer = parent; }
    void SetVisibleBackBtn(bool visible);
    void SetBackButtonEnabled(bool enabled);
    // Whether the counter's buy button opens the shop; its look does not change.
    void SetPlusButtonEnabled(AssetUiType type, bool enabled);
    void SetAssetUiVisible(AssetUiType type, bool visible);
    // A title alone, or with a non-empty sub-title a main title and a coloured sub-title.
    void SetTitle(const std::string& title, const std::string& subTitle, const engine::Color4B& color);
    void Show();
    // The ticket counter and the countdown to the next ticket; once a second from the scene.
    void updateTicket();
    void InvalidateGiftMark();

    // The leaderboards, or a notice while the cool-down after a return to the foreground runs.
    void onButtonRanking();
    // Every 0.1 s while the leaderboards are being opened.
    void checkGpgLeaderBoardStatus(float dt);

protected:
    LayerOutCommon();
    friend class LayerBase;

private:
    std::array<AssetUi, ASSET_UI_TYPE_COUNT> m_AssetUis;
    engine::ui::Button* m_BackButton = nullptr;
    engine::ui::Text* m_TitleLabel = nullptr;
    engine::ui::Text* m_MainTitleLabel = nullptr;
    engine::ui::Text* m_SubTitleLabel = nullptr;
    std::shared_ptr<UiCommonSmallButton> m_ShopButton;
    std::shared_ptr<UiCommonSmallButton> m_AchievementButton;
    std::shared_ptr<UiCommonSmallButton> m_RankingButton;
    engine::Node* m_GiftMark = nullptr;
    LayerBase* m_ParentLayer = nullptr;
};
