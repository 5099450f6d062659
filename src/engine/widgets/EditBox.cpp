/*
 * Adds a background, a fixed text area and delegate reports to TextField. Editing events arrive at
 * report, which lets TextField handle them first and then turns them into delegate calls.
 */
#include "engine/widgets/EditBox.h"

#include "engine/widgets/NodeCloner.h"
#include "engine/widgets/Picture.h"

namespace engine::ui {

EditBox* EditBox::create(const Size& size, Node* background) {
    auto* box = new EditBox();
    if (!box->init()) {
        delete box;
        return nullptr;
    }
    box->autorelease();
    box->_background = background;
    if (background) {
        box->addPart(background, -1);
    }
    TextStyle style = box->getTextStyle();
    style.dimensions = size;
    style.vAlign = TextVAlignment::CENTER;
    box->setTextStyle(style);
    box->setContentSize(size);
    return box;
}

Widget* EditBox::createCloneInstance() const {
    // The background is cloned here because copySpecialProperties does not carry it over.
    return EditBox::create(getContentSize(), _background ? NodeCloner::clone(*_background) : nullptr);
}

void EditBox::copySpecialProperties(const Widget* model) {
    TextField::copySpecialProperties(model);
    if (const auto* box = dynamic_cast<const EditBox*>(model)) {
        _flag = box->_flag;
        _mode = box->_mode;
        _returnType = box->_returnType;
        // Model and copy share one delegate, which is not owned, so it must outlive both or be
        // cleared.
        _delegate = box->_delegate;
    }
}

void EditBox::onSizeChanged() {
    if (_background) {
        picture::fit(*_background, getContentSize());
    }
}

void EditBox::setTextHorizontalAlignment(TextHAlignment alignment) {
    TextStyle style = getTextStyle();
    style.hAlign = alignment;
    setTextStyle(style);
}

void EditBox::setInputFlag(InputFlag flag) {
    _flag = flag;
    // Any other flag turns masking off again.
    setPasswordEnabled(flag == InputFlag::PASSWORD);
}

void EditBox::report(EventType event) {
    // A listener or delegate may release the box; this keeps it alive until the switch is done.
    RefPtr<EditBox> self(this);
    TextField::report(event);
    if (!_delegate) {
        return;
    }
    switch (event) {
    case EventType::ATTACH_WITH_IME:
        _delegate->editBoxEditingDidBegin(this);
        break;
    case EventType::DETACH_WITH_IME:
        // Losing the focus yields both calls, the end before the return.
        _delegate->editBoxEditingDidEnd(this);
        _delegate->editBoxReturn(this);
        break;
    case EventType::INSERT_TEXT:
    case EventType::DELETE_BACKWARD:
        _delegate->editBoxTextChanged(this, getText());
        break;
    }
}

} // namespace engine::ui
