#pragma once

#include "engine/widgets/Widget.h"

#include <string>

namespace engine::ui {

// LoadingBar shows a picture filled to a percentage, from the left or from the right. The picture is
// cut, not squeezed, so its pattern stays put as the bar grows.
class LoadingBar : public Widget {
public:
    enum class Direction { LEFT = 0, RIGHT = 1 };

    static LoadingBar* create();
    static LoadingBar* create(const std::string& file, float percent = 0);

    void loadTexture(const std::string& file);
    void setScale9Enabled(bool enabled);
    void setCapInsets(const Rect& insets);
    // Clamped to 0..100.
    void setPercent(float percent);
    float getPercent() const { return _percent; }
    void setDirection(Direction direction) { _direction = direction; }
    Direction getDirection() const { return _direction; }
    void ignoreContentAdaptWithSize(bool ignore);

    void draw(Renderer& renderer, const Mat4& transform, uint32_t flags) override;

protected:
    LoadingBar() = default;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    void onSizeChanged() override;

private:
    void rebuild();

    std::string _file;
    Rect _capInsets;
    Node* _picture = nullptr;
    float _percent = 100;
    Direction _direction = Direction::LEFT;
    bool _scale9 = false;
    bool _adaptToPicture = true;
    bool _fitting = false;
};

} // namespace engine::ui
