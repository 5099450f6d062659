/*
 * Builds an item's content on the first LoadResource and fills it with data on that call and on
 * the first one after each Clear. Two flags keep these steps apart, so further calls in between
 * change nothing.
 */
#include "ui/UiListviewItemBase.h"

#include "engine/scene/Node.h"
#include "engine/widgets/Widget.h"
#include "ui/UiUtil.h"

#include <utility>

UiListviewItemBase::UiListviewItemBase(engine::Node* container, int number)
    : m_Container(container), m_Number(number) {}

UiListviewItemBase::~UiListviewItemBase() = default;

void UiListviewItemBase::AddButtonClickCallback(const std::string& name, ClickCallback callback) {
    m_ClickCallbacks[name] = std::move(callback);
}

void UiListviewItemBase::LoadResource(engine::ui::Widget* itemTemplate) {
    if (!m_IsResourceInited) {
        if (m_Container != nullptr && itemTemplate != nullptr) {
            m_Container->addChild(itemTemplate->clone());
        }
        // The clone is already in the container here, so InitResource can look up its widgets. The
        // buttons are bound afterwards, which lets InitResource still add click callbacks.
        InitResource();
        BindButtons();
        if (m_Container != nullptr) {
            UiUtil::autoInstallConstLabel(m_Container);
        }
        m_IsResourceInited = true;
    }
    if (!m_IsResourceLoaded) {
        UpdateResource();
        m_IsResourceLoaded = true;
    }
}

void UiListviewItemBase::BindButtons() {
    if (m_Container == nullptr) {
        return;
    }
    // The buttons may sit anywhere inside the item: the template's clone is the container's child, so
    // the search goes down the whole item, the container's own children first.
    for (const auto& [name, callback] : m_ClickCallbacks) {
        if (auto* button = m_Container->getChildByName<engine::ui::Widget>(name)) {
            button->addClickEventListener(callback);
        }
    }
}

void UiListviewItemBase::UpdateResourceManually() {
    // An item not loaded yet is left alone, as its next LoadResource fills it anyway.
    if (m_IsResourceLoaded) {
        UpdateResource();
    }
}
