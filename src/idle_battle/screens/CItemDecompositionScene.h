#pragma once

#include "idle_battle/constants/InvenSceneType.h"
#include "idle_battle/framework/CBasePopupScene.h"

#include <array>
#include <string>

namespace engine {
class Sprite;
} // namespace engine

class CGameStatus;
class GameDetails;

// The popup that offers to break up, in one go, every item of one rank (ranks 0-4), with a second
// row of rank buttons for the automatic decomposition settings. A batch rank asks a yes/no question;
// the decomposition itself and the automatic settings are not filled yet.
class CItemDecompositionScene : public CBasePopupScene {
public:
    static constexpr const char* kRecordName = "item_decomposition";
    static constexpr int kRankCount = 7;
    static constexpr int kOfferedRanks = 5;
    static constexpr int kNoRank = 7;

    static CItemDecompositionScene* create();
    ~CItemDecompositionScene() override;

    bool init() override;
    void menuPressBegan(CAlmightyMenu* menu, const std::string& name) override;
    void menuPressEnded(CAlmightyMenu* menu, const std::string& name) override;
    void procMenu(const std::string& name) override;
    void procCallbackFromPopupScene() override;

    static void setParentScene(enInvenSceneType type) { _parentSceneType = type; }
    static enInvenSceneType getParentSceneType() { return _parentSceneType; }

    // Shows the result popup with these counts over this one.
    void showResultPopup(int items, int shinyFragments, int darkSoulStones);

    // The decomposition and its settings are not filled yet: deliberately empty.
    void initCheckIcons() {}
    void decomposeItem() {}
    void getDecompositionResult() {}
    void procAutoDecompositionMenu(int rank);

    int getSelectedRank() const { return _selectedRank; }
    engine::Sprite* getCheckIcon(int rank) const;

protected:
    CItemDecompositionScene();

private:
    void initLabels();
    void setInitialPosition();
    int detailZOrder(const std::string& key) const;

    static enInvenSceneType _parentSceneType;

    GameDetails* _gameDetails = nullptr;
    CGameStatus* _gameStatus = nullptr;
    std::array<engine::Sprite*, kRankCount> _checkIcons{};
    int32_t _selectedRank = kNoRank;
};
