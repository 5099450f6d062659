/*
 * Follows one finger at a time and records, for each axis in use, whether it went further than
 * that axis's threshold from where it began. The listener lives from onEnter to onExit and feeds
 * the touch handlers. They share m_TouchId, where -1 means that no finger is being followed. The
 * verdict stays readable after the lift, until the next followed touch begins.
 */
#include "ui/LayerTouchSlipChecker.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"

#include <cmath>
#include <new>

namespace {

// The result indexes the two-element arrays, so a direction must have the value 0 (x) or 1 (y).
int axisOf(ENUM_SLIP_CHECK_DIRECTION direction) {
    return static_cast<int>(direction);
}

float coordinateOn(int axis, const engine::Vec2& location) {
    return axis == 0 ? location.x : location.y;
}

} // namespace

LayerTouchSlipChecker* LayerTouchSlipChecker::create() {
    auto* checker = new (std::nothrow) LayerTouchSlipChecker();
    if (checker != nullptr && checker->init()) {
        checker->autorelease();
        return checker;
    }
    delete checker;
    return nullptr;
}

bool LayerTouchSlipChecker::init() {
    return engine::Layer::init();
}

void LayerTouchSlipChecker::onEnter() {
    engine::Layer::onEnter();
    // It only watches: the touches stay free for the layout's own widgets.
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    // A cancelled touch must also release m_TouchId, or later touches with another id would be
    // ignored.
    listener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    m_Listener = listener;
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void LayerTouchSlipChecker::onExit() {
    if (m_Listener != nullptr) {
        getEventDispatcher()->removeEventListener(m_Listener);
        m_Listener = nullptr;
    }
    engine::Layer::onExit();
}

bool LayerTouchSlipChecker::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (m_TouchId == -1) {
        m_TouchId = touch->getId();
    }
    // A second finger is accepted but changes nothing: its moves and its end fail the same id
    // check.
    if (touch->getId() != m_TouchId) {
        return true;
    }
    for (int axis = 0; axis < 2; ++axis) {
        if (m_Use[axis]) {
            m_StartPosition[axis] = coordinateOn(axis, touch->getLocation());
            m_Slipped[axis] = false;
        }
    }
    return true;
}

void LayerTouchSlipChecker::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (touch->getId() != m_TouchId) {
        return;
    }
    // The mark sticks during the touch: with a start at 100 and a threshold of 40, 140 does not
    // count, 141 does, and going back to 120 keeps it until the lift clears it.
    for (int axis = 0; axis < 2; ++axis) {
        if (m_Use[axis] && !m_Slipped[axis] &&
            std::fabs(coordinateOn(axis, touch->getLocation()) - m_StartPosition[axis]) > m_Threshold[axis]) {
            m_Slipped[axis] = true;
        }
    }
}

void LayerTouchSlipChecker::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (touch->getId() != m_TouchId) {
        return;
    }
    // The verdict after a touch rests on where it was lifted, not on how far it strayed meanwhile.
    for (int axis = 0; axis < 2; ++axis) {
        if (m_Use[axis]) {
            m_Slipped[axis] = std::fabs(coordinateOn(axis, touch->getLocation()) - m_StartPosition[axis]) >
                              m_Threshold[axis];
        }
    }
    m_TouchId = -1;
}

void LayerTouchSlipChecker::UseTouchSlipChecker(bool use, ENUM_SLIP_CHECK_DIRECTION direction) {
    m_Use[axisOf(direction)] = use;
}

bool LayerTouchSlipChecker::IsLastTouchSlipped(ENUM_SLIP_CHECK_DIRECTION direction) const {
    const int axis = axisOf(direction);
    // An axis not in use answers false, whatever an earlier touch left in m_Slipped.
    return m_Use[axis] && m_Slipped[axis];
}
