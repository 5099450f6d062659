/*
 * Swaps the picture on the first node kind that a cast recognises.
 */
#include "engine/layout/TimelinePicture.h"

#include "engine/render/Sprite.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"

namespace engine::layout {

void setTimelinePicture(Node& node, const std::string& picture) {
    if (auto* sprite = dynamic_cast<Sprite*>(&node)) {
        sprite->setTexture(picture);
    } else if (auto* view = dynamic_cast<ui::ImageView*>(&node)) {
        // A track can ask for the same picture many times in a row, so the texture is loaded only
        // when the file name changes.
        if (view->getRenderFile() != picture) {
            view->loadTexture(picture);
        }
    } else if (auto* button = dynamic_cast<ui::Button*>(&node)) {
        if (button->getNormalFile() != picture) {
            button->loadTextureNormal(picture);
        }
    }
}

} // namespace engine::layout
