#pragma once

#include "engine/scene/Node.h"

namespace engine {

// Layer is a full-screen node that screens are built on. Its touch and keyboard switches are
// recorded for the screens that read them back; input itself reaches a layer only through the
// listeners it registers, so the switches neither add a listener nor mute one.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;

    void setTouchEnabled(bool enabled) { _touchEnabled = enabled; }
    bool isTouchEnabled() const { return _touchEnabled; }
    void setSwallowsTouches(bool swallows) { _swallowsTouches = swallows; }
    bool isSwallowsTouches() const { return _swallowsTouches; }
    void setKeyboardEnabled(bool enabled) { _keyboardEnabled = enabled; }
    bool isKeyboardEnabled() const { return _keyboardEnabled; }

protected:
    Layer() = default;

private:
    bool _touchEnabled = false;
    bool _swallowsTouches = true;
    bool _keyboardEnabled = false;
};

} // namespace engine
