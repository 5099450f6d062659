#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// EaseElasticOut: the inner action springs past its end and swings to rest; period is the length of a swing.
class EaseElasticOut : public ActionEase {
public:
    static EaseElasticOut* create(ActionInterval* action, float period = 0.3f);
    float getPeriod() const { return _period; }

protected:
    float tween(float t) const override;

private:
    template <class T> friend T* createEase(ActionInterval* action);
    float _period = 0.3f;
};

} // namespace engine
