#pragma once

#include "engine/actions/Action.h"
#include "engine/base/RefPtr.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

namespace layout {
struct LayoutDocument;
struct TrackDesc;
} // namespace layout

class Node;

// A named stretch of a timeline's frames, both ends included.
struct AnimationInfo {
    std::string name;
    int startIndex = 0;
    int endIndex = 0;
};

// ActionTimeline plays the timeline of a layout file on the node tree built from that file. It is an
// action of the tree's root: it counts 60 frames a second times its speed, whether the nodes are shown
// or not, and on every frame it shows it sets each animated property to the value of its track. It is
// never done; after a clip that does not loop it holds the last frame until told to play again.
// Each timeline from CsbLoader is its own instance with its own frame, speed and callbacks.
class ActionTimeline : public Action {
public:
    static constexpr float kFramesPerSecond = 60.0f;

    static ActionTimeline* create(std::shared_ptr<const layout::LayoutDocument> document);
    // A new timeline of the same file at the same speed, stopped, without callbacks.
    ActionTimeline* clone() const;

    // Plays a clip from its first frame; an unknown name leaves the timeline as it was.
    void play(const std::string& name, bool loop);
    void gotoFrameAndPlay(int startFrame, bool loop);
    void gotoFrameAndPlay(int startFrame, int endFrame, bool loop);
    void gotoFrameAndPlay(int startFrame, int endFrame, int currentFrame, bool loop);
    void gotoFrameAndPause(int frame);
    void pause();
    void resume();
    bool isPlaying() const { return _playing; }

    void setTimeSpeed(float speed) { _speed = speed; }
    float getTimeSpeed() const { return _speed; }
    int getCurrentFrame() const { return _currentFrame; }
    // The frames being played (the whole timeline until something is played).
    int getStartFrame() const { return _startFrame; }
    int getEndFrame() const { return _endFrame; }
    // The timeline's last frame.
    int getDuration() const;

    bool IsAnimationInfoExists(const std::string& name) const;
    // The clip's frames; an empty record for an unknown name.
    AnimationInfo getAnimationInfo(const std::string& name) const;
    std::vector<AnimationInfo> getAnimationInfos() const;

    // Called when the clip of that name, played without looping, has run to its end. One callback for a
    // name: binding again replaces it.
    void setAnimationEndCallFunc(const std::string& name, std::function<void()> callback);
    void clearAnimationEndCallFunc(const std::string& name);
    // Called each time the end of what is playing is passed, looping or not.
    void setLastFrameCallFunc(std::function<void()> callback) { _lastFrameCallback = std::move(callback); }
    void clearLastFrameCallFunc() { _lastFrameCallback = nullptr; }

    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override { return false; }
    void step(float dt) override;

private:
    // A node below the target is kept alive while bound, since code may remove it mid-clip; the target
    // itself is not, as it owns this action and holding it would keep both alive for ever.
    struct BoundTrack {
        const layout::TrackDesc* track;
        Node* node;
        RefPtr<Node> keep;
    };

    ActionTimeline() = default;
    void showFrame(int frame, bool always);
    void finish();
    const AnimationInfo* findClip(const std::string& name) const;

    std::shared_ptr<const layout::LayoutDocument> _document;
    std::vector<AnimationInfo> _clips;
    std::vector<BoundTrack> _bound;
    std::map<std::string, std::function<void()>> _endCallbacks;
    std::function<void()> _lastFrameCallback;
    std::string _playingClip;
    float _speed = 1.0f;
    double _elapsed = 0;
    int _startFrame = 0;
    int _endFrame = 0;
    int _currentFrame = 0;
    bool _playing = false;
    bool _loop = false;
    bool _positioned = false;
};

} // namespace engine
