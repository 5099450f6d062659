#pragma once

#include "engine/base/Rect.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Vec2.h"

#include <functional>
#include <memory>

#include "engine/render/ProgressTimer.h"

class CBaseScene;
class ImageResource;

// A gauge of an idle-battle screen made from a layout record: the engine's progress timer around the
// record's picture, a bar filling from the left or a radial sweep, placed and named as the record
// says. It starts full. Every setting, instant or timed, runs a progress action on the gauge, so a
// timed run already going is never cut short. A record or a value it cannot show stops the game.
class CProgressTimer {
public:
    // A record's sub-kind: 1 a bar, 2 a radial sweep; 0 is refused.
    static constexpr int kSubTypeBar = 1;
    static constexpr int kSubTypeRadial = 2;

    CProgressTimer();
    // Takes the gauge out of its parent, if it is still in one.
    ~CProgressTimer();
    CProgressTimer(const CProgressTimer&) = delete;
    CProgressTimer& operator=(const CProgressTimer&) = delete;

    // Builds the gauge and adds it to parent; owner is the scene that keeps this object.
    void init(const ImageResource& record, engine::Node* parent, CBaseScene* owner);

    // 0 to 100.
    void setPercentage(float percentage);
    // 0 to 1.
    void setRatio(float ratio);
    void startTimer(float duration, float fromPercentage, float toPercentage);
    // From full to empty over the duration, then the callback.
    void startTimerWithCallback(float duration, std::function<void()> callback);
    // The gauge's actions and timers.
    void pause();
    void resume();

    void setVisible(bool visible);
    void setPosition(const engine::Vec2& position);
    engine::Vec2 getPosition() const;
    // x and y scale.
    void setScale(const engine::Vec2& scale);
    engine::Vec2 getScale() const;
    void setLocalZOrder(int zOrder);
    engine::Rect getBoundingBox() const;

    engine::ProgressTimer* getTimer() const { return _timer.get(); }

private:
    void runInstant(float percentage);

    std::unique_ptr<ImageResource> _record;
    engine::Node* _parent = nullptr;
    CBaseScene* _owner = nullptr;
    // Held, so that the gauge can be taken out whatever became of its parent.
    engine::RefPtr<engine::ProgressTimer> _timer;
};
