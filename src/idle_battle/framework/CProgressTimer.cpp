/*
 * Wraps an engine progress timer as a gauge built from a layout record. init checks the record,
 * creates the timer, shows it full and adds it to the parent; the other methods pass their calls
 * on to that timer. As long as init hasn't got as far as creating it, they do nothing or return
 * default values. Immediate changes go through runInstant, while timed ones run as engine actions.
 */
#include "idle_battle/framework/CProgressTimer.h"

#include "app/GameStop.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/ProgressFromTo.h"
#include "engine/actions/Sequence.h"
#include "engine/render/Sprite.h"
#include "idle_battle/framework/ImageResource.h"

#include <cmath>
#include <string>

CProgressTimer::CProgressTimer() = default;

CProgressTimer::~CProgressTimer() {
    // Takes the timer off the screen along with this object; one that has no parent needs no
    // removal.
    if (_timer != nullptr && _timer->getParent() != nullptr) {
        _timer->removeFromParent();
    }
}

void CProgressTimer::init(const ImageResource& record, engine::Node* parent, CBaseScene* owner) {
    _record = std::make_unique<ImageResource>(record);
    if (parent == nullptr || owner == nullptr) {
        GameStop::Stop("gauge \"" + record.name + "\" without a parent or an owner");
        return;
    }
    // A batch node is refused only for a gauge whose picture is a sprite frame; with a fileName
    // the batch node name is ignored.
    if (record.fileName.empty() && !record.batchNodeName.empty()) {
        GameStop::Stop("gauge \"" + record.name + "\" cannot live in a batch node");
        return;
    }
    if (record.subType == 0) {
        GameStop::Stop("gauge \"" + record.name + "\" has no kind");
        return;
    }
    if (record.name.empty()) {
        GameStop::Stop("a gauge without a name");
        return;
    }
    // A fileName only selects the source: the picture is then loaded from filePath, otherwise it
    // is looked up by frameName.
    engine::Sprite* sprite = !record.fileName.empty()
                                 ? engine::Sprite::create(record.filePath)
                                 : engine::Sprite::createWithSpriteFrameName(record.frameName);
    if (sprite == nullptr) {
        GameStop::Stop("gauge \"" + record.name + "\" has no picture");
        return;
    }
    // Set only after the checks have passed, so a refused record leaves the timer as it was.
    _parent = parent;
    _owner = owner;
    _timer = engine::ProgressTimer::create(sprite);
    _timer->setScaleX(record.scale.x);
    _timer->setScaleY(record.scale.y);
    _timer->setPosition(record.position);
    // A change rate of (1, 0) with the midpoint on the left edge makes a bar grow along its width
    // only, from left to right: at 30 percent its left 30 percent shows.
    _timer->setBarChangeRate(engine::Vec2(1.0f, 0.0f));
    _timer->setMidpoint(engine::Vec2(0.0f, 0.5f));
    _timer->setVisible(!record.hidden);
    // Any other kind that isn't zero keeps the type the timer was created with.
    if (record.subType == kSubTypeBar) {
        _timer->setType(engine::ProgressTimer::Type::BAR);
    } else if (record.subType == kSubTypeRadial) {
        _timer->setType(engine::ProgressTimer::Type::RADIAL);
    }
    runInstant(100.0f);
    parent->addChild(_timer, record.zOrder, record.name);
}

void CProgressTimer::runInstant(float percentage) {
    if (_timer == nullptr) {
        return;
    }
    // Shown at once; the action keeps the order with timed runs.
    _timer->setPercentage(percentage);
    _timer->runAction(engine::ProgressFromTo::create(0.0f, percentage, percentage));
}

void CProgressTimer::setPercentage(float percentage) {
    // Written as a negated range test so that NaN, for which both comparisons are false, is
    // refused too.
    if (!(percentage >= 0.0f && percentage <= 100.0f)) {
        GameStop::Stop("gauge percentage out of range: " + std::to_string(percentage));
        return;
    }
    runInstant(percentage);
}

void CProgressTimer::setRatio(float ratio) {
    if (!(ratio >= 0.0f && ratio <= 1.0f)) {
        GameStop::Stop("gauge ratio out of range: " + std::to_string(ratio));
        return;
    }
    // Converts to the percentage the timer works in: 0.25 becomes 25.
    runInstant(ratio * 100.0f);
}

// Moves the gauge evenly between the two percentages over duration seconds. Unlike setPercentage,
// it doesn't check their range.
void CProgressTimer::startTimer(float duration, float fromPercentage, float toPercentage) {
    if (_timer != nullptr) {
        _timer->runAction(engine::ProgressFromTo::create(duration, fromPercentage, toPercentage));
    }
}

// Runs the gauge down from full to empty, whatever it showed before. The sequence calls back only
// after the run has ended; without a timer the callback is dropped and never called.
void CProgressTimer::startTimerWithCallback(float duration, std::function<void()> callback) {
    if (_timer == nullptr) {
        return;
    }
    _timer->runAction(engine::Sequence::create(engine::ProgressFromTo::create(duration, 100.0f, 0.0f),
                                               engine::CallFunc::create(std::move(callback))));
}

// Holds the timer's running actions as well, so a countdown stops and its callback waits until
// resume.
void CProgressTimer::pause() {
    if (_timer != nullptr) {
        _timer->pause();
    }
}

void CProgressTimer::resume() {
    if (_timer != nullptr) {
        _timer->resume();
    }
}

void CProgressTimer::setVisible(bool visible) {
    if (_timer != nullptr) {
        _timer->setVisible(visible);
    }
}

void CProgressTimer::setPosition(const engine::Vec2& position) {
    if (_timer != nullptr) {
        _timer->setPosition(position);
    }
}

// A default vector is returned when there is no timer, so callers can't tell that case from a
// gauge really placed there.
engine::Vec2 CProgressTimer::getPosition() const {
    return _timer != nullptr ? _timer->getPosition() : engine::Vec2();
}

void CProgressTimer::setScale(const engine::Vec2& scale) {
    if (_timer != nullptr) {
        _timer->setScaleX(scale.x);
        _timer->setScaleY(scale.y);
    }
}

engine::Vec2 CProgressTimer::getScale() const {
    return _timer != nullptr ? engine::Vec2(_timer->getScaleX(), _timer->getScaleY()) : engine::Vec2();
}

void CProgressTimer::setLocalZOrder(int zOrder) {
    if (_timer != nullptr) {
        _timer->setLocalZOrder(zOrder);
    }
}

engine::Rect CProgressTimer::getBoundingBox() const {
    return _timer != nullptr ? _timer->getBoundingBox() : engine::Rect();
}
