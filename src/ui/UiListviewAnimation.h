#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"
#include "ui/UiTypes.h"

#include <deque>
#include <functional>
#include <memory>

namespace engine::ui {
class Layout;
class ListView;
class Widget;
} // namespace engine::ui

class LayerBase;

// Lets the items of a list view enter one after another, sliding in from the right or fading in, while
// the list takes no touches and the screen is blocked; the items already out of sight appear at once.
class UiListviewAnimation {
public:
    using CompleteCallback = std::function<void(engine::ui::ListView* listView)>;

    // One item of the list with the clone that plays its entrance.
    struct WidgetPair {
        engine::ui::Widget* item = nullptr;
        engine::ui::Widget* clone = nullptr;
        int index = 0;
        engine::Vec2 targetPosition;
        // Shown in the list, by its entrance or at once.
        bool completed = false;
    };

    static constexpr const char* kScheduleKey = "k8ListviewAnimation";

    UiListviewAnimation() = default;
    virtual ~UiListviewAnimation();

    void Play(LayerBase* layer, engine::ui::ListView* listView, ENUM_LISTVIEW_ITEM_ACTION action, float delay,
              float interval, float duration, CompleteCallback callback);
    static void HideAllListviewItems(engine::ui::ListView* listView);

    void Reset();
    void Init(LayerBase* layer, engine::ui::ListView* listView);
    void CreateDetachedItemListFromListview();
    engine::Vec2 GetDeltaPosition(int index) const;
    void DoFirstAction();
    void NextActionSchedule(float dt);
    void ActNextItemAddition(std::shared_ptr<WidgetPair> pair);
    void CompleteItemAdditionAction(std::shared_ptr<WidgetPair> pair);
    void DoLastAction(std::shared_ptr<WidgetPair> pair);

private:
    // Whether the item at its target reaches past the far edge of the list's box.
    bool IsBeyondVisibleArea(const WidgetPair& pair) const;
    engine::Rect TargetBox(const WidgetPair& pair) const;

    LayerBase* m_Layer = nullptr;
    engine::ui::ListView* m_ListView = nullptr;
    bool m_IsHorizontal = true;
    CompleteCallback m_Callback;
    std::deque<std::shared_ptr<WidgetPair>> m_Pairs;
    float m_Interval = 0.0f;
    float m_Duration = 0.0f;
    int m_StartedCount = 0;
    std::shared_ptr<WidgetPair> m_LastPair;
    engine::ui::Layout* m_TouchBlocker = nullptr;
    ENUM_LISTVIEW_ITEM_ACTION m_Action = ENUM_LISTVIEW_ITEM_ACTION_NONE;
};
