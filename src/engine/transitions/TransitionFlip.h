#pragma once

#include "engine/transitions/TransitionScene.h"

namespace engine {

// TransitionFlip turns the outgoing scene edge-on and the incoming one back face-on, drawn flat: the
// scene narrows to a line across its axis and leans the way it turns (left or right, up or down over),
// and the incoming scene opens out from that line. The angular flip turns about a diagonal; the zoomed
// forms also draw back to half size at the edge-on moment.
class TransitionFlip : public TransitionScene {
public:
    enum class Axis { X = 0, Y = 1, ANGULAR = 2 };

    // secondOrientation: right over for X and ANGULAR, down over for Y.
    static TransitionFlip* create(Axis axis, bool secondOrientation, bool zoomed, float duration,
                                  Scene* incoming);

protected:
    TransitionFlip() = default;
    void drawTransition(Renderer& renderer, const Mat4& parent, float t) override;

private:
    // The flat picture of a scene turned by share (0 face-on, 1 edge-on).
    Mat4 turned(float share, float lean) const;

    Axis _axis = Axis::X;
    bool _second = false;
    bool _zoomed = false;
};

} // namespace engine
