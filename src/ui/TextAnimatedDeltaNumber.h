#pragma once

#include <memory>
#include <string>

namespace engine::ui {
class Text;
}

// Counts a label from one number to another over a duration, with thousands separators.
class TextAnimatedDeltaNumber {
public:
    static std::shared_ptr<TextAnimatedDeltaNumber> create(engine::ui::Text* label, float duration);
    virtual ~TextAnimatedDeltaNumber();

    // The number the next count starts from.
    void setInitialNumer(int number) { m_InitialNumber = number; }
    void showAnimation(int target);

    // Numbers the per-frame schedules: "TextAnimatedDeltaNumber_<n>".
    static inline int _scheduleKeyIndex = 0;

private:
    TextAnimatedDeltaNumber() = default;
    void step(float dt);
    void stopCounting();

    engine::ui::Text* m_Label = nullptr;
    float m_RemainingTime = 0.0f;
    float m_Duration = 0.0f;
    int m_InitialNumber = 0;
    int m_FromNumber = 0;
    int m_ToNumber = 0;
    // The key of this object's own schedule; each count takes a fresh number from the counter, so that
    // two live counters never cancel each other's schedule.
    std::string m_ScheduleKey;
};
