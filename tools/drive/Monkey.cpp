/*
 * Plays random input through MonkeyHands and watches for a screen that stops responding. play()
 * remakes the target list every few events, and playOne() rolls one event, lets some frames pass
 * and updates the count of frames without a target. That count is what ends a run early.
 */
#include "drive/Monkey.h"

#include "drive/NodeQuery.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Widget.h"

#include <algorithm>
#include <array>

namespace drive {

namespace {

constexpr int kFramesPerSecond = 60;
// Making the list walks the scene and checks its widgets for covers, so it is not redone for each
// event.
constexpr int kRefreshEvery = 8;

// Keys a player reaches in play: the back key, the spell keys and a few others that screens may read.
constexpr std::array<const char*, 10> kKeys{"back", "back",   "s",     "w",    "e",
                                            "q",    "return", "space", "left", "up"};

void collectTargets(engine::Node* node, std::vector<engine::Node*>& out) {
    if (!node->isVisible()) {
        return;
    }
    if (dynamic_cast<engine::ui::Widget*>(node) != nullptr && NodeQuery::takesInput(node)) {
        out.push_back(node);
    }
    for (engine::Node* child : node->getChildren()) {
        collectTargets(child, out);
    }
}

} // namespace

// The random choices all draw from this one generator, so adding, dropping or reordering a draw
// changes what a given seed plays.
Monkey::Monkey(MonkeyHands& hands, uint32_t seed) : _hands(hands), _random(seed) {}

std::string Monkey::play(int64_t events) {
    for (int64_t done = 0; done < events; ++done, ++_played) {
        if (done % kRefreshEvery == 0) {
            refreshTargets();
            // The limit is 60 * 60 = 3600 frames. It is tested only at a refresh, so the count can
            // run past it before play() stops.
            if (_framesWithoutTarget > int64_t(kBlockedSeconds) * kFramesPerSecond) {
                return "no widget has taken input for " + std::to_string(kBlockedSeconds) + " s (after " +
                       std::to_string(done) + " events)";
            }
        }
        playOne();
    }
    return "";
}

void Monkey::refreshTargets() {
    _targets.clear();
    if (engine::Node* scene = _hands.runningScene()) {
        collectTargets(scene, _targets);
    }
}

int Monkey::between(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(_random);
}

engine::Vec2 Monkey::anywhere() {
    const engine::Director* director = engine::Director::getInstance();
    const engine::Vec2 origin = director->getVisibleOrigin();
    const engine::Size size = director->getVisibleSize();
    return engine::Vec2(origin.x + float(between(0, int(size.width))),
                        origin.y + float(between(0, int(size.height))));
}

void Monkey::playOne() {
    const int roll = between(0, 99);
    int spent = between(1, 20); // whatever the event, some time passes before the next
    // The bounds are cumulative: 40% taps on a target, 25% taps anywhere, 15% drags, 10% keys, 2%
    // background trips and 8% longer pauses. With no targets, the first 40% become taps anywhere.
    if (roll < 40 && !_targets.empty()) {
        // A button that takes input, as a player aims at what is there; one gone since the list was
        // made is left alone.
        engine::Node* target = _targets[size_t(between(0, int(_targets.size()) - 1))];
        // The picked pointer may belong to a node deleted since the last refresh, so it is only
        // compared with the fresh list and not used unless found there.
        refreshTargets();
        if (std::find(_targets.begin(), _targets.end(), target) != _targets.end()) {
            _hands.tap(NodeQuery::centreOf(target));
        }
    } else if (roll < 65) {
        _hands.tap(anywhere());
    } else if (roll < 80) {
        _hands.drag(anywhere(), anywhere(), between(2, 40));
    } else if (roll < 90) {
        _hands.key(kKeys[size_t(between(0, int(kKeys.size()) - 1))]);
    } else if (roll < 92) {
        _hands.toBackgroundAndBack();
    } else {
        spent += between(1, 180);
    }
    _hands.frames(spent);
    // Adds the frames just spent while the list is empty and no stage is in play; otherwise the
    // count starts again from 0.
    _framesWithoutTarget = _targets.empty() && !_hands.stageInPlay() ? _framesWithoutTarget + spent : 0;
}

} // namespace drive
