#pragma once

#include "engine/base/Color3B.h"

#include <functional>

namespace engine {
class Label;
}

// Makes a label appear letter by letter, like a typewriter: every letter is hidden, then one is shown
// and tinted per tick, and an optional callback runs in the tick of the last letter. Typing a label
// again restarts it from its first letter, and the earlier call's callback never runs. Positions
// without a letter of their own (blanks, line breaks) take their tick and show nothing. Main thread
// only.
class CLabelTypingEffect {
public:
    static constexpr float kDefaultInterval = 0.02f;
    static constexpr const char* kScheduleKey = "typeMessage";

    CLabelTypingEffect() = delete;

    static void typeString(engine::Label* label);
    static void typeString(engine::Label* label, const engine::Color3B& colour);
    static void typeString(engine::Label* label, float interval);
    static void typeString(engine::Label* label, float interval, const engine::Color3B& colour);
    static void typeString(engine::Label* label, float interval, std::function<void()> callback);
    static void typeString(engine::Label* label, float interval, const engine::Color3B& colour,
                           std::function<void()> callback);

    // Whether the label is being typed now.
    static bool isTyping(engine::Label* label);
};
