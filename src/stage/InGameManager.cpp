/*
 * Stores button links in a multimap, so one key can lead to several units and a unit added twice
 * is returned twice.
 */
#include "stage/InGameManager.h"

#include "app/MyApplication.h"
#include "stage/CUnitBase.h"
#include "ui/LayerDebugView.h"
#include "ui/UiTypes.h"

void InGameManager::addButtonLinkedUnits(int buttonKey, std::shared_ptr<CUnitBase> unit) {
    _buttonLinkedUnits.emplace(buttonKey, std::move(unit));
}

std::vector<std::shared_ptr<CUnitBase>> InGameManager::getButtonLinkedUnits(int buttonKey) const {
    std::vector<std::shared_ptr<CUnitBase>> units;
    if (buttonKey < 0) {
        return units;
    }
    const auto range = _buttonLinkedUnits.equal_range(buttonKey);
    for (auto it = range.first; it != range.second; ++it) {
        units.push_back(it->second);
    }
    // A key of 0 or more without units is logged as a warning when the debug view exists; a
    // negative key returned earlier, without a message.
    if (units.empty() && MyApplication::ms_pSingleton != nullptr) {
        if (LayerDebugView* view = MyApplication::ms_pSingleton->GetLayerDebugView()) {
            view->outputDebugString(DEBUG_LOG_WARNING, SUB_DEBUG_LOG_IN_GAME,
                                    "No linked units! buttonKey(%d)", buttonKey);
        }
    }
    return units;
}

void InGameManager::reset() {
    // Drops the shared references, which would otherwise keep the units alive.
    _buttonLinkedUnits.clear();
}
