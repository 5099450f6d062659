/*
 * Shows tooltips for nodes that belong to other layers. LinkNode stores a record for a node under
 * its layer's layout name and its own name; SetText and the other setters change that record, and
 * ShowTooltip copies it into the layout of its type, sizes and places it and plays its animation.
 * The layouts are shared by all linked nodes and at most one is visible at a time. Showing, hiding
 * and touches work on the attached layer only, so AttachLayer has to come before them. A ticket
 * counter, raised by show and hide requests, cancels delayed hides that have been overtaken.
 */
#include "ui/LayerTooltip.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Text.h"
#include "framework/util/StringUtil.h"
#include "ui/LayerAnimation.h"
#include "ui/UiMenuTooltip.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// What one tooltip type is made of: the layout file, the name of the background node that is
// stretched to fit, and the labels that texts can be sent to.
struct TooltipLayout {
    const char* file;
    const char* background;
    // (row, column, label name), in the order the labels are registered.
    std::vector<std::tuple<int, int, const char*>> labels;
};

// The three by three block shared by the two larger types. SetText reaches a label through its row
// and column, so changing a pair here moves the texts of existing callers.
const std::vector<std::tuple<int, int, const char*>>& statLabels() {
    static const std::vector<std::tuple<int, int, const char*>> labels = {
        {0, 0, "Text_statname01"}, {0, 1, "Text_stat01"}, {0, 2, "Text_statup01"},
        {1, 0, "Text_statname02"}, {1, 1, "Text_stat02"}, {1, 2, "Text_statup02"},
        {2, 0, "Text_statname03"}, {2, 1, "Text_stat03"}, {2, 2, "Text_statup03"},
    };
    return labels;
}

// The type indexes the array unchecked, so it must lie between 0 and kTooltipTypeCount - 1. The
// entries stand in the order of the ENUM_TOOLTIP_TYPE values, since SetupLayoutScene casts the
// index to that enum.
const TooltipLayout& tooltipLayout(int type) {
    static const TooltipLayout layouts[LayerTooltip::kTooltipTypeCount] = {
        {"common/tooltip/tooltip.csb", "tooltip_s", {{0, 0, "Text_1"}}},
        {"common/tooltip/tooltip_m1.csb", "tooltip_m",
         [] {
             // Plain auto makes a copy, so the extra label is added to this type's list and not to
             // the shared one.
             auto labels = statLabels();
             labels.emplace_back(3, 0, "Text_statname01_0");
             return labels;
         }()},
        {"common/tooltip/tooltip_m2.csb", "tooltip_m",
         [] {
             auto labels = statLabels();
             labels.emplace_back(3, 0, "Text_statname01_0_0");
             // This name sits in row 3 in the type before and in row 4 here, so a caller that
             // changes the type has to change its rows too.
             labels.emplace_back(4, 0, "Text_statname01_0");
             return labels;
         }()},
    };
    return layouts[type];
}

// Space kept between a tooltip and its node, and between a tooltip and the screen's edge.
constexpr float kNodeGap = 20.0f;
// Used only to decide whether the tooltip fits above its node; it does not move the tooltip.
constexpr float kTopRoom = 40.0f;
constexpr float kEdgeGap = 20.0f;
// The background reaches this far past the outermost labels, both sides together.
constexpr float kBackgroundPadding = 50.0f;

// Guards the arrays indexed by type. Callers test this first and only then read the layout.
bool isValidType(int type) {
    return type >= 0 && type < LayerTooltip::kTooltipTypeCount;
}

} // namespace

// ---- Creation and set-up ----------------------------------------------------------------------------

LayerTooltip::LayerTooltip() {
    m_CsbPath = "common/tooltip/tooltip.csb";
    m_HasTimeline = true;
    m_AutoPlay = false;
}

LayerTooltip::~LayerTooltip() = default;

LayerTooltip* LayerTooltip::create() {
    return createAndInit<LayerTooltip>();
}

void LayerTooltip::SetupLayoutScene() {
    setVisible(true);
    // The layer's own copy of the small layout only carries the timeline; it stays off screen.
    if (m_RootNode != nullptr) {
        m_RootNode->setPosition(engine::Vec2(-10000.0f, 0.0f));
    }
    for (int type = 0; type < kTooltipTypeCount; ++type) {
        const TooltipLayout& layout = tooltipLayout(type);
        const auto tooltipType = static_cast<ENUM_TOOLTIP_TYPE>(type);
        // The layout comes first: the background and the labels are looked up inside it, and both
        // calls do nothing while it is null.
        AddTooltipLayer(tooltipType, layout.file);
        if (m_TooltipLayouts[type] != nullptr && m_TooltipLayouts[type]->GetRootNode() != nullptr) {
            // The root node is hidden, not the LayerAnimation around it, because SetTooltipVisible
            // switches the same root later.
            m_TooltipLayouts[type]->GetRootNode()->setVisible(false);
        }
        AddBgImage(tooltipType, layout.background);
        for (const auto& [row, column, name] : layout.labels) {
            AddUiTextLabel(tooltipType, row, column, name);
        }
    }
}

void LayerTooltip::AddTooltipLayer(ENUM_TOOLTIP_TYPE type, const std::string& layoutPath) {
    if (!isValidType(type)) {
        return;
    }
    // At most one layout is kept for a type; an earlier one leaves the scene before the new one is
    // loaded.
    if (m_TooltipLayouts[type] != nullptr) {
        m_TooltipLayouts[type]->removeFromParent();
        m_TooltipLayouts[type] = nullptr;
    }
    m_TooltipLayouts[type] = LayerAnimation::create(layoutPath);
    if (m_TooltipLayouts[type] != nullptr) {
        addChild(m_TooltipLayouts[type]);
    } else {
        // The slot stays null after a failure. Later steps test for that, so this type shows
        // nothing while the others go on working.
        engine::log("LayerTooltip: tooltip layout '%s' could not be made", layoutPath.c_str());
    }
}

void LayerTooltip::AddBgImage(ENUM_TOOLTIP_TYPE type, const std::string& name) {
    if (isValidType(type) && m_TooltipLayouts[type] != nullptr) {
        m_Backgrounds[type] = m_TooltipLayouts[type]->getChildByName(name);
    }
}

void LayerTooltip::AddUiTextLabel(ENUM_TOOLTIP_TYPE type, int row, int column, const std::string& name) {
    if (!isValidType(type) || m_TooltipLayouts[type] == nullptr) {
        return;
    }
    auto* label = m_TooltipLayouts[type]->getChildByName<engine::ui::Text>(name);
    if (label == nullptr) {
        engine::log("LayerTooltip: AddUiTextLabel: no label '%s' in tooltip type %d", name.c_str(),
                    int(type));
        return;
    }
    // emplace keeps the first label registered under a cell; a second one for the same row and
    // column is ignored.
    m_Labels[type].emplace(GetTextMapKey(row, column), label);
}

// Labels and texts are matched by this key, so both sides must build it here. The space keeps
// cells apart: row 1, column 12 gives "1 12" and row 11, column 2 gives "11 2", where plain digits
// would give "112" for both.
std::string LayerTooltip::GetTextMapKey(int row, int column) {
    return formatA("%d %d", row, column);
}

// Tests the direct children before going deeper, so a child named "icon" wins over an "icon"
// inside an earlier sibling. The start node itself is not tested, and a null one gives null.
engine::Node* LayerTooltip::GetChildByNameRecursive(engine::Node* node, const std::string& name) {
    if (node == nullptr) {
        return nullptr;
    }
    for (engine::Node* child : node->getChildren()) {
        if (child->getName() == name) {
            return child;
        }
    }
    for (engine::Node* child : node->getChildren()) {
        if (!child->getChildren().empty()) {
            if (engine::Node* found = GetChildByNameRecursive(child, name)) {
                return found;
            }
        }
    }
    return nullptr;
}

// ---- Links ------------------------------------------------------------------------------------------

void LayerTooltip::AttachLayer(LayerBase* layer) {
    // Forgotten before the hiding below, because a hide ends in ShowDefaultTooltip, which would
    // bring the old default straight back.
    m_DefaultLayer = nullptr;
    m_DefaultName.clear();
    if (layer != m_AttachedLayer) {
        HideAllTooltips();
    }
    // Set last: HideAllTooltips looks up the links through m_AttachedLayer and must still see the
    // layer being left. A null layer detaches, after which new touches are ignored.
    m_AttachedLayer = layer;
}

void LayerTooltip::LinkNode(LayerBase* layer, engine::Node* node, ENUM_TOOLTIP_TYPE type,
                            engine::Node* clipNode) {
    if (layer == nullptr || node == nullptr) {
        engine::log("LayerTooltip: LinkNode without a layer or a node");
        return;
    }
    // Links are filed under the layout name and not the pointer, so two layers with the same
    // layout name share one table.
    const std::string& identity = layer->GetLayoutLayerName();
    auto& nodes = m_Links[identity];
    if (nodes == nullptr) {
        nodes = std::make_shared<NodeObjects>();
    }
    const std::string name = node->getName();
    // Linking a name again starts afresh, and without the erase the emplace below would keep the
    // old record. Texts, animation and position set earlier are lost, so set them after linking.
    // Two nodes of one name in a layer also replace each other.
    nodes->erase(name);
    auto object = std::make_shared<TooltipObject>();
    object->layer = layer;
    object->layerIdentity = identity;
    object->node = node;
    object->nodeName = name;
    if (type != object->type) {
        object->texts.clear();
    }
    object->type = type;
    // The handler that receives the touches for this node. It belongs to the record, so a new link
    // starts with a new handler.
    object->menu = std::make_shared<UiMenuTooltip>();
    object->menu->Init(node, this, this, name);
    if (clipNode != nullptr) {
        object->menu->SetListview(clipNode);
    }
    // The animation used unless SetCustomAniNameOnShowTooltip replaces it.
    object->showAnimationName = "on";
    nodes->emplace(name, std::move(object));
}

void LayerTooltip::LinkNode(LayerBase* layer, const Util::String& name, ENUM_TOOLTIP_TYPE type,
                            engine::Node* clipNode) {
    LinkNode(layer, std::string(name.AsCharPtr()), type, clipNode);
}

void LayerTooltip::LinkNode(LayerBase* layer, const std::string& name, ENUM_TOOLTIP_TYPE type,
                            engine::Node* clipNode) {
    // A null layer ends up here as a name that was not found: the search returns null and the call
    // only logs.
    engine::Node* node = GetChildByNameRecursive(layer, name);
    if (node == nullptr) {
        engine::log("LayerTooltip: LinkNode: no node '%s'", name.c_str());
        return;
    }
    LinkNode(layer, node, type, clipNode);
}

void LayerTooltip::UnlinkNode(LayerBase* layer, const Util::String& name) {
    UnlinkNode(layer, std::string(name.AsCharPtr()));
}

void LayerTooltip::UnlinkNode(LayerBase* layer, const std::string& name) {
    if (layer == nullptr) {
        return;
    }
    auto found = m_Links.find(layer->GetLayoutLayerName());
    if (found != m_Links.end()) {
        // This does not hide a tooltip on display, and HideTooltip finds no record afterwards, so
        // hide it before unlinking.
        found->second->erase(name);
    }
}

void LayerTooltip::UnlinkLayer(LayerBase* layer) {
    if (layer != nullptr) {
        // Drops the whole table. Handlers in the middle of a touch survive it, because the touch
        // functions hold their own shared pointers.
        m_Links.erase(layer->GetLayoutLayerName());
    }
}

bool LayerTooltip::IsLayerExist(LayerBase* layer) {
    // True from the first link until UnlinkLayer. Unlinking the last node leaves an empty table
    // behind, which still counts.
    return layer != nullptr && m_Links.count(layer->GetLayoutLayerName()) != 0;
}

bool LayerTooltip::IsNodeExist(LayerBase* layer, const Util::String& name) {
    return IsNodeExist(layer, std::string(name.AsCharPtr()));
}

bool LayerTooltip::IsNodeExist(LayerBase* layer, const std::string& name) {
    return GetTooltipObject(layer, name) != nullptr;
}

std::shared_ptr<LayerTooltip::TooltipObject> LayerTooltip::GetTooltipObject(LayerBase* layer,
                                                                            const Util::String& name) {
    return GetTooltipObject(layer, std::string(name.AsCharPtr()));
}

std::shared_ptr<LayerTooltip::TooltipObject> LayerTooltip::GetTooltipObject(LayerBase* layer,
                                                                            const std::string& name) {
    if (layer == nullptr) {
        return nullptr;
    }
    // Looked up with find, since operator[] would add an empty entry and make IsLayerExist true
    // for a layer that was never linked.
    auto found = m_Links.find(layer->GetLayoutLayerName());
    if (found == m_Links.end()) {
        return nullptr;
    }
    auto object = found->second->find(name);
    return object != found->second->end() ? object->second : nullptr;
}

std::shared_ptr<LayerTooltip::TooltipObject>
LayerTooltip::GetTooltipObjectOnCurrentLayer(const Util::String& name) {
    return GetTooltipObjectOnCurrentLayer(std::string(name.AsCharPtr()));
}

std::shared_ptr<LayerTooltip::TooltipObject>
LayerTooltip::GetTooltipObjectOnCurrentLayer(const std::string& name) {
    // With no layer attached this gives null, which the show and hide functions take as nothing to
    // do.
    return GetTooltipObject(m_AttachedLayer, name);
}

// ---- Content of a linked node -----------------------------------------------------------------------

void LayerTooltip::ChangeTooltipType(LayerBase* layer, const Util::String& name, ENUM_TOOLTIP_TYPE type) {
    ChangeTooltipType(layer, std::string(name.AsCharPtr()), type);
}

void LayerTooltip::ChangeTooltipType(LayerBase* layer, const std::string& name, ENUM_TOOLTIP_TYPE type) {
    auto object = GetTooltipObject(layer, name);
    if (object == nullptr) {
        engine::log("LayerTooltip: ChangeTooltipType: '%s' is not linked", name.c_str());
        return;
    }
    if (object->type != type) {
        // The texts are filed by the cells of the old type. The smallest type has just "0 0", so a
        // leftover "1 2" would find no label and ShowTooltip would stop before showing anything.
        // Set the texts again after a change of type.
        object->texts.clear();
    }
    object->type = type;
}

void LayerTooltip::SetText(LayerBase* layer, const Util::String& name, const std::string& text, int row,
                           int column) {
    SetText(layer, std::string(name.AsCharPtr()), text, row, column);
}

void LayerTooltip::SetText(LayerBase* layer, const std::string& name, const std::string& text, int row,
                           int column) {
    auto object = GetTooltipObject(layer, name);
    if (object == nullptr) {
        engine::log("LayerTooltip: SetText: '%s' is not linked", name.c_str());
        return;
    }
    // Only stored here; the label is written by ShowTooltip. A tooltip already on display changes
    // when it is shown again with force.
    object->texts[GetTextMapKey(row, column)] = text;
}

void LayerTooltip::SetCustomAniNameOnShowTooltip(LayerBase* layer, const Util::String& name,
                                                 const std::string& animation) {
    SetCustomAniNameOnShowTooltip(layer, std::string(name.AsCharPtr()), animation);
}

void LayerTooltip::SetCustomAniNameOnShowTooltip(LayerBase* layer, const std::string& name,
                                                 const std::string& animation) {
    auto object = GetTooltipObject(layer, name);
    if (object == nullptr) {
        engine::log("LayerTooltip: SetCustomAniNameOnShowTooltip: '%s' is not linked", name.c_str());
        return;
    }
    object->showAnimationName = animation;
}

void LayerTooltip::SetCustomPositionOnShowTooltip(LayerBase* layer, const Util::String& name,
                                                  engine::Vec2 anchor, engine::Vec2 offset) {
    SetCustomPositionOnShowTooltip(layer, std::string(name.AsCharPtr()), anchor, offset);
}

void LayerTooltip::SetCustomPositionOnShowTooltip(LayerBase* layer, const std::string& name,
                                                  engine::Vec2 anchor, engine::Vec2 offset) {
    auto object = GetTooltipObject(layer, name);
    if (object == nullptr) {
        engine::log("LayerTooltip: SetCustomPositionOnShowTooltip: '%s' is not linked", name.c_str());
        return;
    }
    // Takes effect only with an offset other than (0, 0), because ResizeAndRelocateTooltip reads a
    // zero offset as automatic placing. An anchor alone therefore changes nothing.
    object->customAnchor = anchor;
    object->customOffset = offset;
}

void LayerTooltip::IgnoreNodeVisible(LayerBase* layer, const Util::String& name) {
    IgnoreNodeVisible(layer, std::string(name.AsCharPtr()));
}

void LayerTooltip::IgnoreNodeVisible(LayerBase* layer, const std::string& name) {
    // An unknown name is passed over without a log entry, here and in the lock functions, unlike
    // in the setters above.
    if (auto object = GetTooltipObject(layer, name)) {
        object->menu->IgnoreNodeVisible();
    }
}

void LayerTooltip::LockToolTip(LayerBase* layer, const Util::String& name) {
    LockToolTip(layer, std::string(name.AsCharPtr()));
}

void LayerTooltip::LockToolTip(LayerBase* layer, const std::string& name) {
    if (auto object = GetTooltipObject(layer, name)) {
        object->menu->Lock();
    }
}

void LayerTooltip::UnlockToolTip(LayerBase* layer, const Util::String& name) {
    UnlockToolTip(layer, std::string(name.AsCharPtr()));
}

void LayerTooltip::UnlockToolTip(LayerBase* layer, const std::string& name) {
    if (auto object = GetTooltipObject(layer, name)) {
        object->menu->Unlock();
    }
}

void LayerTooltip::LockAllToolTips(LayerBase* layer) {
    if (layer == nullptr) {
        return;
    }
    auto found = m_Links.find(layer->GetLayoutLayerName());
    if (found == m_Links.end()) {
        return;
    }
    for (const auto& [name, object] : *found->second) {
        // Reaches the nodes linked at this moment. One that is linked later gets a new handler,
        // which this call has not locked.
        object->menu->Lock();
    }
}

// ---- Showing and hiding -----------------------------------------------------------------------------

void LayerTooltip::ShowTooltip(const Util::String& name, bool force) {
    ShowTooltip(std::string(name.AsCharPtr()), force);
}

void LayerTooltip::ShowTooltip(const std::string& name, bool force) {
    // Raised before any test, so even a request for the tooltip already on display cancels a
    // pending hide. If a delayed hide holds ticket 5, this makes the counter 6 and the hide does
    // nothing when its time comes.
    ++m_HideTicket;
    // Leaves a tooltip that is already up alone, so its animation does not start over; force is
    // the way to refresh its texts.
    if (name == m_ShownKey && !force) {
        return;
    }
    auto object = GetTooltipObjectOnCurrentLayer(name);
    if (object == nullptr || !isValidType(object->type)) {
        return;
    }
    m_ShownKey = name;
    const auto& labels = m_Labels[object->type];
    // Only cells with a stored text are written. The labels are shared by the nodes of a type, so
    // a cell left out keeps the text of the tooltip shown before; a node should set each cell its
    // type displays.
    for (const auto& [key, text] : object->texts) {
        auto label = labels.find(key);
        if (label == labels.end()) {
            engine::log("LayerTooltip: ShowTooltip: tooltip type %d has no label at '%s'", int(object->type),
                        key.c_str());
            return;
        }
        label->second->setString(text);
    }
    // Must follow the texts, because the background size is measured from the labels, and comes
    // before the layout is visible so that it does not jump.
    ResizeAndRelocateTooltip(object);
    SetTooltipVisible(object->type, true);
    if (LayerAnimation* layout = m_TooltipLayouts[object->type]) {
        layout->Play(object->showAnimationName, false);
    }
}

void LayerTooltip::HideTooltip(const Util::String& name, float delaySeconds) {
    HideTooltip(std::string(name.AsCharPtr()), delaySeconds);
}

void LayerTooltip::HideTooltip(const std::string& name, float delaySeconds) {
    // A new hide also makes older delayed ones void, so only the latest request counts.
    const int ticket = ++m_HideTicket;
    if (delaySeconds <= 0.0f) {
        HideTooltipObject(ticket, name);
        return;
    }
    // The name is captured by value, because the caller's string may be gone when the delay ends.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(delaySeconds),
        engine::CallFunc::create([this, ticket, name] { HideTooltipObject(ticket, name); })));
}

void LayerTooltip::HideTooltipObject(int ticket, const std::string& name) {
    if (ticket != m_HideTicket) {
        return;
    }
    // Looked up when the hide runs, so after a delay the name is sought on the layer attached by
    // then.
    auto object = GetTooltipObjectOnCurrentLayer(name);
    if (object == nullptr) {
        return;
    }
    // With false this hides the layouts of every type, so the tooltip on display goes away
    // whichever name was given.
    SetTooltipVisible(object->type, false);
    object->menu->UpdateState(ENUM_MENU_STATE_NORMAL);
    // Copied before the clear: ShowDefaultTooltip acts only while m_ShownKey is empty, yet needs
    // the old name to choose the animation.
    const std::string previous = m_ShownKey;
    m_ShownKey.clear();
    ShowDefaultTooltip(false, previous);
}

void LayerTooltip::HideAllTooltips() {
    if (m_AttachedLayer == nullptr) {
        return;
    }
    auto found = m_Links.find(m_AttachedLayer->GetLayoutLayerName());
    if (found == m_Links.end()) {
        return;
    }
    // The names are copied first, so that a change to the links during a hide cannot upset the
    // iteration.
    std::vector<std::string> names;
    for (const auto& [name, object] : *found->second) {
        names.push_back(name);
    }
    for (const std::string& name : names) {
        // Takes a fresh ticket on each pass, because a hide can end in showing the default
        // tooltip, which raises the counter again; a ticket taken before the loop would then be
        // refused.
        HideTooltipObject(++m_HideTicket, name);
    }
}

void LayerTooltip::SetTooltipVisible(ENUM_TOOLTIP_TYPE type, bool visible) {
    for (int i = 0; i < kTooltipTypeCount; ++i) {
        if (m_TooltipLayouts[i] != nullptr && m_TooltipLayouts[i]->GetRootNode() != nullptr) {
            // Sets the root of each type, so showing one hides the others, and with visible false
            // none is left on.
            m_TooltipLayouts[i]->GetRootNode()->setVisible(visible && i == int(type));
        }
    }
}

void LayerTooltip::ResizeAndRelocateTooltip(std::shared_ptr<TooltipObject> object) {
    if (object == nullptr || object->node == nullptr || !isValidType(object->type) ||
        m_TooltipLayouts[object->type] == nullptr) {
        return;
    }
    LayerAnimation* layout = m_TooltipLayouts[object->type];
    const engine::Rect box = object->node->getBoundingBox();
    // Custom placing: a point of the node's box plus the offset. A box at (100, 50) of 80 by 40
    // with anchor (0.5, 1) and offset (0, 10) gives x = 100 + 40 + 0 = 140 and y = 50 + 40 + 10 =
    // 100. The background keeps its size and the screen edges are not considered.
    if (object->customOffset != engine::Vec2(0.0f, 0.0f)) {
        layout->setPosition(
            engine::Vec2(box.origin.x + box.size.width * object->customAnchor.x + object->customOffset.x,
                         box.origin.y + box.size.height * object->customAnchor.y + object->customOffset.y));
        return;
    }
    float minX = 0.0f;
    float maxX = 0.0f;
    float minY = 0.0f;
    float maxY = 0.0f;
    // The first label sets the bounds and the others widen them. With no labels they stay 0 and
    // the background becomes 50 by 50.
    bool first = true;
    for (const auto& [key, label] : m_Labels[object->type]) {
        const engine::Rect labelBox = label->getBoundingBox();
        const float left = labelBox.origin.x;
        const float right = labelBox.origin.x + labelBox.size.width;
        const float bottom = labelBox.origin.y;
        const float top = labelBox.origin.y + labelBox.size.height;
        minX = first ? left : std::min(minX, left);
        maxX = first ? right : std::max(maxX, right);
        minY = first ? bottom : std::min(minY, bottom);
        maxY = first ? top : std::max(maxY, top);
        first = false;
    }
    // The farther side counts twice, so a background centred on the layout's origin covers both
    // sides. Labels from -80 to 120 give 50 + 2 * 120 = 290, not 50 + 200. The height works the
    // same way.
    const float width = kBackgroundPadding + 2.0f * std::max(std::fabs(minX), std::fabs(maxX));
    const float height = kBackgroundPadding + 2.0f * std::max(std::fabs(minY), std::fabs(maxY));
    if (engine::Node* background = m_Backgrounds[object->type]) {
        background->setContentSize(engine::Size(width, height));
    }

    engine::Node* parent = object->node->getParent();
    // A node's position is relative to its parent, while the screen limits below need world
    // coordinates. The node is taken to lie centred on its position, as half its height is added
    // and subtracted next.
    const engine::Vec2 centre = parent != nullptr ? parent->convertToWorldSpace(object->node->getPosition())
                                                  : object->node->getPosition();
    const float nodeTop = centre.y + box.size.height / 2.0f;
    const float nodeBottom = centre.y - box.size.height / 2.0f;
    const engine::Size design = engine::Director::getInstance()->getWinSize();
    // Above the node if there is room, else below. With a screen height of 720, a node 80 high and
    // a tooltip 100 high, a centre at 300 gives 340 + 40 + 100 + 20 = 500, which fits, so y = 340
    // + 20 + 50 = 410. A centre at 600 gives 800, too much, so y = 560 - 20 - 50 = 490.
    const float y = nodeTop + kTopRoom + height + kNodeGap <= design.height
                        ? nodeTop + kNodeGap + height / 2.0f
                        : nodeBottom - kNodeGap - height / 2.0f;
    float x = centre.x;
    // Pushes the tooltip back inside the screen. With a screen width of 1280 and a tooltip 290
    // wide, x = 1200 becomes 1280 - 145 - 20 = 1115, and x = 100 becomes 165. Only one side is
    // corrected, the right one first.
    if (x + width / 2.0f + kEdgeGap > design.width) {
        x = design.width - width / 2.0f - kEdgeGap;
    } else if (x - width / 2.0f - kEdgeGap < 0.0f) {
        x = width / 2.0f + kEdgeGap;
    }
    // World coordinates serve as a position inside this layer, which is right as long as the layer
    // itself sits unscaled at the world's origin.
    layout->setPosition(engine::Vec2(x, y));
}

// ---- Default tooltip --------------------------------------------------------------------------------

void LayerTooltip::SetDefaultTooltip(LayerBase* layer, const Util::String& name) {
    SetDefaultTooltip(layer, std::string(name.AsCharPtr()));
}

void LayerTooltip::SetDefaultTooltip(LayerBase* layer, const std::string& name) {
    if (layer == m_DefaultLayer && name == m_DefaultName) {
        return;
    }
    m_DefaultLayer = layer;
    m_DefaultName = name;
    // The default is kept even if its node is not linked yet, and nothing is shown here. It
    // appears at the next ShowDefaultTooltip, for instance after a hide, if the link exists by
    // then.
    if (GetTooltipObject(layer, name) == nullptr) {
        engine::log("LayerTooltip: SetDefaultTooltip: '%s' is not linked", name.c_str());
    }
}

void LayerTooltip::ShowDefaultTooltip(bool clearShown, const std::string& previousName) {
    if (clearShown) {
        m_ShownKey.clear();
    }
    // The default only fills a gap: it needs a name, no other tooltip on display and no lock.
    if (m_DefaultName.empty() || !m_ShownKey.empty() || m_IsDefaultLocked) {
        return;
    }
    auto object = GetTooltipObjectOnCurrentLayer(m_DefaultName);
    if (object == nullptr) {
        return;
    }
    ShowTooltip(m_DefaultName, false);
    // Coming back after another tooltip, or after none, fades in. If the default itself was just
    // hidden, its own animation is used.
    const bool fromElsewhere = previousName.empty() || previousName != m_DefaultName;
    // Played after ShowTooltip has started the record's own animation, so this call has the last
    // word.
    if (LayerAnimation* layout = m_TooltipLayouts[object->type]) {
        layout->Play(fromElsewhere ? std::string("fadein") : object->showAnimationName, false);
    }
}

void LayerTooltip::ResetDefaultTooltip() {
    if (auto object = GetTooltipObjectOnCurrentLayer(m_DefaultName)) {
        SetTooltipVisible(object->type, false);
        object->menu->UpdateState(ENUM_MENU_STATE_NORMAL);
        // Cleared along with the hiding; otherwise the next ShowTooltip for this name would take
        // it as still on display and return.
        m_ShownKey.clear();
    }
    m_DefaultLayer = nullptr;
    m_DefaultName.clear();
}

void LayerTooltip::LockDefaultTooltip() {
    // Saved because ResetDefaultTooltip forgets both; they are put back so that
    // UnlockDefaultTooltip still knows what to show.
    LayerBase* layer = m_DefaultLayer;
    const std::string name = m_DefaultName;
    ResetDefaultTooltip();
    m_DefaultLayer = layer;
    m_DefaultName = name;
    m_IsDefaultLocked = true;
}

void LayerTooltip::UnlockDefaultTooltip() {
    // The lock has to go first, as ShowDefaultTooltip returns while it is set. The true then
    // clears the shown name, so the default replaces whatever is on display.
    m_IsDefaultLocked = false;
    ShowDefaultTooltip(true, std::string());
}

// ---- Touches ----------------------------------------------------------------------------------------

void LayerTooltip::onEnter() {
    LayerBase::onEnter();
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Touches are passed on, so the linked nodes and other layers still get them while the
    // tooltips watch.
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return OnTouchBegan(t, e); };
    listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { OnTouchMoved(t, e); };
    listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { OnTouchEnded(t, e); };
    listener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) { OnTouchCancelled(t, e); };
    // Kept for onExit, which must remove the listener because its callbacks hold this layer's bare
    // pointer.
    m_TouchListener = listener;
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void LayerTooltip::onExit() {
    if (m_TouchListener != nullptr) {
        getEventDispatcher()->removeEventListener(m_TouchListener);
        m_TouchListener = nullptr;
    }
    LayerBase::onExit();
}

namespace {

// The handlers of the attached layer, held while they run: a handler's request may change the links.
std::vector<std::shared_ptr<UiMenuTooltip>>
handlersOf(const std::map<std::string, std::shared_ptr<LayerTooltip::NodeObjects>>& links, LayerBase* layer) {
    std::vector<std::shared_ptr<UiMenuTooltip>> handlers;
    if (layer == nullptr) {
        return handlers;
    }
    auto found = links.find(layer->GetLayoutLayerName());
    if (found == links.end()) {
        return handlers;
    }
    for (const auto& [name, object] : *found->second) {
        // Copies the shared pointer, so a handler outlives the removal of its link until the touch
        // has gone round.
        handlers.push_back(object->menu);
    }
    return handlers;
}

} // namespace

bool LayerTooltip::OnTouchBegan(engine::Touch* touch, engine::Event*) {
    if (m_AttachedLayer == nullptr) {
        return true;
    }
    // One finger is followed at a time, and -1 means none. If finger 0 is down, finger 1 is
    // ignored until finger 0 ends.
    if (m_TouchId == -1) {
        m_TouchId = touch->getId();
    } else if (touch->getId() != m_TouchId) {
        return true;
    }
    // Handlers get the point in this layer's own coordinates, the same in the three touch
    // functions.
    const engine::Vec2 location = convertToNodeSpace(touch->getLocation());
    for (const auto& handler : handlersOf(m_Links, m_AttachedLayer)) {
        handler->ProcTouchBegan(location, m_TouchId);
    }
    return true;
}

void LayerTooltip::OnTouchMoved(engine::Touch* touch, engine::Event*) {
    if (touch->getId() != m_TouchId) {
        return;
    }
    const engine::Vec2 location = convertToNodeSpace(touch->getLocation());
    for (const auto& handler : handlersOf(m_Links, m_AttachedLayer)) {
        handler->ProcTouchBegan(location, m_TouchId);
    }
}

void LayerTooltip::OnTouchEnded(engine::Touch* touch, engine::Event*) {
    if (touch->getId() != m_TouchId) {
        return;
    }
    const engine::Vec2 location = convertToNodeSpace(touch->getLocation());
    for (const auto& handler : handlersOf(m_Links, m_AttachedLayer)) {
        handler->ProcTouchEnded(location, m_TouchId);
    }
    // Released only after the handlers have been given the id; from here on the next finger can be
    // followed.
    m_TouchId = -1;
}

void LayerTooltip::OnTouchCancelled(engine::Touch* touch, engine::Event* event) {
    if (m_AttachedLayer != nullptr) {
        // A cancelled touch is closed like an ended one, so the handlers finish and the finger
        // slot becomes free.
        OnTouchEnded(touch, event);
    }
}
