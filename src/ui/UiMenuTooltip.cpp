/*
 * Follows one touch at a time on a node and asks the tooltip layer to show or hide the tooltip
 * under the node's name. m_TouchId holds that touch, with -1 for none, and a further
 * ProcTouchBegan with the same id continues the press. The shared m_OccupiedMenuTag tells whose
 * press came last, so a handler hides only while the tag is its own.
 */
#include "ui/UiMenuTooltip.h"

#include "engine/scene/Node.h"
#include "ui/LayerTooltip.h"

namespace {

constexpr float kReleaseHideDelay = 1.0f;

engine::Rect worldRect(engine::Node* node) {
    engine::Rect box = node->getBoundingBox();
    if (node->getParent() != nullptr) {
        box.origin = node->getParent()->convertToWorldSpace(box.origin);
    }
    return box;
}

} // namespace

void UiMenuTooltip::Init(engine::Node* node, engine::Node* touchSpaceNode, LayerTooltip* tooltipLayer,
                         const std::string& name) {
    m_Node = node;
    m_TouchSpaceNode = touchSpaceNode;
    m_TooltipLayer = tooltipLayer;
    m_Name = name;
    m_WorldRect = worldRect(node);
}

void UiMenuTooltip::SetListview(engine::Node* clipNode) {
    m_ClipNode = clipNode;
    if (clipNode != nullptr) {
        // Measured only here, so a clip node that moves needs another call.
        m_ClipWorldRect = worldRect(clipNode);
    }
}

void UiMenuTooltip::ProcTouchBegan(engine::Vec2 location, int touchId) {
    const bool nodeShown = m_IgnoreNodeVisible || m_Node->isVisible();
    const engine::Vec2 world = m_TouchSpaceNode->convertToWorldSpace(location);
    if (m_TouchId == -1) {
        if (m_State != ENUM_MENU_STATE_NORMAL || m_IsLocked || !nodeShown) {
            return;
        }
        // Measured afresh for a new press, since the node may have moved since Init, for example
        // inside a scrolled list.
        m_WorldRect = worldRect(m_Node);
        if (!m_WorldRect.containsPoint(world) ||
            (m_ClipNode != nullptr && !m_ClipWorldRect.containsPoint(world))) {
            return;
        }
        m_TouchId = touchId;
        m_State = ENUM_MENU_STATE_PRESSED;
        m_TooltipLayer->ShowTooltip(m_Name, false);
        m_OccupiedMenuTag = m_Name;
        return;
    }
    if (m_TouchId != touchId) {
        return;
    }
    if (m_State == ENUM_MENU_STATE_PRESSED) {
        // When another node has taken the tag, this handler drops its press without a hide
        // request.
        if (m_OccupiedMenuTag == m_Name && !m_IsLocked && nodeShown) {
            if (m_ClipNode == nullptr) {
                return;
            }
            if (m_ClipWorldRect.containsPoint(world)) {
                m_TooltipLayer->ShowTooltip(m_Name, true);
                return;
            }
            m_TooltipLayer->HideTooltip(m_Name, 0.0f);
        } else if (m_OccupiedMenuTag == m_Name) {
            m_TooltipLayer->HideTooltip(m_Name, kReleaseHideDelay);
        }
        m_State = ENUM_MENU_STATE_NORMAL;
        m_TouchId = -1;
        return;
    }
    // UpdateState may disable the handler during a touch; the id is freed so that a later touch
    // can be taken once the state is normal again.
    if (m_State == ENUM_MENU_STATE_DISABLED) {
        m_TouchId = -1;
    }
}

void UiMenuTooltip::ProcTouchEnded(engine::Vec2, int touchId) {
    if (m_TouchId != touchId || m_State != ENUM_MENU_STATE_PRESSED) {
        return;
    }
    m_TouchId = -1;
    m_State = ENUM_MENU_STATE_NORMAL;
    if (m_OccupiedMenuTag == m_Name) {
        m_TooltipLayer->HideTooltip(m_Name, kReleaseHideDelay);
    }
}
