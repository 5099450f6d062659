/*
 * Keeps five pictures and decides from the selected, pressed and disabled states which of them
 * show. loadTextures builds them and sizes the widget to the plain box; showPictures alone sets
 * their visibility, and loading, selecting and the press-state hooks all go through it. A tap
 * enters at releaseUpEvent, which flips the state before passing the release on to Widget and then
 * to the listener.
 */
#include "engine/widgets/CheckBox.h"

#include "engine/widgets/Picture.h"

namespace engine::ui {

CheckBox* CheckBox::create() {
    auto* box = new CheckBox();
    if (!box->init()) {
        delete box;
        return nullptr;
    }
    box->setTouchEnabled(true);
    box->autorelease();
    return box;
}

CheckBox* CheckBox::create(const std::string& box, const std::string& cross) {
    CheckBox* widget = create();
    if (widget) {
        widget->loadTextures(box, {}, cross, {}, {});
    }
    return widget;
}

Widget* CheckBox::createCloneInstance() const {
    return CheckBox::create();
}

void CheckBox::copySpecialProperties(const Widget* model) {
    if (const auto* box = dynamic_cast<const CheckBox*>(model)) {
        loadTextures(box->_files[BOX], box->_files[BOX_SELECTED], box->_files[CROSS],
                     box->_files[BOX_DISABLED], box->_files[CROSS_DISABLED]);
        // Loading may have resized the widget to its box picture, so the model's size has to be
        // applied afterwards.
        setContentSize(box->getContentSize());
        _listener = box->_listener;
        setSelected(box->_selected);
    }
}

void CheckBox::loadTextures(const std::string& box, const std::string& boxSelected, const std::string& cross,
                            const std::string& boxDisabled, const std::string& crossDisabled) {
    // Copied before _files is overwritten, so the arguments may refer to this box's own names.
    const std::string files[5] = {box, boxSelected, cross, boxDisabled, crossDisabled};
    for (int i = BOX; i <= CROSS_DISABLED; ++i) {
        if (_pictures[i]) {
            removePart(_pictures[i]);
            _pictures[i] = nullptr;
        }
        _files[i] = files[i];
        if (!_files[i].empty()) {
            _pictures[i] = picture::create(_files[i], false, {});
            if (_pictures[i]) {
                addPart(_pictures[i], i == CROSS || i == CROSS_DISABLED ? 1 : 0);
            }
        }
    }
    if (_pictures[BOX]) {
        _fitting = true;
        setContentSize(picture::naturalSize(*_pictures[BOX]));
        _fitting = false;
    }
    fitAll();
    showPictures(isHighlighted(), !isBright());
}

void CheckBox::fitAll() {
    for (Node* picture : _pictures) {
        if (picture) {
            picture::fit(*picture, getContentSize());
        }
    }
}

void CheckBox::onSizeChanged() {
    if (!_fitting) {
        fitAll();
    }
}

void CheckBox::showPictures(bool pressed, bool disabled) {
    const auto show = [this](int picture, bool visible) {
        if (_pictures[picture]) {
            _pictures[picture]->setVisible(visible);
        }
    };
    // BOX_SELECTED is the box while pressed, not while selected. Disabled outranks pressed, and a
    // state without its own picture uses the plain box.
    const bool disabledBox = disabled && _pictures[BOX_DISABLED];
    const bool pressedBox = !disabled && pressed && _pictures[BOX_SELECTED];
    show(BOX, !disabledBox && !pressedBox);
    show(BOX_SELECTED, pressedBox);
    show(BOX_DISABLED, disabledBox);
    const bool disabledCross = disabled && _pictures[CROSS_DISABLED];
    show(CROSS, _selected && !disabledCross);
    show(CROSS_DISABLED, _selected && disabledCross);
}

void CheckBox::setSelected(bool selected) {
    _selected = selected;
    showPictures(isHighlighted(), !isBright());
}

void CheckBox::onPressStateChangedToNormal() {
    showPictures(false, false);
}
void CheckBox::onPressStateChangedToPressed() {
    showPictures(true, false);
}
void CheckBox::onPressStateChangedToDisabled() {
    showPictures(false, true);
}

void CheckBox::releaseUpEvent() {
    // The box flips before anyone hears of the tap.
    setSelected(!_selected);
    // Holds the box alive in case a handler below drops the last other reference to it.
    RefPtr<CheckBox> self(this);
    Widget::releaseUpEvent();
    // Calls a copy, so a listener that replaces _listener does not destroy the function being run.
    // The state is read at this point, so a change made during the click is what gets reported.
    if (auto listener = _listener) {
        listener(this, _selected ? EventType::SELECTED : EventType::UNSELECTED);
    }
}

} // namespace engine::ui
