#pragma once

#include "engine/base/Vec2.h"
#include "framework/util/String.h"
#include "ui/LayerBase.h"
#include "ui/UiTypes.h"

#include <map>
#include <memory>
#include <string>

namespace engine {
class EventListenerTouchOneByOne;
namespace ui {
class Text;
}
} // namespace engine

class LayerAnimation;
class UiMenuTooltip;

// The tooltip service of a scene. Screen layers link their nodes to it with a layout type and texts;
// while the player presses a linked node of the attached layer, the tooltip of that node stands next
// to it. A layer may also name a default tooltip that stands whenever no other is shown.
class LayerTooltip : public LayerBase {
public:
    static constexpr int kTooltipTypeCount = 3;

    // One linked node with its tooltip.
    struct TooltipObject {
        LayerBase* layer = nullptr;
        std::string layerIdentity;
        engine::Node* node = nullptr;
        std::string nodeName;
        ENUM_TOOLTIP_TYPE type = ENUM_TOOLTIP_TYPE_SMALL;
        // Text key ("<row> <column>") to text.
        std::map<std::string, std::string> texts;
        std::shared_ptr<UiMenuTooltip> menu;
        std::string showAnimationName;
        engine::Vec2 customAnchor = engine::Vec2(0.5f, 0.5f);
        engine::Vec2 customOffset = engine::Vec2(0.0f, 0.0f);
    };
    using NodeObjects = std::map<std::string, std::shared_ptr<TooltipObject>>;

    static LayerTooltip* create();
    ~LayerTooltip() override;

    static std::string GetTextMapKey(int row, int column);
    // A direct child of that name, else the first match in the children's subtrees, depth first.
    static engine::Node* GetChildByNameRecursive(engine::Node* node, const std::string& name);

    void AttachLayer(LayerBase* layer);
    void LinkNode(LayerBase* layer, engine::Node* node, ENUM_TOOLTIP_TYPE type, engine::Node* clipNode);
    void LinkNode(LayerBase* layer, const Util::String& name, ENUM_TOOLTIP_TYPE type, engine::Node* clipNode);
    void LinkNode(LayerBase* layer, const std::string& name, ENUM_TOOLTIP_TYPE type, engine::Node* clipNode);
    void UnlinkNode(LayerBase* layer, const Util::String& name);
    void UnlinkNode(LayerBase* layer, const std::string& name);
    void UnlinkLayer(LayerBase* layer);
    void ChangeTooltipType(LayerBase* layer, const Util::String& name, ENUM_TOOLTIP_TYPE type);
    void ChangeTooltipType(LayerBase* layer, const std::string& name, ENUM_TOOLTIP_TYPE type);
    void SetText(LayerBase* layer, const Util::String& name, const std::string& text, int row, int column);
    void SetText(LayerBase* layer, const std::string& name, const std::string& text, int row, int column);
    void SetCustomAniNameOnShowTooltip(LayerBase* layer, const Util::String& name,
                                       const std::string& animation);
    void SetCustomAniNameOnShowTooltip(LayerBase* layer, const std::string& name,
                                       const std::string& animation);
    void SetCustomPositionOnShowTooltip(LayerBase* layer, const Util::String& name, engine::Vec2 anchor,
                                        engine::Vec2 offset);
    void SetCustomPositionOnShowTooltip(LayerBase* layer, const std::string& name, engine::Vec2 anchor,
                                        engine::Vec2 offset);
    void IgnoreNodeVisible(LayerBase* layer, const Util::String& name);
    void IgnoreNodeVisible(LayerBase* layer, const std::string& name);
    void LockToolTip(LayerBase* layer, const Util::String& name);
    void LockToolTip(LayerBase* layer, const std::string& name);
    void UnlockToolTip(LayerBase* layer, const Util::String& name);
    void UnlockToolTip(LayerBase* layer, const std::string& name);
    void LockAllToolTips(LayerBase* layer);
    bool IsLayerExist(LayerBase* layer);
    bool IsNodeExist(LayerBase* layer, const Util::String& name);
    bool IsNodeExist(LayerBase* layer, const std::string& name);
    std::shared_ptr<TooltipObject> GetTooltipObject(LayerBase* layer, const Util::String& name);
    std::shared_ptr<TooltipObject> GetTooltipObject(LayerBase* layer, const std::string& name);
    std::shared_ptr<TooltipObject> GetTooltipObjectOnCurrentLayer(const Util::String& name);
    std::shared_ptr<TooltipObject> GetTooltipObjectOnCurrentLayer(const std::string& name);

    void ShowTooltip(const Util::String& name, bool force);
    void ShowTooltip(const std::string& name, bool force);
    // A delay above 0 hides later, unless another show or hide comes first.
    void HideTooltip(const Util::String& name, float delaySeconds);
    void HideTooltip(const std::string& name, float delaySeconds);
    void HideTooltipObject(int ticket, const std::string& name);
    void HideAllTooltips();
    // Only the layout of that type is visible (or none, when hiding).
    void SetTooltipVisible(ENUM_TOOLTIP_TYPE type, bool visible);
    void ResizeAndRelocateTooltip(std::shared_ptr<TooltipObject> object);

    void SetDefaultTooltip(LayerBase* layer, const Util::String& name);
    void SetDefaultTooltip(LayerBase* layer, const std::string& name);
    void ResetDefaultTooltip();
    void LockDefaultTooltip();
    void UnlockDefaultTooltip();
    void ShowDefaultTooltip(bool clearShown, const std::string& previousName);

    void AddTooltipLayer(ENUM_TOOLTIP_TYPE type, const std::string& layoutPath);
    void AddBgImage(ENUM_TOOLTIP_TYPE type, const std::string& name);
    void AddUiTextLabel(ENUM_TOOLTIP_TYPE type, int row, int column, const std::string& name);

    void SetupLayoutScene() override;
    void onEnter() override;
    void onExit() override;

    virtual bool OnTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void OnTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void OnTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual void OnTouchCancelled(engine::Touch* touch, engine::Event* event);

protected:
    LayerTooltip();
    friend class LayerBase;

private:
    engine::EventListenerTouchOneByOne* m_TouchListener = nullptr;
    LayerAnimation* m_TooltipLayouts[kTooltipTypeCount] = {nullptr, nullptr, nullptr};
    LayerBase* m_AttachedLayer = nullptr;
    int m_HideTicket = 0;
    int m_TouchId = -1;
    std::string m_ShownKey;
    LayerBase* m_DefaultLayer = nullptr;
    std::string m_DefaultName;
    bool m_IsDefaultLocked = false;
    engine::Node* m_Backgrounds[kTooltipTypeCount] = {nullptr, nullptr, nullptr};
    std::map<std::string, engine::ui::Text*> m_Labels[kTooltipTypeCount];
    // Layer identity (its layout path) to its linked nodes by name.
    std::map<std::string, std::shared_ptr<NodeObjects>> m_Links;
};
