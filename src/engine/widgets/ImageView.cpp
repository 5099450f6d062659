/*
 * Shows one picture as a widget and keeps the sizes of the two in step. The setters store their
 * value and rebuild replaces the picture; _adaptToPicture decides which size leads, and _fitting
 * stops onSizeChanged from fitting while rebuild is sizing the widget.
 */
#include "engine/widgets/ImageView.h"

#include "engine/widgets/Picture.h"

namespace engine::ui {

ImageView* ImageView::create() {
    auto* view = new ImageView();
    if (!view->init()) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

ImageView* ImageView::create(const std::string& file) {
    ImageView* view = create();
    if (view) {
        view->loadTexture(file);
    }
    return view;
}

Widget* ImageView::createCloneInstance() const {
    return ImageView::create();
}

void ImageView::copySpecialProperties(const Widget* model) {
    const auto* view = dynamic_cast<const ImageView*>(model);
    if (!view) {
        return;
    }
    _scale9 = view->_scale9;
    _capInsets = view->_capInsets;
    _adaptToPicture = view->_adaptToPicture;
    _file = view->_file;
    rebuild();
    // Must follow rebuild, which may have set the picture's natural size.
    setContentSize(view->getContentSize());
}

void ImageView::loadTexture(const std::string& file) {
    _file = file;
    rebuild();
}

void ImageView::setScale9Enabled(bool enabled) {
    _scale9 = enabled;
    // Turning nine slices off later still leaves the widget's size in charge.
    if (enabled) {
        _adaptToPicture = false;
    }
    rebuild();
}

void ImageView::setCapInsets(const Rect& insets) {
    _capInsets = insets;
    // Insets matter only to nine slices; otherwise they wait for setScale9Enabled.
    if (_scale9) {
        rebuild();
    }
}

void ImageView::ignoreContentAdaptWithSize(bool ignore) {
    _adaptToPicture = ignore;
    rebuild();
}

void ImageView::rebuild() {
    if (_picture) {
        removePart(_picture);
        _picture = nullptr;
    }
    // An empty name only removes the picture and leaves the widget's size as it was.
    if (_file.empty()) {
        return;
    }
    _picture = picture::create(_file, _scale9, _capInsets);
    if (!_picture) {
        return;
    }
    addPart(_picture);
    if (_adaptToPicture) {
        // The size follows the picture without the picture being fitted back onto it.
        _fitting = true;
        setContentSize(picture::naturalSize(*_picture));
        _fitting = false;
    }
    picture::fit(*_picture, getContentSize());
}

void ImageView::onSizeChanged() {
    if (_picture && !_fitting) {
        picture::fit(*_picture, getContentSize());
    }
}

} // namespace engine::ui
