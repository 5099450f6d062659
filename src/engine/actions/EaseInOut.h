#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// EaseInOut: the inner action starts and ends slowly, each half shaped by rate.
class EaseInOut : public ActionEase {
public:
    static EaseInOut* create(ActionInterval* action, float rate);
    float getRate() const { return _rate; }

protected:
    float tween(float t) const override;

private:
    template <class T> friend T* createEase(ActionInterval* action);
    float _rate = 2.0f;
};

} // namespace engine
