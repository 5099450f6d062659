#include "idle_battle/framework/CLabelTypingEffect.h"

#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

#include <map>
#include <memory>
#include <utility>

namespace {

// The next letter to show, by label, while a label is being typed. A label removed while typing
// leaves its entry until the same address is typed again.
std::map<engine::Label*, int>& registry() {
    static std::map<engine::Label*, int> labels;
    return labels;
}

const engine::Color3B kWhite(255, 255, 255);

void showLetter(engine::Label* label, int index, const engine::Color3B& colour) {
    if (engine::Sprite* letter = label->getLetter(index)) {
        letter->setOpacity(255);
        letter->setColor(colour);
    }
}

} // namespace

void CLabelTypingEffect::typeString(engine::Label* label) {
    typeString(label, kDefaultInterval, kWhite, [] {});
}

void CLabelTypingEffect::typeString(engine::Label* label, const engine::Color3B& colour) {
    typeString(label, kDefaultInterval, colour, [] {});
}

void CLabelTypingEffect::typeString(engine::Label* label, float interval) {
    typeString(label, interval, kWhite, [] {});
}

void CLabelTypingEffect::typeString(engine::Label* label, float interval, const engine::Color3B& colour) {
    typeString(label, interval, colour, [] {});
}

void CLabelTypingEffect::typeString(engine::Label* label, float interval, std::function<void()> callback) {
    typeString(label, interval, kWhite, std::move(callback));
}

void CLabelTypingEffect::typeString(engine::Label* label, float interval, const engine::Color3B& colour,
                                    std::function<void()> callback) {
    if (label == nullptr) {
        return;
    }
    label->setVisible(false);
    label->unschedule(kScheduleKey);
    int& next = registry()[label];
    next = 0;

    const int count = label->getStringLength();
    for (int i = 0; i < count; ++i) {
        if (engine::Sprite* letter = label->getLetter(i)) {
            letter->setOpacity(0);
        }
    }
    label->setVisible(true);

    auto finished = std::make_shared<std::function<void()>>(std::move(callback));
    auto tick = [label, count, colour, finished, &next](float) {
        if (next < count) {
            showLetter(label, next, colour);
            ++next;
        }
        if (next >= count) {
            // Unscheduling drops this callable, so what the end needs is taken out first.
            engine::Label* typed = label;
            // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the copy outlives the callable
            std::shared_ptr<std::function<void()>> end = finished;
            typed->unschedule(kScheduleKey);
            registry().erase(typed);
            if (*end) {
                (*end)();
            }
        }
    };
    // count runs in all; an empty text ends at its first tick.
    const unsigned repeats = count > 0 ? static_cast<unsigned>(count - 1) : 0u;
    label->schedule(tick, interval, repeats, 0.0f, kScheduleKey);
}

bool CLabelTypingEffect::isTyping(engine::Label* label) {
    return registry().count(label) != 0 && label->isScheduled(kScheduleKey);
}
