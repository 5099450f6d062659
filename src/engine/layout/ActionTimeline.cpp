/*
 * Plays keyframe tracks on a node tree by turning elapsed time into a frame number and writing
 * each bound track's sampled value to its node. startWithTarget resolves the tracks' name paths
 * into nodes, play and the gotoFrame methods set a range and a position, and step adds time and
 * hands new frames to showFrame. Binding and positioning may come in either order, since whichever
 * comes second applies the current frame. At the end of the range step wraps the count or passes
 * to finish.
 */
#include "engine/layout/ActionTimeline.h"

#include "engine/base/Log.h"
#include "engine/layout/LayoutDocument.h"
#include "engine/layout/TimelinePicture.h"
#include "engine/layout/TrackSampler.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Frame times are sums of frame lengths; the margin keeps 60 steps of 1/60 s from landing a hair short
// of a whole frame.
constexpr double kFrameMargin = 1e-6;

// A count of 0.9999999 gives frame 1 here, where a plain floor would give 0 and show the old frame
// for one step more.
int wholeFrames(double elapsed) {
    return static_cast<int>(std::floor(elapsed + kFrameMargin));
}

// Takes the first child of each name, so a sibling with the same name would be hidden; the parser
// refuses such layouts. An empty path gives the root itself, a name not found gives null.
Node* findByPath(Node* root, const std::vector<std::string>& path) {
    Node* node = root;
    for (const auto& name : path) {
        const auto& children = node->getChildren();
        const auto found = std::find_if(children.begin(), children.end(),
                                        [&](Node* child) { return child->getName() == name; });
        if (found == children.end()) {
            return nullptr;
        }
        node = *found;
    }
    return node;
}

// Clamped before the cast, because casting a float that does not fit the type is undefined. The
// fraction is cut off: 254.9 becomes 254.
std::uint8_t byte(float value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f));
}

void applyValue(Node& node, layout::TrackProperty property, const layout::SampledValue& value) {
    const auto& n = value.number;
    switch (property) {
    case layout::TrackProperty::Position:
        node.setPosition(Vec2(n[0], n[1]));
        break;
    case layout::TrackProperty::Scale:
        node.setScaleX(n[0]);
        node.setScaleY(n[1]);
        break;
    case layout::TrackProperty::Rotation:
        node.setRotation(n[0]);
        break;
    case layout::TrackProperty::Opacity:
        node.setOpacity(byte(n[0]));
        break;
    case layout::TrackProperty::Color:
        node.setColor(Color3B(byte(n[0]), byte(n[1]), byte(n[2])));
        break;
    case layout::TrackProperty::Visible:
        node.setVisible(n[0] != 0);
        break;
    case layout::TrackProperty::Frame:
        layout::setTimelinePicture(node, *value.text);
        break;
    }
}

} // namespace

ActionTimeline* ActionTimeline::create(std::shared_ptr<const layout::LayoutDocument> document) {
    auto* timeline = new ActionTimeline();
    timeline->_document = std::move(document);
    if (timeline->_document && timeline->_document->timeline) {
        const auto& desc = *timeline->_document->timeline;
        timeline->_speed = desc.speed;
        for (const auto& clip : desc.clips) {
            timeline->_clips.push_back({clip.name, clip.from, clip.to});
        }
    }
    timeline->_endFrame = timeline->getDuration();
    timeline->autorelease();
    return timeline;
}

ActionTimeline* ActionTimeline::clone() const {
    auto* copy = create(_document);
    copy->_speed = _speed;
    return copy;
}

int ActionTimeline::getDuration() const {
    return _document && _document->timeline ? _document->timeline->duration : 0;
}

const AnimationInfo* ActionTimeline::findClip(const std::string& name) const {
    const auto found =
        std::find_if(_clips.begin(), _clips.end(), [&](const auto& clip) { return clip.name == name; });
    return found == _clips.end() ? nullptr : &*found;
}

bool ActionTimeline::IsAnimationInfoExists(const std::string& name) const {
    return findClip(name) != nullptr;
}

AnimationInfo ActionTimeline::getAnimationInfo(const std::string& name) const {
    const auto* clip = findClip(name);
    return clip ? *clip : AnimationInfo{};
}

std::vector<AnimationInfo> ActionTimeline::getAnimationInfos() const {
    return _clips;
}

void ActionTimeline::play(const std::string& name, bool loop) {
    const auto* clip = findClip(name);
    if (!clip) {
        log("timeline of %s has no clip \"%s\"", _document ? _document->file.c_str() : "?", name.c_str());
        return;
    }
    // Copied first: the clip record stays valid, but the name must outlive the reset below.
    const AnimationInfo info = *clip;
    gotoFrameAndPlay(info.startIndex, info.endIndex, info.startIndex, loop);
    _playingClip = info.name;
}

void ActionTimeline::gotoFrameAndPlay(int startFrame, bool loop) {
    gotoFrameAndPlay(startFrame, getDuration(), startFrame, loop);
}

void ActionTimeline::gotoFrameAndPlay(int startFrame, int endFrame, bool loop) {
    gotoFrameAndPlay(startFrame, endFrame, startFrame, loop);
}

// The range and position are forced into order: with a duration of 60, a request for 50 to 40
// becomes 50 to 50, and 50 to 90 becomes 50 to 60. play sets the clip's name after this call,
// because the reset below clears it.
void ActionTimeline::gotoFrameAndPlay(int startFrame, int endFrame, int currentFrame, bool loop) {
    const int duration = getDuration();
    _startFrame = std::clamp(startFrame, 0, duration);
    _endFrame = std::clamp(endFrame, _startFrame, duration);
    const int current = std::clamp(currentFrame, _startFrame, _endFrame);
    // Whatever played before is cut short: it reports no end.
    _playingClip.clear();
    _elapsed = current - _startFrame;
    _loop = loop;
    _playing = true;
    showFrame(current, true);
}

void ActionTimeline::gotoFrameAndPause(int frame) {
    _playingClip.clear();
    _playing = false;
    showFrame(std::clamp(frame, 0, getDuration()), true);
}

void ActionTimeline::pause() {
    _playing = false;
}

void ActionTimeline::resume() {
    // Until a first frame has been set there is nothing to go on from, so the call does nothing.
    if (_positioned) {
        _playing = true;
    }
}

void ActionTimeline::setAnimationEndCallFunc(const std::string& name, std::function<void()> callback) {
    _endCallbacks[name] = std::move(callback);
}

void ActionTimeline::clearAnimationEndCallFunc(const std::string& name) {
    _endCallbacks.erase(name);
}

void ActionTimeline::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _bound.clear();
    if (!target || !_document || !_document->timeline) {
        return;
    }
    for (const auto& track : _document->timeline->tracks) {
        // A track whose node is not found is left out and the others still play. The pointer to
        // the track stays good because _document keeps its owner alive.
        if (Node* node = findByPath(target, track.path)) {
            _bound.push_back({&track, node, node == target ? nullptr : node});
        }
    }
    if (_positioned) {
        showFrame(_currentFrame, true);
    }
}

void ActionTimeline::stop() {
    _bound.clear();
    Action::stop();
}

void ActionTimeline::step(float dt) {
    if (!_playing) {
        return;
    }
    // A callback may remove the node, which drops this action; it must live to the end of the step.
    RefPtr<ActionTimeline> self(this);
    // A negative speed counts as 0, so the timeline stands still and never runs backwards.
    _elapsed += double(dt) * kFramesPerSecond * std::max(0.0f, _speed);
    // Both ends are shown, hence the 1: frames 10 to 19 make 10 frames, and frame 19 stays up
    // until the count reaches 10.
    const int length = _endFrame - _startFrame + 1;
    if (wholeFrames(_elapsed) < length) {
        showFrame(_startFrame + wholeFrames(_elapsed), false);
        return;
    }
    if (!_loop) {
        finish();
        return;
    }
    // Wraps with the remainder kept, so that loops do not drift: with 10 frames, 10.5 goes on at
    // 0.5. A long dt may pass several rounds, yet the callback runs once.
    _elapsed = std::fmod(_elapsed + kFrameMargin, double(length)) - kFrameMargin;
    showFrame(_startFrame + wholeFrames(_elapsed), false);
    if (auto callback = _lastFrameCallback) {
        callback();
    }
}

// Playing stops and the clip's name is taken out before the callbacks run, so a callback can start
// a new clip without this code undoing it. A range played without a clip name reports to the
// last-frame callback alone.
void ActionTimeline::finish() {
    _playing = false;
    showFrame(_endFrame, false);
    const std::string clip = std::exchange(_playingClip, {});
    // Copies: a callback may bind, clear or replace callbacks, or play again.
    if (auto callback = _lastFrameCallback) {
        callback();
    }
    if (clip.empty()) {
        return;
    }
    const auto found = _endCallbacks.find(clip);
    if (found != _endCallbacks.end() && found->second) {
        auto callback = found->second;
        callback();
    }
}

// Several steps can fall on one frame, and the repeats are skipped; always forces the write for
// jumps and for newly bound nodes.
void ActionTimeline::showFrame(int frame, bool always) {
    if (!always && frame == _currentFrame && _positioned) {
        return;
    }
    _currentFrame = frame;
    _positioned = true;
    for (const auto& bound : _bound) {
        applyValue(*bound.node, bound.track->property, layout::sampleTrack(*bound.track, frame));
    }
}

} // namespace engine
