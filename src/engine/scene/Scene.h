#pragma once

#include "engine/scene/Node.h"

namespace engine {

// Scene is the root of what the director shows: it covers the design area, and its position
// places its bottom-left corner while scale and rotation pivot about its centre.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;

protected:
    Scene() = default;
};

} // namespace engine
