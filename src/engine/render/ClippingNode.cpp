/*
 * Draws a node's children through a mask taken from another node. visit() draws the stencil first,
 * switches the renderer to content, draws the subtree and then pops the level, so those three
 * renderer calls have to stay paired and in that order. The enter and exit overrides pass the
 * node's life cycle on to the stencil, which the child list does not reach.
 */
#include "engine/render/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

namespace {
struct ClippingNodeFactory : ClippingNode {};
} // namespace

ClippingNode* ClippingNode::create() {
    return create(nullptr);
}

ClippingNode* ClippingNode::create(Node* stencil) {
    auto* node = new ClippingNodeFactory();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->setStencil(stencil);
    node->autorelease();
    return node;
}

// The stencil is not a child, but it lives with the node: its actions run while the node is running.
void ClippingNode::setStencil(Node* stencil) {
    if (_stencil.get() == stencil) {
        return;
    }
    // The old stencil is taken down while _stencil still points to it, with the same two calls, in
    // the same order, that a running node's exit makes.
    if (_stencil && isRunning()) {
        _stencil->onExitTransitionDidStart();
        _stencil->onExit();
    }
    _stencil = stencil;
    if (_stencil && isRunning()) {
        _stencil->onEnter();
        _stencil->onEnterTransitionDidFinish();
    }
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (_stencil) {
        _stencil->onEnter();
    }
}

void ClippingNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (_stencil) {
        _stencil->onEnterTransitionDidFinish();
    }
}

// Exits run the stencil before the base class, the reverse of entering, so the stencil's running
// time lies within the node's.
void ClippingNode::onExitTransitionDidStart() {
    if (_stencil) {
        _stencil->onExitTransitionDidStart();
    }
    Node::onExitTransitionDidStart();
}

void ClippingNode::onExit() {
    if (_stencil) {
        _stencil->onExit();
    }
    Node::onExit();
}

void ClippingNode::visit(Renderer& renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    if (!isVisible()) {
        return;
    }
    if (!_stencil) {
        // Without a stencil nothing passes, unless inverted.
        if (_inverted) {
            Node::visit(renderer, parentTransform, parentFlags);
        }
        return;
    }
    const uint32_t flags = processParentFlags(parentTransform, parentFlags);
    renderer.pushStencil(_inverted, _alphaThreshold);
    _stencil->visit(renderer, getModelViewTransform(), flags);
    renderer.beginStencilContent();
    visitSubtree(renderer, flags);
    renderer.popStencil();
}

} // namespace engine
