#pragma once

#include "stage/StageTypes.h"
#include "ui/LayerBase.h"

#include <memory>
#include <string>

namespace engine {
class Node;
namespace ui {
class ImageView;
class ListView;
class Text;
} // namespace ui
} // namespace engine

class SpellControl;
struct UpgradeInfo;
class UiCloseButton;
class UiCommonSmallButton;
class UiTextMultiColor;

// The popup in which the player spends the spell points collected in a stage on the four spells,
// during play: each row shows a spell's icon, name, level, what it does now and what the next level
// adds, with an info and a level-up button. The stage stays frozen while it is open.
class LayerSpellSettingPopup : public LayerBase {
public:
    static constexpr int ROW_COUNT = 4;

    static LayerSpellSettingPopup* create();

    ~LayerSpellSettingPopup() override;

    void SetupLayoutScene() override;
    // Takes "spell_control_ptr", the in-game layer's spell buttons, which it does not own.
    void SetData(ArgumentMap* arguments) override;
    void OnEnter() override;
    bool OnBtnClick(engine::Ref* sender, const std::string& callbackName,
                    const engine::Value& value) override;
    void OnAniEnded(const std::string& name) override;
    bool HandleMessage(std::shared_ptr<Messaging::Message> message) override;

    void updateSpellConstantInfo(int row);
    void updateSpellInfo(int row);
    void updateRemainedSpellPoints();
    void arrangeLevelAndName(int row);
    void onButtonClose();
    void onButtonSpellInfo(int row);
    void onButtonLevelUp(int row);

protected:
    friend class LayerBase;
    LayerSpellSettingPopup();

private:
    struct SpellRow {
        enSpellName spell = SPELL_NAME_NONE;
        engine::ui::ImageView* icon = nullptr;
        engine::ui::ImageView* locked = nullptr;
        engine::ui::Text* levelText = nullptr;
        engine::ui::Text* nameText = nullptr;
        std::shared_ptr<UiTextMultiColor> currentText;
        std::shared_ptr<UiTextMultiColor> levelUpText;
        std::shared_ptr<UiCommonSmallButton> infoButton;
        std::shared_ptr<UiCommonSmallButton> levelUpButton;
    };

    void setupRow(int row, engine::Node* item);
    std::shared_ptr<UiCommonSmallButton> makeSmallButton(engine::Node* node, const std::string& icon,
                                                         const std::string& callbackName, int row);
    // The number that the row's current-level text shows.
    int currentValue(int row, const UpgradeInfo& upgrade) const;

    engine::ui::Text* _remainedPointsText = nullptr;
    std::shared_ptr<UiCloseButton> _closeButton;
    engine::ui::ListView* _listView = nullptr;
    SpellRow _rows[ROW_COUNT];
    SpellControl* _spellControl = nullptr;
};
