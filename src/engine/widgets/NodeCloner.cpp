/*
 * Copies a node tree by recursion: clone calls cloneOwn, which makes a bare node, copies its
 * properties and calls clone for the children. Widgets are handed to their own clone method
 * instead. A plain node's timeline is copied last, when the new node already has its children.
 */
#include "engine/widgets/NodeCloner.h"

#include "engine/layout/ActionTimeline.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/text/LabelLetter.h"
#include "engine/widgets/Widget.h"

namespace engine::ui {

namespace {

// A bare node of the same kind showing the same picture or text; a plain node for other kinds.
Node* cloneBare(const Node& node) {
    // A sprite or label whose copy cannot be made falls through to the plain node at the end, so
    // the tree keeps its shape and the children still have a parent.
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        Sprite* copy = Sprite::createWithSpriteFrame(sprite->getSpriteFrame());
        if (copy) {
            copy->setFlippedX(sprite->isFlippedX());
            copy->setFlippedY(sprite->isFlippedY());
            copy->setBlendFunc(sprite->getBlendFunc());
            return copy;
        }
    }
    if (const auto* sprite = dynamic_cast<const Scale9Sprite*>(&node)) {
        if (Scale9Sprite* copy =
                Scale9Sprite::createWithSpriteFrame(sprite->getSpriteFrame(), sprite->getCapInsets())) {
            return copy;
        }
    }
    if (const auto* label = dynamic_cast<const Label*>(&node)) {
        if (Label* copy = label->clone()) {
            return copy;
        }
    }
    return Node::create();
}

Node* cloneOwn(const Node& node) {
    // A widget is responsible for its whole subtree, so neither its properties nor its children
    // are walked here.
    if (const auto* widget = dynamic_cast<const Widget*>(&node)) {
        return widget->clone();
    }
    Node* copy = cloneBare(node);
    NodeCloner::copyNodeProperties(node, *copy);
    for (Node* child : node.getChildren()) {
        // A label's handed-out letters belong to its text; the copy makes its own when asked.
        if (dynamic_cast<const LabelLetter*>(child)) {
            continue;
        }
        if (Node* childCopy = NodeCloner::clone(*child)) {
            copy->addChild(childCopy, child->getLocalZOrder());
        }
    }
    return copy;
}

} // namespace

Node* NodeCloner::clone(const Node& node) {
    Node* copy = cloneOwn(node);
    // For a widget, the timeline too is left to its own clone method.
    if (copy && !dynamic_cast<const Widget*>(&node)) {
        copyTimeline(node, *copy);
    }
    return copy;
}

// Touches neither children, actions nor the picture or text; those are handled by cloneOwn,
// copyTimeline and cloneBare.
void NodeCloner::copyNodeProperties(const Node& from, Node& to) {
    to.setName(from.getName());
    to.setTag(from.getTag());
    to.setUserData(from.getUserData());
    to.setAnchorPoint(from.getAnchorPoint());
    to.setContentSize(from.getContentSize());
    to.setIgnoreAnchorPointForPosition(from.isIgnoreAnchorPointForPosition());
    to.setPosition(from.getPosition());
    to.setScaleX(from.getScaleX());
    to.setScaleY(from.getScaleY());
    to.setRotation(from.getRotation());
    to.setSkewX(from.getSkewX());
    to.setSkewY(from.getSkewY());
    to.setVisible(from.isVisible());
    to.setLocalZOrder(from.getLocalZOrder());
    to.setCascadeOpacityEnabled(from.isCascadeOpacityEnabled());
    to.setCascadeColorEnabled(from.isCascadeColorEnabled());
    to.setOpacity(from.getOpacity());
    to.setColor(from.getColor());
}

// The timeline is looked up under the node's own tag, so a node without a valid tag has none to
// find, and an action of another kind under that tag is left alone.
void NodeCloner::copyTimeline(const Node& from, Node& to) {
    if (from.getTag() == Node::INVALID_TAG) {
        return;
    }
    const auto* timeline = dynamic_cast<const ActionTimeline*>(from.getActionByTag(from.getTag()));
    if (!timeline) {
        return;
    }
    ActionTimeline* copy = timeline->clone();
    // The copy gets the same tag so that cloning the new node finds its timeline in turn.
    copy->setTag(from.getTag());
    to.runAction(copy);
}

} // namespace engine::ui
