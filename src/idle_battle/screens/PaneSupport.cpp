#include "idle_battle/screens/PaneSupport.h"

#include "idle_battle/framework/CBaseScene.h"

namespace PaneSupport {

void standardOpen(CBaseScene& pane) {
    if (pane.isVisible()) {
        return;
    }
    pane.setTouchEnabled(true);
    pane.setKeyboardEnabled(true);
    pane.setVisible(true);
    pane.enableTouch(true);
}

void standardClose(CBaseScene& pane) {
    if (!pane.isVisible()) {
        return;
    }
    pane.setTouchEnabled(false);
    pane.setKeyboardEnabled(false);
    pane.setVisible(false);
    pane.enableTouch(false);
}

} // namespace PaneSupport
