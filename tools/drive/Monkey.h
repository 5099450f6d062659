#pragma once

#include "engine/base/Vec2.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace drive {

// What the monkey's events go through: the driver's own input path and clock.
class MonkeyHands {
public:
    virtual ~MonkeyHands() = default;
    virtual engine::Node* runningScene() const = 0;
    virtual void tap(const engine::Vec2& design) = 0;
    virtual void drag(const engine::Vec2& from, const engine::Vec2& to, int steps) = 0;
    virtual void key(const std::string& name) = 0;
    virtual void toBackgroundAndBack() = 0;
    virtual void frames(int count) = 0;
    // Whether a stage is being played, whose stick takes the player's thumb without any widget.
    virtual bool stageInPlay() const = 0;
};

// Monkey plays like a restless child: seeded random taps anywhere and on the buttons that take input,
// drags, the back key and the stage keys, trips to the background and pauses of random length. It fails
// when no widget has taken input for a whole minute of game time (a screen that stays blocked), a stage
// in play excepted, as its stick takes input; crashes, error lines and stops fail the run through the
// driver as in any script.
class Monkey {
public:
    static constexpr int kBlockedSeconds = 60;

    Monkey(MonkeyHands& hands, uint32_t seed);

    // Plays that many events; empty when all went, else why the game seems blocked.
    std::string play(int64_t events);
    // Events played so far.
    int64_t played() const { return _played; }

private:
    void refreshTargets();
    void playOne();
    engine::Vec2 anywhere();
    int between(int low, int high);

    MonkeyHands& _hands;
    std::mt19937 _random;
    std::vector<engine::Node*> _targets; // widgets that take input, refreshed every few events
    int64_t _framesWithoutTarget = 0;
    int64_t _played = 0;
};

} // namespace drive
