#include "engine/layout/TimelinePicture.h"

#include "engine/scene/Node.h"

namespace engine::layout {

void setTimelinePicture(Node& node, const std::string& picture) {}

} // namespace engine::layout
