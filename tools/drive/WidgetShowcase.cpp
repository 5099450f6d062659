/*
 * Builds a popup with two tabs, a scrolling list and a drop-down, from nodes already in its
 * layout. The constructor names the layout, SetupLayoutScene fills in the close button and the
 * titles, and CreateTabPage makes a tab's page through makePage. Each page looks for its own node
 * below the holder and stays empty when it isn't there.
 */
#include "drive/WidgetShowcase.h"

#include "engine/widgets/Layout.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "framework/util/StringUtil.h"
#include "ui/UiCloseButton.h"
#include "ui/UiComboBox.h"
#include "ui/UiListView.h"
#include "ui/UiListviewAnimation.h"
#include "ui/UiListviewItemBase.h"

#include <vector>

namespace drive {

namespace {

constexpr int kRowCount = 6;
constexpr const char* kTabTitles[] = {"List", "Drop-down"};

// One row of the list: the row template's copy with its number written in.
class ShowcaseRow : public UiListviewItemBase {
public:
    using UiListviewItemBase::UiListviewItemBase;

protected:
    void InitResource() override {
        m_Label = m_Container != nullptr ? m_Container->getChildByName<engine::ui::Text>("text") : nullptr;
    }
    void UpdateResource() override {
        if (m_Label != nullptr) {
            // One is added for display: m_Number 0 shows as "Row 1".
            m_Label->setString(formatA("Row %d", m_Number + 1));
        }
    }

private:
    engine::ui::Text* m_Label = nullptr;
};

// A page that is a plain layer over nodes its holder already has in the layout.
template <class T> T* makePage(engine::Node* holder) {
    auto* page = new T();
    // The qualified call runs engine::Layer's init itself and skips any override in the classes
    // between. Build gets the holder because the nodes it needs are the page's siblings, not its
    // children.
    page->engine::Layer::init();
    page->autorelease();
    holder->addChild(page);
    page->Build(holder);
    return page;
}

// The list page: the layout's list copied into a scrolling list of rows that enter each time it opens.
class ListPage : public LayerBase {
public:
    void Build(engine::Node* holder) {
        auto* model = holder->getChildByName<engine::ui::ListView>("list_rows");
        if (model == nullptr) {
            return;
        }
        m_List = UiListView::create(model);
        // Item 0 of the layout's list is the template for each row; without it the loop makes no
        // rows and the list stays empty.
        engine::ui::Widget* rowTemplate = model->getItem(0);
        for (int i = 0; rowTemplate != nullptr && i < kRowCount; ++i) {
            engine::ui::Layout* container = engine::ui::Layout::create();
            container->setContentSize(rowTemplate->getContentSize());
            // The page keeps the row objects in m_Rows; the list is given only their containers.
            m_Rows.push_back(std::make_unique<ShowcaseRow>(container, i));
            m_Rows.back()->LoadResource(rowTemplate);
            // The copy sits at its place inside the row, as the template sat inside the list.
            if (!container->getChildren().empty()) {
                container->getChildren().front()->setPosition(engine::Vec2(0, 0));
            }
            m_List->pushBackCustomItem(container);
        }
        // The model stays in the layout, so it is hidden to keep it from showing along with
        // m_List.
        model->setVisible(false);
        addChild(m_List);
    }
    void OnEnter() override {
        if (m_List != nullptr) {
            // Layout is forced first so that the rows have their places before the fade-in starts.
            m_List->forceDoLayout();
            m_Animation.Play(this, m_List, ENUM_LISTVIEW_ITEM_ACTION_FADE_IN, 0.0f, 0.1f, 0.2f, nullptr);
        }
    }

private:
    UiListView* m_List = nullptr;
    std::vector<std::unique_ptr<ShowcaseRow>> m_Rows;
    UiListviewAnimation m_Animation;
};

// The drop-down page: the layout's combo node made a drop-down of a few choices.
class ComboPage : public LayerBase {
public:
    ~ComboPage() override {
        if (m_Combo != nullptr) {
            m_Combo->release();
        }
    }
    void Build(engine::Node* holder) {
        auto* widget = holder->getChildByName<engine::ui::Widget>(WidgetShowcase::kComboName);
        if (widget == nullptr) {
            return;
        }
        m_Combo = UiComboBox::create(widget);
        // Pairs with the release in the destructor, so the pointer stays valid until then. Build
        // must run only once per page, as a second run would overwrite m_Combo without releasing
        // it.
        m_Combo->retain();
        m_Combo->Init([](int) {}, {"Easy", "Normal", "Hard"}, engine::Size(0, 28));
    }

private:
    UiComboBox* m_Combo = nullptr;
};

} // namespace

std::string WidgetShowcase::TabButtonName(int index) {
    return formatA("button%d", index);
}

WidgetShowcase* WidgetShowcase::create() {
    return createAndInit<WidgetShowcase>();
}

WidgetShowcase::WidgetShowcase() {
    m_CsbPath = "drive/widget_showcase.csb";
    m_HasTimeline = true;
}

WidgetShowcase::~WidgetShowcase() = default;

void WidgetShowcase::SetupLayoutScene() {
    LayerTabControl::SetupLayoutScene();
    engine::Node* root = GetRootNode();
    if (engine::Node* closeNode = root->getChildByName("csb_btn_close")) {
        m_CloseButton = UiCloseButton::create(closeNode);
        m_CloseButton->setClickCallback(
            this, [this](engine::Ref* sender) { OnBtnClick(sender, "close", engine::Value()); });
    }
    if (auto* title = root->getChildByName<engine::ui::Text>("text_title")) {
        title->setString("Widgets");
    }
    // The bound matches the two entries of kTabTitles. A further tab needs a title, a higher bound
    // here and its own case in CreateTabPage, where an index other than 0 gives the drop-down
    // page.
    for (int i = 0; i < 2; ++i) {
        SetTabButtonText(i, kTabTitles[i]);
    }
}

bool WidgetShowcase::OnBtnClick(engine::Ref* sender, const std::string& callbackName,
                                const engine::Value& value) {
    if (callbackName == "close") {
        LayerBase::HidePopup(this, true);
        return true;
    }
    return LayerTabControl::OnBtnClick(sender, callbackName, value);
}

LayerBase* WidgetShowcase::CreateTabPage(int index, engine::Node*& holder) {
    if (index == 0) {
        return makePage<ListPage>(holder);
    }
    return makePage<ComboPage>(holder);
}

} // namespace drive
