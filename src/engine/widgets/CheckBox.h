#pragma once

#include "engine/widgets/Widget.h"

#include <functional>
#include <string>

namespace engine::ui {

// CheckBox is a box that a tap selects or unselects: the box's picture (another while pressed, another
// while disabled) with a mark drawn over it while selected. A tap reports the new state to the listener
// after the click.
class CheckBox : public Widget {
public:
    enum class EventType { SELECTED = 0, UNSELECTED = 1 };
    using ccCheckBoxCallback = std::function<void(Ref*, EventType)>;

    static CheckBox* create();
    static CheckBox* create(const std::string& box, const std::string& cross);

    void loadTextures(const std::string& box, const std::string& boxSelected, const std::string& cross,
                      const std::string& boxDisabled, const std::string& crossDisabled);
    void setSelected(bool selected);
    bool isSelected() const { return _selected; }
    void addEventListener(ccCheckBoxCallback callback) { _listener = std::move(callback); }

protected:
    CheckBox() = default;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    void onSizeChanged() override;
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;
    void releaseUpEvent() override;

private:
    enum Picture { BOX = 0, BOX_SELECTED = 1, CROSS = 2, BOX_DISABLED = 3, CROSS_DISABLED = 4 };

    void showPictures(bool pressed, bool disabled);
    void fitAll();

    std::string _files[5];
    Node* _pictures[5] = {};
    ccCheckBoxCallback _listener;
    bool _selected = false;
    bool _fitting = false;
};

} // namespace engine::ui
