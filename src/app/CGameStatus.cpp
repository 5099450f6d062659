/*
 * Creates the helper objects of the game status and empties the popup result at construction and
 * destruction.
 */
#include "app/CGameStatus.h"

#include "idle_battle/model/CItemDragStatus.h"
#include "idle_battle/model/GameDetails.h"
#include "idle_battle/model/PopupSceneResult.h"

CGameStatus::CGameStatus()
    : _gameDetails(std::make_unique<GameDetails>()), _popupSceneResult(std::make_unique<PopupSceneResult>()),
      _itemDragStatus(std::make_unique<CItemDragStatus>()) {
    reset();
}

CGameStatus::~CGameStatus() {
    // Members are still alive in the destructor's body, so reset can write through
    // _popupSceneResult.
    reset();
}

void CGameStatus::reset() {
    _popupSceneResult->sceneName.clear();
    _popupSceneResult->command.clear();
    _popupSceneResult->questionKey.clear();
    _popupResultCode = -1;
    _popupResultValue = 0;
}
