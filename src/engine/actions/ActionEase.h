#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// ActionEase runs an inner action over the same duration but reshapes its progress with an easing
// curve, so that it starts slowly, ends slowly, overshoots or bounces. Each kind of easing only
// provides tween().
class ActionEase : public ActionInterval {
public:
    ~ActionEase() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionInterval* getInnerAction() const { return _inner; }
    bool initWithAction(ActionInterval* action);

protected:
    ActionEase() = default;
    virtual float tween(float t) const = 0;

private:
    ActionInterval* _inner = nullptr;
};

// Makes an ease of type T around action, or nullptr without one.
template <class T> T* createEase(ActionInterval* action) {
    if (action == nullptr) {
        return nullptr;
    }
    auto* ease = new T();
    ease->initWithAction(action);
    ease->autorelease();
    return ease;
}

} // namespace engine
