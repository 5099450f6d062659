#include "engine/actions/CallFunc.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> function) {
    auto* call = new CallFunc();
    call->_function = std::move(function);
    call->autorelease();
    return call;
}

void CallFunc::update(float) {
    // Whoever steps this action holds a count on it, so the function outlives the call.
    if (_function) {
        _function();
    }
}

} // namespace engine
