#pragma once

#include "engine/widgets/ScrollView.h"

#include <functional>
#include <vector>

namespace engine::ui {

// ListView is a scroll view whose items stand one after another, from the top of a vertical list or the
// left of a horizontal one, with a gap between them, and sit across the list by its gravity. The
// inner container always fits the items. Adding, inserting or removing items lays the list out at
// once; so does drawing, when an item's size has changed meanwhile.
class ListView : public ScrollView {
public:
    enum class Gravity {
        LEFT = 0,
        RIGHT = 1,
        CENTER_HORIZONTAL = 2,
        TOP = 3,
        BOTTOM = 4,
        CENTER_VERTICAL = 5
    };
    enum class MagneticType { NONE = 0, CENTER = 1, BOTH_END = 2, LEFT = 3, RIGHT = 4, TOP = 5, BOTTOM = 6 };
    enum class EventType { ON_SELECTED_ITEM_START = 0, ON_SELECTED_ITEM_END = 1 };
    using ccListViewCallback = std::function<void(Ref*, EventType)>;

    static ListView* create();

    void pushBackCustomItem(Widget* item);
    void insertCustomItem(Widget* item, ssize_t index);
    void removeItem(ssize_t index);
    void removeLastItem();
    void removeAllItems();
    Widget* getItem(ssize_t index) const;
    std::vector<Widget*> getItems() const;
    // -1 for a widget that is not an item.
    ssize_t getIndex(Widget* item) const;

    void setItemsMargin(float margin);
    float getItemsMargin() const { return _margin; }
    void setGravity(Gravity gravity);
    Gravity getGravity() const { return _gravity; }
    void setMagneticType(MagneticType type) { _magnetic = type; }
    MagneticType getMagneticType() const { return _magnetic; }

    void doLayout();
    void forceDoLayout() { doLayout(); }
    void requestDoLayout() { _layoutDirty = true; }

    // The item nearest the view's centre; -1 without items.
    ssize_t getCenterItemIndex() const;
    // The item last touched.
    ssize_t getCurSelectedIndex() const { return _selected; }
    // Shows the item with its anchor (in fractions of the item) at a point of the view (in fractions of
    // the view), as near as the edges allow.
    void jumpToItem(ssize_t index, const Vec2& positionRatioInView, const Vec2& itemAnchorPoint);
    void scrollToItem(ssize_t index, const Vec2& positionRatioInView, const Vec2& itemAnchorPoint,
                      float seconds = 0.3f);

    void addEventListener(ccListViewCallback callback) { _listListener = std::move(callback); }
    using ScrollView::addEventListener;

    void interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) override;
    void visit(Renderer& renderer, const Mat4& parentTransform, uint32_t parentFlags) override;

protected:
    ListView() = default;
    bool init() override;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    void copyClonedWidgetChildren(const Widget* model) override;
    void onSizeChanged() override;
    void onScrollSettled() override;

private:
    bool isVertical() const { return getDirection() != Direction::HORIZONTAL; }
    Size itemSize(const Widget& item) const;
    Vec2 itemTarget(ssize_t index, const Vec2& positionRatioInView, const Vec2& itemAnchorPoint) const;
    bool sizesChanged() const;

    std::vector<RefPtr<Widget>> _items;
    mutable std::vector<Size> _laidOutSizes;
    ccListViewCallback _listListener;
    float _margin = 0;
    Gravity _gravity = Gravity::CENTER_VERTICAL;
    MagneticType _magnetic = MagneticType::NONE;
    ssize_t _selected = -1;
    bool _layoutDirty = false;
};

} // namespace engine::ui
