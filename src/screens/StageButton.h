#pragma once

#include "progress/ProgressTypes.h"

#include <functional>
#include <memory>

namespace engine {
class ActionTimeline;
class Node;
class Ref;
namespace ui {
class ImageView;
class Text;
class Widget;
} // namespace ui
} // namespace engine

// One stage of the stage list: locked, open, or cleared with its stars, each state a group of the
// embedded layout with its idle and touch animations.
class StageButton {
public:
    using ClickListener = std::function<void(engine::Ref* sender)>;

    // Null, with an assertion line, when the node is missing.
    static std::shared_ptr<StageButton> create(engine::Node* node);

    void setState(StageState state);
    StageState getState() const { return m_State; }
    void setStageNo(int stageNo);
    int getStageNo() const { return m_StageNo; }
    engine::Node* getNode() const { return m_Node; }
    engine::ActionTimeline* getTimeline() const { return m_Timeline; }
    // The same listener on the button of every state.
    void setButtonClickListener(const ClickListener& listener);

private:
    StageButton() = default;
    bool init(engine::Node* node);
    void updateByState();

    StageState m_State = STAGE_STATE_LOCKED;
    int m_StageNo = -1;
    engine::Node* m_Node = nullptr;
    engine::ActionTimeline* m_Timeline = nullptr;
    engine::Node* m_LockedGroup = nullptr;
    engine::Node* m_NewGroup = nullptr;
    engine::Node* m_ClearedGroup = nullptr;
    engine::ui::Widget* m_LockedButton = nullptr;
    engine::ui::Widget* m_NewButton = nullptr;
    engine::ui::Widget* m_ClearedButton = nullptr;
    engine::ui::Text* m_NewStageNoLabel = nullptr;
    engine::ui::Text* m_ClearedStageNoLabel = nullptr;
    engine::ui::ImageView* m_StarImage = nullptr;
};
