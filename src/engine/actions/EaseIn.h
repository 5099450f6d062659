#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// EaseIn: the inner action starts slowly: progress raised to the power rate.
class EaseIn : public ActionEase {
public:
    static EaseIn* create(ActionInterval* action, float rate);
    float getRate() const { return _rate; }

protected:
    float tween(float t) const override;

private:
    template <class T> friend T* createEase(ActionInterval* action);
    float _rate = 2.0f;
};

} // namespace engine
