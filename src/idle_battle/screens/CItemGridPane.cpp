#include "idle_battle/screens/CItemGridPane.h"

#include "idle_battle/model/CDoubleTapChecker.h"
#include "idle_battle/screens/PaneSupport.h"

namespace {

// What every slot of the grid answers to hold.
constexpr int kHeldItem = 1;

} // namespace

CItemGridPane::CItemGridPane() : _doubleTapChecker(std::make_shared<CDoubleTapChecker>()) {
    const PaneSupport::PaneRecords records = PaneSupport::paneRecords();
    _gameDetails = records.gameDetails;
    _dragStatus = records.dragStatus;
    _commonDb = records.commonDb;
    enableTouch(false);
}

// The grid builds nothing, so there is nothing to set up.
bool CItemGridPane::init() {
    return true;
}

bool CItemGridPane::onTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}

// The grid has no slots: moves, presses and the grid's own operations are deliberately empty.
void CItemGridPane::onTouchMoved(engine::Touch*, engine::Event*) {}
void CItemGridPane::procMenu(const std::string&) {}
void CItemGridPane::menuPressEnded(CAlmightyMenu*, const std::string&) {}
void CItemGridPane::replaceCurrentSelectedItem(int) {}
void CItemGridPane::setLabels() {}
void CItemGridPane::setInitialPosition() {}
void CItemGridPane::arrangeAllLabels() {}
void CItemGridPane::deselectCurrentItem() {}
void CItemGridPane::updateGold(bool, bool) {}
void CItemGridPane::updateCash(bool, bool) {}
void CItemGridPane::updateShinyFragment(bool, bool) {}
void CItemGridPane::updateDarkSoulStone(bool, bool) {}
void CItemGridPane::arrangeItems(enItemArrangeType) {}
void CItemGridPane::setItemIndex(int, int, int, bool) {}
void CItemGridPane::removeSelectedItem() {}
// Opened and closed by being shown and hidden, which the hub does.
void CItemGridPane::open() {}
void CItemGridPane::close() {}

int CItemGridPane::getSelectedBodyPart() {
    return -1;
}

bool CItemGridPane::isEmptySlotSelected() {
    return false;
}

bool CItemGridPane::isAnySlotSelected() {
    return _selectedSlot[0] != -1 && _selectedSlot[1] != -1;
}

bool CItemGridPane::isOpened() {
    return isVisible();
}

int CItemGridPane::getItemIndex(int, int) {
    return kHeldItem;
}

bool CItemGridPane::insertItem(int, bool) {
    return true;
}
