/*
 * Finds an embedded node's timeline and holds a reference to it for the widget's lifetime, so
 * derived destructors can still unbind from it before the base lets go.
 */
#include "ui/UiComponentBase.h"

#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Node.h"
#include "ui/UiAssert.h"

namespace {

// An embedded layout's timeline is the action that carries the embedded root's tag.
engine::ActionTimeline* timelineOf(engine::Node* node) {
    if (node == nullptr) {
        return nullptr;
    }
    // Gives null when no action has the tag or the one found is not a timeline.
    return dynamic_cast<engine::ActionTimeline*>(node->getActionByTag(node->getTag()));
}

} // namespace

UiComponentBase::~UiComponentBase() {
    if (m_KeptTimeline != nullptr) {
        m_KeptTimeline->release();
    }
}

engine::Node* UiComponentBase::GetNode() {
    UI_ASSERT(m_Node != nullptr, "widget without its layout node");
    return m_Node;
}

engine::ActionTimeline* UiComponentBase::GetTimeline() {
    UI_ASSERT(m_Timeline != nullptr, "widget without its timeline");
    return m_Timeline;
}

void UiComponentBase::loadCsb(engine::Node* node) {
    m_Node = node;
    m_Timeline = timelineOf(node);
    if (m_Timeline != nullptr) {
        // Retained before the old one is released, so loading the same node twice cannot free its
        // timeline in between.
        m_Timeline->retain();
    }
    if (m_KeptTimeline != nullptr) {
        m_KeptTimeline->release();
    }
    m_KeptTimeline = m_Timeline;
    UI_ASSERT(m_Timeline != nullptr, "embedded layout node without a timeline");
}
