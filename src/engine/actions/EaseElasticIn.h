#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// EaseElasticIn: the inner action winds up like a spring before it goes; period is the length of a swing.
class EaseElasticIn : public ActionEase {
public:
    static EaseElasticIn* create(ActionInterval* action, float period = 0.3f);
    float getPeriod() const { return _period; }

protected:
    float tween(float t) const override;

private:
    template <class T> friend T* createEase(ActionInterval* action);
    float _period = 0.3f;
};

} // namespace engine
