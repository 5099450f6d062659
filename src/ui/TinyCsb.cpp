/*
 * Loads a layout and its timeline from the same path, attaches the node to the parent if there is
 * one, and runs the timeline on it.
 */
#include "ui/TinyCsb.h"

#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CsbLoader.h"
#include "engine/scene/Node.h"
#include "ui/UiAssert.h"

std::shared_ptr<TinyCsb> TinyCsb::create(const std::string& path, engine::Node* parent, bool loop) {
    std::shared_ptr<TinyCsb> csb(new TinyCsb());
    csb->m_Node = engine::CsbLoader::createNode(path);
    csb->m_Timeline = engine::CsbLoader::createTimeline(path);
    UI_ASSERT(csb->m_Node != nullptr && csb->m_Timeline != nullptr, "layout without node or timeline");
    if (csb->m_Node == nullptr) {
        // The caller still gets an object, but its node is null, so GetNode must be checked after
        // a failed load.
        return csb;
    }
    if (parent != nullptr) {
        // Without a parent, placing the node in a tree is left to the caller.
        parent->addChild(csb->m_Node);
    }
    if (csb->m_Timeline != nullptr) {
        csb->m_Node->runAction(csb->m_Timeline);
        if (loop) {
            csb->m_Timeline->gotoFrameAndPlay(0, true);
        }
    }
    return csb;
}

engine::Node* TinyCsb::GetNode() {
    UI_ASSERT(m_Node != nullptr, "no layout node");
    return m_Node;
}

engine::ActionTimeline* TinyCsb::GetTimeline() {
    UI_ASSERT(m_Timeline != nullptr, "no timeline");
    return m_Timeline;
}
