#pragma once

#include "engine/base/Rect.h"
#include "ui/UiTypes.h"

#include <array>
#include <string>

namespace engine {
class Node;
namespace ui {
class ImageView;
class Text;
} // namespace ui
} // namespace engine

class LayerBase;

// An image button with four looks (normal, disabled, pressed, selected) taken from sibling image files,
// optional per-state labels, a lock and membership in a radio group of its layer. Its layer routes the
// image's touches to it and receives its press events.
class UiMenuFourState {
public:
    static constexpr int kStateCount = 4;

    UiMenuFourState() = default;

    void Init(engine::Node* node, LayerBase* layer, const std::string& name, engine::ui::ImageView* imageView,
              const std::string& group);
    void ProcTouchBegan();
    void ProcTouchMoved();
    void ProcTouchEnded();
    void ProcTouchCanceled();

    void UpdateState(ENUM_MENU_STATE_BIT state);
    ENUM_MENU_STATE_BIT GetState() const { return m_State; }
    void Lock() { m_IsLocked = true; }
    void Unlock() { m_IsLocked = false; }
    bool IsLocked() const { return m_IsLocked; }
    void SetVisible(bool visible);
    bool IsVisible() const { return m_IsVisible; }
    void SetEnabled(bool enabled);
    void IgnoreNodeVisible() { m_IgnoreNodeVisible = true; }
    bool IsGroupLeader() const { return m_IsGroupLeader; }
    // The label of that state; a state outside the four sets none.
    void SetText(const std::string& text, int state);
    void SetText(const std::string& text);
    void SetListview(engine::Node* node);

private:
    engine::Node* m_OwnerNode = nullptr;
    LayerBase* m_OwnerLayer = nullptr;
    engine::ui::ImageView* m_ImageView = nullptr;
    engine::Rect m_WorldBoundingBox;
    ENUM_MENU_STATE_BIT m_State = ENUM_MENU_STATE_NORMAL;
    bool m_IsVisible = false;
    bool m_IsEnabled = true;
    std::string m_Name;
    bool m_IsLocked = false;
    engine::Node* m_Listview = nullptr;
    engine::Rect m_ListviewWorldBoundingBox;
    bool m_IgnoreNodeVisible = false;
    std::string m_GroupName;
    std::array<std::string, kStateCount> m_StateImagePaths;
    std::array<engine::ui::Text*, kStateCount> m_StateLabels = {nullptr, nullptr, nullptr, nullptr};
    bool m_HasSelectedImage = false;
    bool m_IsGroupLeader = false;
    // 0 a file, 1 a frame of a sprite sheet.
    int m_TextureKind = 0;
};
