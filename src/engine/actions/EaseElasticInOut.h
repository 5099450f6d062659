#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// EaseElasticInOut: the inner action winds up and swings to rest; period is the length of a swing.
class EaseElasticInOut : public ActionEase {
public:
    static EaseElasticInOut* create(ActionInterval* action, float period = 0.3f);
    float getPeriod() const { return _period; }

protected:
    float tween(float t) const override;

private:
    template <class T> friend T* createEase(ActionInterval* action);
    float _period = 0.3f;
};

} // namespace engine
