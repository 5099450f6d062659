/*
 * Runs a label's number from a start value to a target through a scheduled step. showAnimation
 * fixes both ends and registers the step under a fresh key, each step derives the shown value from
 * the time left, and the schedule is dropped when the count is complete or the object dies.
 */
#include "ui/TextAnimatedDeltaNumber.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/widgets/Text.h"
#include "framework/util/StringUtil.h"
#include "ui/UiUtil.h"

#include <cstdint>

namespace {

engine::Scheduler* scheduler() {
    return engine::Director::getInstance()->getScheduler();
}

} // namespace

std::shared_ptr<TextAnimatedDeltaNumber> TextAnimatedDeltaNumber::create(engine::ui::Text* label,
                                                                         float duration) {
    std::shared_ptr<TextAnimatedDeltaNumber> number(new TextAnimatedDeltaNumber());
    // Kept as a plain pointer, so the label must outlive any running count.
    number->m_Label = label;
    number->m_Duration = duration;
    return number;
}

TextAnimatedDeltaNumber::~TextAnimatedDeltaNumber() {
    stopCounting();
}

void TextAnimatedDeltaNumber::showAnimation(int target) {
    // Finishing a count does not move m_InitialNumber; a following count starts there again unless
    // the caller sets it.
    m_FromNumber = m_InitialNumber;
    m_ToNumber = target;
    if (m_FromNumber == m_ToNumber) {
        return;
    }
    m_RemainingTime = m_Duration;
    m_Label->setString(UiUtil::convertNumberToStringWithComma(m_FromNumber));
    stopCounting();
    ++_scheduleKeyIndex;
    m_ScheduleKey = formatA("TextAnimatedDeltaNumber_%d", _scheduleKeyIndex);
    const auto interval = float(engine::Director::getInstance()->getAnimationInterval());
    // The callback captures this, which is why the destructor has to unschedule it.
    scheduler()->schedule([this](float dt) { step(dt); }, this, interval, false, m_ScheduleKey);
}

void TextAnimatedDeltaNumber::step(float dt) {
    m_RemainingTime -= dt;
    // A count without a duration shows its target at the first step.
    float progress = m_Duration > 0.0f ? (m_Duration - m_RemainingTime) / m_Duration : 1.0f;
    if (progress >= 1.0f) {
        progress = 1.0f;
        stopCounting();
    }
    // From 100 to 200 over 2 seconds, with 1.5 left, progress is 0.25 and 125 is shown; fractions
    // are dropped.
    const double value = m_FromNumber + double(m_ToNumber - m_FromNumber) * progress;
    m_Label->setString(UiUtil::convertNumberToStringWithComma(int64_t(value)));
}

void TextAnimatedDeltaNumber::stopCounting() {
    if (!m_ScheduleKey.empty()) {
        scheduler()->unschedule(m_ScheduleKey, this);
        m_ScheduleKey.clear();
    }
}
