/*
 * Shows a picture fitted to the whole widget and clips it to the filled share while drawing.
 * Changes to the file, the scale-9 mode or the insets go through rebuild, which throws the picture
 * away and makes a new one. Percentage and direction are read only in draw, so changing them costs
 * no rebuild.
 */
#include "engine/widgets/LoadingBar.h"

#include "engine/render/Renderer.h"
#include "engine/widgets/Picture.h"

#include <algorithm>

namespace engine::ui {

LoadingBar* LoadingBar::create() {
    auto* bar = new LoadingBar();
    if (!bar->init()) {
        delete bar;
        return nullptr;
    }
    bar->autorelease();
    return bar;
}

LoadingBar* LoadingBar::create(const std::string& file, float percent) {
    LoadingBar* bar = create();
    if (bar) {
        bar->loadTexture(file);
        bar->setPercent(percent);
    }
    return bar;
}

Widget* LoadingBar::createCloneInstance() const {
    return LoadingBar::create();
}

void LoadingBar::copySpecialProperties(const Widget* model) {
    if (const auto* bar = dynamic_cast<const LoadingBar*>(model)) {
        _scale9 = bar->_scale9;
        _capInsets = bar->_capInsets;
        _adaptToPicture = bar->_adaptToPicture;
        _direction = bar->_direction;
        _percent = bar->_percent;
        // Follows the fields above because it rebuilds the picture from them. The size comes last,
        // since that rebuild may have set the picture's natural size.
        loadTexture(bar->_file);
        setContentSize(bar->getContentSize());
    }
}

void LoadingBar::loadTexture(const std::string& file) {
    _file = file;
    rebuild();
}

void LoadingBar::setScale9Enabled(bool enabled) {
    _scale9 = enabled;
    if (enabled) {
        // A scale-9 bar keeps the size it is given. Switching the mode off again does not bring
        // back the adapting.
        _adaptToPicture = false;
    }
    rebuild();
}

void LoadingBar::setCapInsets(const Rect& insets) {
    _capInsets = insets;
    rebuild();
}

void LoadingBar::ignoreContentAdaptWithSize(bool ignore) {
    _adaptToPicture = ignore;
    rebuild();
}

void LoadingBar::setPercent(float percent) {
    _percent = std::clamp(percent, 0.0f, 100.0f);
}

void LoadingBar::rebuild() {
    if (_picture) {
        removePart(_picture);
        _picture = nullptr;
    }
    // An empty name leaves the bar without a picture, the old one having been removed above.
    if (_file.empty()) {
        return;
    }
    _picture = picture::create(_file, _scale9, _capInsets);
    if (!_picture) {
        return;
    }
    addPart(_picture);
    if (_adaptToPicture) {
        // setContentSize can lead to onSizeChanged; the flag keeps that from fitting the picture,
        // which is done once below.
        _fitting = true;
        setContentSize(picture::naturalSize(*_picture));
        _fitting = false;
    }
    picture::fit(*_picture, getContentSize());
}

void LoadingBar::onSizeChanged() {
    if (_picture && !_fitting) {
        picture::fit(*_picture, getContentSize());
    }
}

void LoadingBar::draw(Renderer& renderer, const Mat4& transform, uint32_t flags) {
    if (_percent <= 0) {
        return;
    }
    const Size& size = getContentSize();
    const float filled = size.width * _percent / 100;
    // A bar 200 wide at 25 percent fills 50, starting at 0 for LEFT and at 150 for RIGHT.
    const float left = _direction == Direction::LEFT ? 0 : size.width - filled;
    renderer.pushScissor(picture::worldRect(transform, Rect(left, 0, filled, size.height)));
    Widget::draw(renderer, transform, flags);
    renderer.popScissor();
}

} // namespace engine::ui
