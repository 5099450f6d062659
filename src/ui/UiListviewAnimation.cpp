/*
 * Brings the items of a list in one by one by moving or fading clones of them on the layer while
 * the real items stay hidden. Play calls Init, which pairs items with clones, then shows what lies
 * before the visible area and schedules NextActionSchedule, which starts at most one entrance a
 * tick. A finished entrance swaps its clone for the item in CompleteItemAdditionAction, and the
 * one that matches m_LastPair leads to DoLastAction, which shows the rest, enables the list,
 * resets and calls back. m_StartedCount is the index of the next pair to enter.
 */
#include "ui/UiListviewAnimation.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/EaseIn.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ListView.h"
#include "ui/LayerBase.h"
#include "ui/UiAssert.h"

#include <utility>

namespace {

constexpr float kEaseRate = 6.0f;
constexpr float kBlockerWidth = 1280.0f;
constexpr float kBlockerHeight = 720.0f;

// The list's box in world coordinates.
engine::Rect worldBox(engine::ui::ListView* list) {
    const engine::Rect box = list->getBoundingBox();
    engine::Node* parent = list->getParent();
    if (parent == nullptr) {
        return box;
    }
    const engine::Vec2 low = parent->convertToWorldSpace(engine::Vec2(box.getMinX(), box.getMinY()));
    const engine::Vec2 high = parent->convertToWorldSpace(engine::Vec2(box.getMaxX(), box.getMaxY()));
    return engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

} // namespace

UiListviewAnimation::~UiListviewAnimation() {
    Reset();
}

void UiListviewAnimation::HideAllListviewItems(engine::ui::ListView* listView) {
    if (listView == nullptr) {
        return;
    }
    for (engine::ui::Widget* item : listView->getItems()) {
        item->setVisible(false);
    }
}

void UiListviewAnimation::Play(LayerBase* layer, engine::ui::ListView* listView,
                               ENUM_LISTVIEW_ITEM_ACTION action, float delay, float interval, float duration,
                               CompleteCallback callback) {
    Init(layer, listView);
    // Init leaves m_Layer null when the layer or the list is null; nothing plays then and the
    // callback isn't called.
    if (m_Layer == nullptr) {
        return;
    }
    UI_ASSERT(interval > 0.0f, "the interval between items must be above 0");
    // These fields are set after Init because its Reset clears them.
    m_Callback = std::move(callback);
    m_Interval = interval;
    m_Duration = duration;
    m_Action = action;
    m_StartedCount = 0;
    if (m_Pairs.empty()) {
        // Nothing enters: the list is ready at once.
        DoLastAction(nullptr);
        return;
    }
    m_LastPair = m_Pairs.back();

    m_TouchBlocker = engine::ui::Layout::create();
    m_TouchBlocker->setTouchEnabled(true);
    m_TouchBlocker->setSwallowTouches(true);
    m_TouchBlocker->setContentSize(engine::Size(kBlockerWidth, kBlockerHeight));
    m_TouchBlocker->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    m_TouchBlocker->setVisible(false);
    m_Layer->addChild(m_TouchBlocker, LayerBase::kTouchBlockerZOrder);

    // Runs before the schedule starts, so that the first tick finds m_StartedCount at the first
    // item that may enter.
    DoFirstAction();
    m_Layer->schedule([this](float dt) { NextActionSchedule(dt); }, m_Interval,
                      engine::Scheduler::REPEAT_FOREVER, delay, kScheduleKey);
    m_TouchBlocker->setVisible(true);
}

void UiListviewAnimation::Init(LayerBase* layer, engine::ui::ListView* listView) {
    UI_ASSERT(m_Layer == nullptr, "the animation is already playing; Reset comes first");
    Reset();
    if (layer == nullptr || listView == nullptr) {
        return;
    }
    m_Layer = layer;
    m_ListView = listView;
    m_ListView->setEnabled(false);
    const auto direction = m_ListView->getDirection();
    UI_ASSERT(direction == engine::ui::ScrollView::Direction::VERTICAL ||
                  direction == engine::ui::ScrollView::Direction::HORIZONTAL,
              "the list must run vertically or horizontally");
    m_IsHorizontal = direction == engine::ui::ScrollView::Direction::HORIZONTAL;
    CreateDetachedItemListFromListview();
}

void UiListviewAnimation::CreateDetachedItemListFromListview() {
    const std::vector<engine::ui::Widget*> items = m_ListView->getItems();
    if (items.empty()) {
        return;
    }
    // Item 0 must already stand at its place, as the other targets are measured from it. They are
    // kept in the layer's space because the clones become children of the layer.
    const engine::Vec2 base = m_ListView->getInnerContainer()->convertToWorldSpace(items[0]->getPosition());
    const engine::Vec2 baseInLayer = m_Layer->convertToNodeSpace(base);
    const engine::Size size = items[0]->getContentSize();
    for (size_t i = 0; i < items.size(); ++i) {
        engine::ui::Widget* item = items[i];
        UI_ASSERT(item->getContentSize().equals(size), "the items of an animated list must share one size");
        auto pair = std::make_shared<WidgetPair>();
        pair->item = item;
        pair->clone = item->clone();
        // The item may already be hidden, by HideAllListviewItems for one, so the clone is made
        // visible explicitly.
        pair->clone->setVisible(true);
        // The clone has no parent until its entrance, so this reference keeps it alive; Reset
        // gives it back.
        pair->clone->retain();
        pair->index = static_cast<int>(i);
        pair->targetPosition = baseInLayer + GetDeltaPosition(static_cast<int>(i));
        m_Pairs.push_back(pair);
        item->setVisible(false);
    }
}

// The step from one item to the next is the size along the list plus the margin. With a height of
// 80 and a margin of 10, index 3 lies at (0, -270), as y falls down a vertical list.
engine::Vec2 UiListviewAnimation::GetDeltaPosition(int index) const {
    const std::vector<engine::ui::Widget*> items = m_ListView->getItems();
    if (items.empty()) {
        return engine::Vec2::ZERO;
    }
    const engine::Size size = items[0]->getContentSize();
    const float extent = (m_IsHorizontal ? size.width : size.height) + m_ListView->getItemsMargin();
    const float offset = extent * static_cast<float>(index);
    return m_IsHorizontal ? engine::Vec2(offset, 0.0f) : engine::Vec2(0.0f, -offset);
}

void UiListviewAnimation::DoFirstAction() {
    UI_ASSERT(m_StartedCount == 0, "the first items are shown once");
    const engine::Rect box = worldBox(m_ListView);
    for (const std::shared_ptr<WidgetPair>& pair : m_Pairs) {
        const engine::Rect target = TargetBox(*pair);
        const bool before =
            m_IsHorizontal ? box.getMinX() > target.getMaxX() : target.getMinY() > box.getMaxY();
        // The targets follow the list's order, so after the first item that isn't wholly before
        // the box no later one can be. With the box's top at 600, an item with its bottom edge at
        // 650 is shown at once and one at 560 stops the loop.
        if (!before) {
            break;
        }
        pair->item->setVisible(true);
        pair->completed = true;
        ++m_StartedCount;
    }
}

bool UiListviewAnimation::IsBeyondVisibleArea(const WidgetPair& pair) const {
    const engine::Rect box = worldBox(m_ListView);
    const engine::Rect target = TargetBox(pair);
    // An item merely cut by the far edge counts as beyond: with the box's bottom at 100, a target
    // that reaches down to 90 gets no entrance.
    return m_IsHorizontal ? target.getMaxX() > box.getMaxX() : box.getMinY() > target.getMinY();
}

engine::Rect UiListviewAnimation::TargetBox(const WidgetPair& pair) const {
    // The item's box at its target, in world coordinates, whatever the item's anchor.
    const engine::Vec2 at = m_Layer->convertToWorldSpace(pair.targetPosition);
    const engine::Size size = pair.item->getContentSize();
    const engine::Vec2 anchor = pair.item->getAnchorPoint();
    // An item 100 wide with anchor 0.5 and its target at x 200 has its left edge at 150.
    return engine::Rect(at.x - anchor.x * size.width, at.y - anchor.y * size.height, size.width, size.height);
}

void UiListviewAnimation::NextActionSchedule(float) {
    const int total = static_cast<int>(m_Pairs.size());
    if (m_StartedCount >= total) {
        m_Layer->unschedule(kScheduleKey);
        // Every item lay before the visible area: none animates, so none will report.
        if (m_LastPair != nullptr && m_LastPair->completed) {
            DoLastAction(m_LastPair);
        }
        return;
    }
    std::shared_ptr<WidgetPair> next = m_Pairs[static_cast<size_t>(m_StartedCount)];
    if (IsBeyondVisibleArea(*next)) {
        m_Layer->unschedule(kScheduleKey);
        if (m_StartedCount == 0) {
            // Not one item is in sight: show them all now.
            DoLastAction(nullptr);
            return;
        }
        // The rest appear with the last item that entered, or now if it has entered already.
        m_LastPair = m_Pairs[static_cast<size_t>(m_StartedCount - 1)];
        if (m_LastPair->completed) {
            DoLastAction(m_LastPair);
        }
        return;
    }
    // Counted before the entrance, since that call may complete the item at once and end the play;
    // a later increment could then land on a new play started by the callback.
    ++m_StartedCount;
    ActNextItemAddition(next);
}

void UiListviewAnimation::ActNextItemAddition(std::shared_ptr<WidgetPair> pair) {
    engine::ui::Widget* clone = pair->clone;
    // The captured pair stays alive with the action, but this is a bare pointer, so the object
    // must outlive the running action.
    engine::CallFunc* done = engine::CallFunc::create([this, pair] { CompleteItemAdditionAction(pair); });
    if (m_Action == ENUM_LISTVIEW_ITEM_ACTION_SLIDE_IN) {
        // In a layer at the window's origin the clone starts out of sight even with its anchor at
        // the right edge: a window of 1280 and a clone of 200 give 1480, so its left edge is at
        // 1280.
        const float startX =
            engine::Director::getInstance()->getWinSize().width + clone->getContentSize().width;
        clone->setPosition(engine::Vec2(startX, pair->targetPosition.y));
        m_Layer->addChild(clone);
        clone->runAction(engine::Sequence::create(
            engine::EaseIn::create(engine::MoveTo::create(m_Duration, pair->targetPosition), kEaseRate),
            done));
        return;
    }
    if (m_Action == ENUM_LISTVIEW_ITEM_ACTION_FADE_IN) {
        clone->setPosition(pair->targetPosition);
        clone->setVisible(false);
        clone->setOpacity(0);
        m_Layer->addChild(clone);
        clone->runAction(engine::Sequence::create(
            engine::Show::create(), engine::EaseIn::create(engine::FadeIn::create(m_Duration), kEaseRate),
            done));
        return;
    }
    UI_ASSERT(false, "no such entrance of a list item");
    // Without an entrance the item simply appears, so that the list still ends up whole.
    CompleteItemAdditionAction(pair);
}

void UiListviewAnimation::CompleteItemAdditionAction(std::shared_ptr<WidgetPair> pair) {
    pair->completed = true;
    pair->item->setVisible(true);
    if (pair->clone->getParent() != nullptr) {
        pair->clone->removeFromParent();
    }
    if (pair == m_LastPair) {
        DoLastAction(pair);
    }
}

void UiListviewAnimation::DoLastAction(std::shared_ptr<WidgetPair> pair) {
    if (m_Layer == nullptr) {
        return;
    }
    m_Layer->unschedule(kScheduleKey);
    // A null pair shows the list from item 0; a pair with index 4 shows it from item 5, as the
    // earlier ones have been dealt with.
    const size_t firstHidden = pair != nullptr ? static_cast<size_t>(pair->index) + 1 : 0;
    for (size_t i = firstHidden; i < m_Pairs.size(); ++i) {
        m_Pairs[i]->item->setVisible(true);
    }
    // Kept aside because Reset clears m_ListView and the callback still needs the list.
    engine::ui::ListView* list = m_ListView;
    list->setEnabled(true);
    if (m_TouchBlocker != nullptr) {
        m_TouchBlocker->removeFromParent();
    }
    // Ready for another play before the owner hears of the end, so that it may start one.
    CompleteCallback callback = std::move(m_Callback);
    Reset();
    if (callback) {
        callback(list);
    }
}

void UiListviewAnimation::Reset() {
    m_IsHorizontal = true;
    m_Layer = nullptr;
    m_ListView = nullptr;
    m_Callback = nullptr;
    m_Interval = 0.0f;
    m_Duration = 0.0f;
    m_StartedCount = 0;
    m_TouchBlocker = nullptr;
    m_Action = ENUM_LISTVIEW_ITEM_ACTION_NONE;
    m_LastPair.reset();
    for (const std::shared_ptr<WidgetPair>& pair : m_Pairs) {
        if (pair->clone != nullptr) {
            // Given back later rather than at once: this may run inside the clone's own action, by
            // way of CompleteItemAdditionAction and DoLastAction, and the clone must outlast that
            // call.
            pair->clone->autorelease();
            pair->clone = nullptr;
        }
    }
    m_Pairs.clear();
}
