#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// EaseOut: the inner action ends slowly: progress raised to the power 1/rate.
class EaseOut : public ActionEase {
public:
    static EaseOut* create(ActionInterval* action, float rate);
    float getRate() const { return _rate; }

protected:
    float tween(float t) const override;

private:
    template <class T> friend T* createEase(ActionInterval* action);
    float _rate = 2.0f;
};

} // namespace engine
