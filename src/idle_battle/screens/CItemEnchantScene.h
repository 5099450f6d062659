#pragma once

#include "idle_battle/constants/InvenSceneType.h"
#include "idle_battle/constants/ItemTypes.h"
#include "idle_battle/framework/CBasePopupScene.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Label;
class Node;
} // namespace engine

class CGameStatus;
class GameDetails;

// The popup in which the player re-rolls one option of an item: pick the option, choose a normal or
// an advanced enchant, confirm, watch the candidate options appear one by one, pick one and complete
// the selection. The lower right switches between the resource view (costs and the two enchant
// buttons) and the enchanting view (the notice, the candidates and the complete button). The item,
// its options, the costs and the enchant itself are not filled yet.
class CItemEnchantScene : public CBasePopupScene {
public:
    static constexpr const char* kRecordName = "item_enchant";
    static constexpr int kResourceRows = 4;
    static constexpr int kCandidateCount = 3;

    // One option shown as a button.
    struct ItemOptionInfo {
        enOptionType optionType = 0;
        CAlmightyMenu* menu = nullptr;
        engine::Label* label = nullptr;
    };
    using OptionMap = std::map<std::string, std::unique_ptr<ItemOptionInfo>>;

    // The nodes and buttons that show and hide together.
    struct View {
        std::vector<engine::Node*> nodes;
        std::vector<CAlmightyMenu*> menus;
    };

    static CItemEnchantScene* create();
    ~CItemEnchantScene() override;

    bool init() override;
    void menuPressBegan(CAlmightyMenu* menu, const std::string& name) override;
    void menuPressEnded(CAlmightyMenu* menu, const std::string& name) override;
    void procMenu(const std::string& name) override;
    void procCallbackFromPopupScene() override;

    static void setParentScene(enInvenSceneType type) { _parentSceneType = type; }
    static enInvenSceneType getParentSceneType() { return _parentSceneType; }

    void toggleRightBottomScene();
    void enableEnchantMenu(bool enabled);
    void itemOptionIsTouched() { enableEnchantMenu(true); }
    void lockAllLeftSideMenus();
    void unlockAllLeftSideMenus();
    void updateOwnedResource(bool fetch);
    bool isResourceSufficient(bool advanced) const;
    void updateResourceToParentScenes();
    void showEnchantAction(int index);
    void confirmEnchantExperiance();
    static void convertRangedFormat(std::string& text);

    // The item, its options, the costs and the enchant are not filled yet: deliberately empty.
    void setItem() {}
    void loadFullItemOptions() {}
    void setNewOptionToItem() {}
    void updateRequiredResource(bool fetch);
    void enchantItem(bool advanced);
    void setConstItemInfo() {}
    void loadEnchantOptionRange(enOptionType optionType);
    void setEnchantedOptionsToLabels() {}

    const std::string& getSelectedOption() const { return _selectedOption; }
    const std::string& getSelectedNewOption() const { return _selectedNewOption; }
    bool isResourceViewShown() const { return _isResourceView; }
    OptionMap& getItemOptions() { return _itemOptions; }
    std::vector<int32_t>& getNewOptions() { return _newOptions; }

protected:
    CItemEnchantScene();

private:
    void initVariables();
    void initLabels();
    void setInitialPosition();
    void placeResourceView();
    void placeEnchantingView();
    void giveShadow(engine::Label* label);
    void setMenuState(const std::string& name, int state);

    static enInvenSceneType _parentSceneType;

    GameDetails* _gameDetails = nullptr;
    CGameStatus* _gameStatus = nullptr;
    std::string _selectedOption;
    OptionMap _itemOptions;
    std::array<int32_t, kResourceRows> _requiredAmounts{};
    std::array<engine::Label*, kResourceRows> _requiredAmountLabels{};
    std::array<engine::Label*, kResourceRows> _ownedAmountLabels{};
    int32_t _advancedCost = 0;
    bool _isResourceView = false;
    View _resourceView;
    View _enchantingView;
    View _candidateChoice;
    std::vector<int32_t> _newOptions;
    std::string _selectedNewOption;
    OptionMap _candidateOptions;
};
