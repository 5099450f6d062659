#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"
#include "ui/UiTypes.h"

#include <string>

namespace engine {
class Node;
}

class LayerTooltip;

// The press handler of one node linked to the tooltip layer: it turns the touches that the tooltip
// layer sees into requests to show and hide that node's tooltip.
class UiMenuTooltip {
public:
    UiMenuTooltip() = default;

    void Init(engine::Node* node, engine::Node* touchSpaceNode, LayerTooltip* tooltipLayer,
              const std::string& name);
    // Touches count only inside the clip node's rectangle as well.
    void SetListview(engine::Node* clipNode);
    void ProcTouchBegan(engine::Vec2 location, int touchId);
    void ProcTouchEnded(engine::Vec2 location, int touchId);
    void UpdateState(ENUM_MENU_STATE_BIT state) { m_State = state; }
    ENUM_MENU_STATE_BIT GetState() const { return m_State; }
    void Lock() { m_IsLocked = true; }
    void Unlock() { m_IsLocked = false; }
    bool IsLocked() const { return m_IsLocked; }
    // React even while the node is hidden.
    void IgnoreNodeVisible() { m_IgnoreNodeVisible = true; }

    // The name of the node whose press showed the current tooltip, shared by every handler.
    static inline std::string m_OccupiedMenuTag;

private:
    engine::Node* m_TouchSpaceNode = nullptr;
    LayerTooltip* m_TooltipLayer = nullptr;
    engine::Node* m_Node = nullptr;
    engine::Rect m_WorldRect;
    int m_TouchId = -1;
    ENUM_MENU_STATE_BIT m_State = ENUM_MENU_STATE_NORMAL;
    std::string m_Name;
    bool m_IsLocked = false;
    engine::Node* m_ClipNode = nullptr;
    engine::Rect m_ClipWorldRect;
    bool m_IgnoreNodeVisible = false;
};
