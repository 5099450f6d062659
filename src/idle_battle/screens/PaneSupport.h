#pragma once

class CBaseScene;

// What the modeless panes of the idle-battle hub share when they open and close in place.
namespace PaneSupport {

// When the pane is not shown yet: touch listener on, back key on, shown, menus react again.
void standardOpen(CBaseScene& pane);
// When the pane is shown: touch listener off, back key off, hidden, menus stop reacting.
void standardClose(CBaseScene& pane);

} // namespace PaneSupport
