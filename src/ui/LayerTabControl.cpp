/*
 * Runs a tabbed screen whose parts are found in the layout by numbered names. SetupLayoutScene
 * collects backgrounds, buttons and page holders into maps keyed by tab index, and SetupTabs fills
 * in absent holders and joins the buttons into a radio group. A click or OpenTabPage then goes
 * through SelectIndex to OnTabButtonTouched, which swaps what is visible, makes the page on first
 * use and enters it. The order matters, since the swap relies on the previous index that
 * SelectIndex has just stored.
 */
#include "ui/LayerTabControl.h"

#include "engine/base/Log.h"
#include "engine/widgets/ImageView.h"
#include "framework/util/StringUtil.h"

#include <cstdlib>

namespace {

std::string memberName(int index) {
    return formatA("%s%d", LayerTabControl::kTabButtonPrefix, index);
}

// The first number in a callback name such as "__tap__2".
int tabIndexOf(const std::string& name) {
    const size_t digit = name.find_first_of("0123456789");
    // Undoes memberName: atoi reads on to the first non-digit, so "__tap__12" gives 12. A name
    // without digits gives -1.
    return digit == std::string::npos ? -1 : std::atoi(name.c_str() + digit);
}

// An index without an entry is ignored, which lets callers pass the starting previous index of -1
// untested.
void setVisibleIfAny(std::map<int, engine::Node*>& nodes, int index, bool visible) {
    const auto found = nodes.find(index);
    if (found != nodes.end() && found->second != nullptr) {
        found->second->setVisible(visible);
    }
}

} // namespace

LayerTabControl::~LayerTabControl() = default;

std::string LayerTabControl::CreateTabPageName(int index) {
    return formatA("__tab_page__%d", index);
}

void LayerTabControl::SetupLayoutScene() {
    engine::Node* control = getChildByName("tab_control");
    engine::Node* buttons = control != nullptr ? control->getChildByName("buttons") : nullptr;
    if (control == nullptr || buttons == nullptr) {
        return;
    }
    // The children of "buttons" set the number of tabs. With three of them, indexes 0 to 2 are
    // looked up, and a "bg3" or "tab3" is never read.
    const int count = static_cast<int>(buttons->getChildrenCount());
    engine::Node* pages = nullptr;
    for (engine::Node* child : control->getChildren()) {
        const std::string& name = child->getName();
        std::map<int, engine::Node*>* table = name == "bgs"       ? &m_Backgrounds
                                              : name == "buttons" ? &m_TabButtons
                                              : name == "tabs"    ? &m_PageHolders
                                                                  : nullptr;
        const char* format = name == "bgs" ? "bg%d" : name == "buttons" ? "button%d" : "tab%d";
        if (table == nullptr) {
            continue;
        }
        if (table == &m_PageHolders) {
            pages = child;
        }
        for (int i = 0; i < count; ++i) {
            if (engine::Node* node = child->getChildByName(formatA(format, i))) {
                (*table)[i] = node;
            }
        }
    }
    // Called after the loop because it may add holders, and without a "tabs" node these go into
    // control itself, whose children the loop walks.
    SetupTabs(count, pages != nullptr ? pages : control);
}

void LayerTabControl::SetupTabs(int count, engine::Node* pages) {
    bool placeNoted = false;
    engine::Vec2 place;
    for (int i = 0; i < count; ++i) {
        m_PageMade[i] = false;
        const auto holder = m_PageHolders.find(i);
        if (holder != m_PageHolders.end()) {
            holder->second->removeChildByName("dummy");
            if (!placeNoted) {
                place = holder->second->getPosition();
                placeNoted = true;
            }
        } else {
            // A tab without a holder in the layout gets an empty one where the first holder sits.
            engine::Node* made = engine::Node::create();
            made->setPosition(place);
            pages->addChild(made);
            // Recorded like a holder from the layout, so opening a page needs no special case for
            // this tab.
            m_PageHolders[i] = made;
        }
        const auto button = m_TabButtons.find(i);
        if (button != m_TabButtons.end()) {
            AddRadioButton(kTabGroupName, memberName(i),
                           dynamic_cast<engine::ui::ImageView*>(button->second));
        }
    }
}

void LayerTabControl::SelectIndex(int index) {
    // Selecting the current tab again must not overwrite the previous one: going from 0 to 2
    // stores 0, and a second 2 leaves it at 0 instead of making previous and current the same.
    if (index != m_CurrentTabIndex) {
        m_PreviousTabIndex = m_CurrentTabIndex;
    }
    m_CurrentTabIndex = index;
}

void LayerTabControl::OpenTabPage(int index, ArgumentMap* data) {
    if (!CheckTabButtonTouchable(index)) {
        return;
    }
    // No button was pressed on this path, so the radio group has to be told which member is down.
    SetRadioButtonTouched(kTabGroupName, memberName(index));
    SelectIndex(index);
    OnTabButtonTouched(index, data);
    OnTabPageOpened(index);
}

void LayerTabControl::OnTabButtonTouched(int index, ArgumentMap* data) {
    if (!m_Backgrounds.empty()) {
        if (m_Backgrounds.count(index) != 0) {
            // Hiding comes before showing, here and in the fallback below. Going from tab 0 to a
            // tab without its own background hides background 0 and shows it again; the other way
            // round it would end up hidden.
            setVisibleIfAny(m_Backgrounds, m_PreviousTabIndex, false);
            setVisibleIfAny(m_Backgrounds, index, true);
        } else if (m_Backgrounds.count(0) != 0) {
            setVisibleIfAny(m_Backgrounds, m_PreviousTabIndex, false);
            setVisibleIfAny(m_Backgrounds, 0, true);
        }
    }
    const auto holder = m_PageHolders.find(index);
    if (holder != m_PageHolders.end()) {
        setVisibleIfAny(m_PageHolders, m_PreviousTabIndex, false);
        holder->second->setVisible(true);
        if (!m_PageMade[index]) {
            if (LayerBase* page = CreateTabPage(index, holder->second)) {
                // GetTabPageLayer finds a page by this name among the holder's children, so
                // CreateTabPage has to add the page to the holder and not just return it.
                page->setName(CreateTabPageName(index));
            }
            // Set even when CreateTabPage returned null, so a tab gets one attempt and later
            // touches do not try again.
            m_PageMade[index] = true;
        }
    }
    if (LayerBase* page = GetTabPageLayer(index)) {
        if (data != nullptr) {
            // The data is set ahead of OnEnter so that the page can use it on entering. A button
            // click brings no data, and the page then keeps what it had.
            page->SetData(data);
        }
        page->OnEnter();
    }
}

LayerBase* LayerTabControl::GetTabPageLayer(int index) {
    const auto holder = m_PageHolders.find(index);
    if (holder == m_PageHolders.end() || holder->second == nullptr) {
        return nullptr;
    }
    return dynamic_cast<LayerBase*>(holder->second->getChildByName(CreateTabPageName(index)));
}

void LayerTabControl::SetLastSelectedTabIndex(int index) {
    // Moves the indexes only. Called before OnEnter, it chooses the tab that OnEnter opens.
    SelectIndex(index);
}

void LayerTabControl::SetTabButtonText(int index, const std::string& text) {
    if (m_TabButtons.count(index) == 0) {
        engine::log("error: LayerTabControl::SetTabButtonText: no tab button %d", index);
        return;
    }
    SetRadioButtonText(memberName(index), text);
}

engine::Node* LayerTabControl::GetTabButtonNode(int index) {
    const auto found = m_TabButtons.find(index);
    if (found == m_TabButtons.end()) {
        engine::log("error: LayerTabControl::GetTabButtonNode: no tab button %d", index);
        return nullptr;
    }
    return found->second;
}

bool LayerTabControl::OnBtnClick(engine::Ref* sender, const std::string& callbackName,
                                 const engine::Value& value) {
    if (LayerBase::OnBtnClick(sender, callbackName, value)) {
        return true;
    }
    if (callbackName.find(kTabButtonPrefix) == std::string::npos) {
        return false;
    }
    const int index = tabIndexOf(callbackName);
    if (!CheckTabButtonTouchable(index)) {
        return false;
    }
    // Touching the open tab again skips OnHide, but its page still gets another OnEnter below.
    if (index != m_CurrentTabIndex) {
        if (LayerBase* current = GetTabPageLayer(m_CurrentTabIndex)) {
            current->OnHide();
        }
    }
    SelectIndex(index);
    OnTabButtonTouched(index, nullptr);
    OnTabPageOpened(index);
    // False is returned after a tab change as well, so the result does not tell whether a page was
    // opened.
    return false;
}

void LayerTabControl::OnEnter() {
    ResetRadioGroup(kTabGroupName, "");
    SetRadioButtonTouched(kTabGroupName, memberName(m_CurrentTabIndex));
    // Opens the current tab by way of a click: index 2 becomes "__tap__2", which is read back as
    // 2. As it equals the current index, no page gets OnHide.
    OnBtnClick(nullptr, memberName(m_CurrentTabIndex), engine::Value());
}

void LayerTabControl::OnResume() {
    if (LayerBase* page = GetTabPageLayer(m_CurrentTabIndex)) {
        page->OnResume();
    }
}

void LayerTabControl::OnHide() {
    // Goes to the pages made so far, not just the one in view; OnResume and HandleMessage reach
    // the current page alone.
    for (const auto& [index, made] : m_PageMade) {
        if (LayerBase* page = made ? GetTabPageLayer(index) : nullptr) {
            page->OnHide();
        }
    }
}

bool LayerTabControl::HandleMessage(std::shared_ptr<Messaging::Message> message) {
    LayerBase* page = GetTabPageLayer(m_CurrentTabIndex);
    return page != nullptr && page->HandleMessage(std::move(message));
}
