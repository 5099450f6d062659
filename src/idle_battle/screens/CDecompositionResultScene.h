#pragma once

#include "idle_battle/framework/CBasePopupScene.h"

#include <cstdint>
#include <string>

class CGameStatus;
class GameDetails;

// Reports the outcome of a decomposition: how many items were broken up and the shiny fragments and
// dark soul stones gained. The counts are set on the class before the popup is made; each popup
// shows those current at its set-up.
class CDecompositionResultScene : public CBasePopupScene {
public:
    static constexpr const char* kRecordName = "decomposition_result";

    static CDecompositionResultScene* create();
    ~CDecompositionResultScene() override;

    bool init() override;
    void menuPressBegan(CAlmightyMenu* menu, const std::string& name) override;
    void menuPressEnded(CAlmightyMenu* menu, const std::string& name) override;
    void procMenu(const std::string& name) override;

    static void setDecompositionResult(int items, int shinyFragments, int darkSoulStones);
    static int getItemCount() { return _itemCount; }
    static int getShinyFragmentCount() { return _shinyFragmentCount; }
    static int getDarkSoulStoneCount() { return _darkSoulStoneCount; }

protected:
    CDecompositionResultScene();

private:
    void initLabels();
    void setInitialPosition();

    static int32_t _itemCount;
    static int32_t _shinyFragmentCount;
    static int32_t _darkSoulStoneCount;

    GameDetails* _gameDetails = nullptr;
    CGameStatus* _gameStatus = nullptr;
};
