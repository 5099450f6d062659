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

class TinyCsb;

// One chapter of the chapter list: locked, unlockable or open (with a glowing mark), or cleared with
// the stars of its highest fully cleared difficulty, each state a group of the embedded layout with
// its idle and touch animations.
class ChapterButton {
public:
    using ClickListener = std::function<void(engine::Ref* sender)>;

    // Null, with an assertion line, when the node is missing.
    static std::shared_ptr<ChapterButton> create(engine::Node* node);

    void setState(ChapterState state);
    ChapterState getState() const { return m_State; }
    void setChapterNo(int chapterNo);
    int getChapterNo() const { return m_ChapterNo; }
    engine::Node* getNode() const { return m_Node; }
    engine::ActionTimeline* getTimeline() const { return m_Timeline; }
    // The same listener on the button of every state.
    void setButtonClickListener(const ClickListener& listener);
    void setVisible(bool visible);

private:
    ChapterButton() = default;
    bool init(engine::Node* node);
    void updateByState();

    ChapterState m_State = CHAPTER_STATE_LOCKED;
    int m_ChapterNo = -1;
    engine::Node* m_Node = nullptr;
    engine::ActionTimeline* m_Timeline = nullptr;
    engine::Node* m_LockedGroup = nullptr;
    engine::Node* m_NewGroup = nullptr;
    engine::Node* m_ClearedGroup = nullptr;
    engine::ui::Widget* m_LockedButton = nullptr;
    engine::ui::Widget* m_NewButton = nullptr;
    engine::ui::Widget* m_ClearedButton = nullptr;
    engine::ui::Text* m_LockedChapterNoLabel = nullptr;
    engine::ui::Text* m_NewChapterNoLabel = nullptr;
    engine::ui::Text* m_ClearedChapterNoLabel = nullptr;
    engine::ui::ImageView* m_StarImage = nullptr;
    engine::Node* m_EffectHolder = nullptr;
    // Made the first time a state needs it, then kept.
    std::shared_ptr<TinyCsb> m_NewChapterEffect;
};
