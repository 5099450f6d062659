#pragma once

#include "engine/base/Color4B.h"
#include "idle_battle/framework/CBasePopupScene.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class Label;
class Sprite;
class SpriteFrame;
} // namespace engine

class CCustomListView;
class CGameStatus;
struct CommonDb;
class GameDetails;

// The popup through which the player enters chaos mode from the hub: a snapping list of 40 stage
// cells, the chaos level chosen with "level_up" and "level_down" (each step moves the chaos-stone and
// cash costs by one), the level's effect and a start button. Starting is always answered with the
// "not enough cash" notice; "close" hands the result to the hub.
class CChaosPortalScene : public CBasePopupScene {
public:
    static constexpr const char* kRecordName = "chaos_portal";
    static constexpr int kStageCellCount = 40;

    static CChaosPortalScene* create();
    ~CChaosPortalScene() override;

    bool init() override;
    void menuPressBegan(CAlmightyMenu* menu, const std::string& name) override;
    void menuPressEnded(CAlmightyMenu* menu, const std::string& name) override;
    void procMenu(const std::string& name) override;

    void initVariables();
    // Every frame: the cell in the middle of the list shows the selected frame.
    void checkListViewIndex(float dt);
    void applyLevel();
    void selectCell(int index);
    void deselectCell(int index);

    int getSelectedStage() const { return 1; }
    int getDeltaCost() const { return 1; }
    // Nothing is paid for a run yet, so neither is ever enough.
    bool isCashEnough() const { return false; }
    bool isChaosStoneEnough() const { return false; }
    // Hides the popup quietly; the hub has no chaos run to open with the costs yet.
    void openChaosPortal();
    // Deliberately empty: chaos levels change no enhancement data yet.
    void updateEnhancementData() {}

    int getChaosStoneCost() const { return _chaosStoneCost; }
    int getCashCost() const { return _cashCost; }
    // The cell the list showed in its middle last, shared by every portal; -1 before the first.
    static int getLastCenterCell() { return _lastCenterCell; }

protected:
    CChaosPortalScene();

private:
    void placeNodes();
    void fillTexts();
    void readLevelColors();
    void placeLevelRows(const engine::Vec2& origin);
    void showCellFrame(int index, engine::SpriteFrame* frame);

    static int _lastCenterCell;

    CGameStatus* _gameStatus = nullptr;
    GameDetails* _gameDetails = nullptr;
    CommonDb* _commonDb = nullptr;
    CCustomListView* _stageList = nullptr;
    int _selectedStageIndex = 0;
    int _hardStageBoundary = 0;
    std::vector<engine::Sprite*> _stageCells;
    engine::SpriteFrame* _selectedStageFrame = nullptr;
    engine::SpriteFrame* _easyStageFrame = nullptr;
    engine::SpriteFrame* _hardStageFrame = nullptr;
    int _chaosStoneCost = 1;
    int _cashCost = 0;
    std::map<std::string, engine::Label*> _labels;
    std::vector<engine::Color4B> _levelColors;
};
