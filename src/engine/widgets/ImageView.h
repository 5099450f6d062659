#pragma once

#include "engine/widgets/Widget.h"

#include <string>

namespace engine::ui {

// ImageView is a picture that behaves as a widget: it can take touches and click. Without a size of its
// own it takes its picture's size; given one, it stretches the picture (as nine slices when cap insets
// are set) over it.
class ImageView : public Widget {
public:
    static ImageView* create();
    static ImageView* create(const std::string& file);

    void loadTexture(const std::string& file);
    const std::string& getRenderFile() const { return _file; }
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return _scale9; }
    void setCapInsets(const Rect& insets);
    const Rect& getCapInsets() const { return _capInsets; }
    // True: the widget's size follows the picture; false: the picture follows the widget's size.
    void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return _adaptToPicture; }

protected:
    ImageView() = default;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    void onSizeChanged() override;

private:
    void rebuild();

    std::string _file;
    Rect _capInsets;
    Node* _picture = nullptr;
    bool _scale9 = false;
    bool _adaptToPicture = true;
    bool _fitting = false;
};

} // namespace engine::ui
