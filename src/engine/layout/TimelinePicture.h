#pragma once

#include <string>

namespace engine {
class Node;
}

namespace engine::layout {

// Shows another picture on a node that has one (a sprite, an image view, a button's normal look), as a
// timeline's frame track asks. Nodes without a picture are left alone.
void setTimelinePicture(Node& node, const std::string& picture);

} // namespace engine::layout
