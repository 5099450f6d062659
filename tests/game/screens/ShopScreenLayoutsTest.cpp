/*
 * Checks the shop, offer, achievement and tutorial layouts against the names their code looks up,
 * then opens the real shop popup on the game's tables and reads its rows back. The layout test
 * walks a table with find() and plays the clips. The shop test loads the tables, starts the game
 * status, registers the popup with a bare host scene and shows it, in that order, before it reads
 * a label. The fixture's log sink sorts lines into layout faults, which the first test reads, and
 * assertions, which the second reads. A separate test pins the size of the picture behind the
 * tutorial's round hole.
 */
#include "../ui/UiTestSupport.h"

#include "app/CEnv.h"
#include "app/SceneBase.h"
#include "data/DataShop.h"
#include "data/DataShopList.h"
#include "data/ResourceManager.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CsbLoader.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "screens/LayerShopPopup.h"
#include "ui/UiUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The shop, offer, achievement and tutorial layouts with every node their code looks up and the clips it
// plays.
struct PopupLayout {
    const char* file;
    std::vector<std::string> nodes;
    std::vector<std::string> clips;
};

const PopupLayout kLayouts[] = {
    {"out_game/shop_popup.csb",
     {"listview", "listview/top_holder", "listview/row", "listview/bottom_holder", "csb_close_button",
      "csb_close_button/btn_close"},
     {"show", "close"}},
    {"out_game/shop_list_item.csb",
     {"back", "back/text_title", "back/text_desc", "back/csb_goods_icon/img_item_icon",
      "back/csb_goods_icon/touch_box", "back/csb_goods_icon/text_count", "back/img_cost_icon",
      "back/layout_buy_button"},
     {}},
    {"common/ui_component/long_button_buy.csb", {"btn_play", "text"}, {"play"}},
    {"out_game/not_enough_ticket_popup.csb",
     {"node_ad_buy/csb_buy_btn/btn_play", "node_ad_buy/csb_buy_btn/text",
      "node_ad_buy/csb_buy_btn/img_cost_icon", "node_ad_buy/text_ad_buy_info", "csb_item_icon/img_item_icon",
      "node_shop_buy/csb_buy_btn/btn_play", "node_shop_buy/csb_buy_btn/img_cost_icon",
      "csb_btn_shop/img_icon", "csb_close_button/btn_close"},
     {"show", "close"}},
    {"out_game/cost_button.csb", {"btn_play", "text", "img_cost_icon"}, {"play"}},
    {"out_game/chapter_unlock_popup.csb",
     {"node_free_buy/csb_unlock_chapter_btn/btn_play", "node_free_buy/csb_unlock_chapter_btn/text",
      "bmtext_chapter_no", "csb_item_icon/img_item_icon", "csb_close_button/btn_close"},
     {"show", "close"}},
    {"out_game/achievement_popup.csb",
     {"listview", "listview/top_holder", "listview/row", "listview/bottom_holder",
      "csb_close_button/btn_close"},
     {"show", "close"}},
    {"out_game/achievement_list_item.csb",
     {"back", "back/text_title", "back/text_score", "back/text_desc", "back/text_progress",
      "back/progress_bar", "back/csb_reward_icon/img_item_icon", "back/layout_complete_button"},
     {}},
    {"common/ui_component/long_button.csb", {"btn_play", "text"}, {"play"}},
    {"tutorial/tuto_video_player.csb",
     {"btn_play", "btn_pause", "btn_replay", "btn_close", "black", "black/img_thumbnail", "text_title",
      "text_smi", "progress_time"},
     {"show", "close"}},
    {"tutorial/input_waiting.csb",
     {"node_ui", "node_ui/btn_rect", "node_ui/btn_circle", "back_0", "back_1", "back_2", "back_3",
      "csb_text_guide_msg", "area_rect", "img_desc", "ani_node/dummy", "area_text", "area_dot",
      "dot_effect_loop", "next_icon_loop"},
     {}},
    {"tutorial/text_guide_msg.csb", {"msg"}, {"textarea_open", "loop"}},
    {"tutorial/input_touch_effect.csb", {}, {"loop", "touch"}},
};

// Layout faults that do not stop the loader (a missing picture, an unknown clip) and assertions are
// written down.
class ScreenShopLayouts : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::setLogSink([this](std::string_view line) {
            if (line.find("layout error") != std::string_view::npos ||
                line.find("no clip") != std::string_view::npos ||
                line.find("not found") != std::string_view::npos) {
                faults.emplace_back(line);
            }
            // Tested apart from the faults, since one line may be both. The list is inherited from
            // the base fixture.
            if (line.find("assertion failed") != std::string_view::npos) {
                assertions.emplace_back(line);
            }
        });
    }
    std::vector<std::string> faults;
};

// A path "a/b" finds b somewhere below a, as the screens look their nodes up.
engine::Node* find(engine::Node* root, const std::string& path) {
    engine::Node* node = root;
    size_t start = 0;
    // No bound on start is needed: a slash is at most the last character, so start is at most
    // path.size(), which substr accepts and answers with an empty name.
    while (node != nullptr) {
        const size_t slash = path.find('/', start);
        // For "back/csb_goods_icon/touch_box" the passes take "back", "csb_goods_icon" and
        // "touch_box"; on the last, slash is npos, which as a length means the rest of the path.
        node = node->getChildByName(path.substr(start, slash == std::string::npos ? slash : slash - start));
        if (slash == std::string::npos) {
            break;
        }
        start = slash + 1;
    }
    return node;
}

TEST_F(ScreenShopLayouts, EachLayoutHasTheNodesItsScreenFindsAndClipsThatEnd) {
    for (const PopupLayout& layout : kLayouts) {
        engine::Node* root = engine::CsbLoader::createNode(layout.file);
        ASSERT_NE(root, nullptr) << engine::CsbLoader::getLastError();
        scene->addChild(root);
        for (const std::string& path : layout.nodes) {
            EXPECT_NE(find(root, path), nullptr) << layout.file << ": " << path;
        }
        // Layouts without clips, such as out_game/shop_list_item.csb, have only their nodes
        // checked and need no timeline.
        if (!layout.clips.empty()) {
            engine::ActionTimeline* timeline = engine::CsbLoader::createTimeline(layout.file);
            ASSERT_NE(timeline, nullptr) << layout.file;
            root->runAction(timeline);
            for (const std::string& clip : layout.clips) {
                int ended = 0;
                // The callback refers to this round's counter, so the clip must not be played
                // again once the round is over.
                timeline->setAnimationEndCallFunc(clip, [&ended] { ++ended; });
                timeline->play(clip, false);
                frames(240);
                EXPECT_EQ(ended, 1) << layout.file << ": " << clip;
            }
        }
        root->removeFromParent();
    }
    EXPECT_TRUE(faults.empty()) << (faults.empty() ? std::string() : faults.front());
}

// The hole of the tutorial cover is drawn at radius / 100, so the picture must be 200 points square.
TEST_F(ScreenShopLayouts, TheTutorialCirclePictureIsTwoHundredPointsSquare) {
    // With a radius of 50 the scale is 0.5, and 200 points become 100 across, which is twice the
    // radius. A picture of another size would make a hole that does not match the radius asked
    // for.
    engine::Sprite* circle = engine::Sprite::create(UiUtil::getTutorialStencilCircle());
    ASSERT_NE(circle, nullptr);
    EXPECT_FLOAT_EQ(circle->getContentSize().width, 200.0f);
    EXPECT_FLOAT_EQ(circle->getContentSize().height, 200.0f);
}

// A scene that only keeps the popup registry and stack, as every scene does.
class PopupHost : public SceneBase {
public:
    // The host is handed out autoreleased, so a caller that needs it across frames has to retain
    // it.
    static PopupHost* create() {
        auto* host = new PopupHost();
        host->init();
        host->autorelease();
        return host;
    }
    void InitBaseLayer() override {}
};

// Gives "(none)" for a missing parent or label, so a failed lookup shows up as a text mismatch and
// the remaining rows are still compared.
std::string textOf(engine::Node* parent, const std::string& name) {
    auto* label = parent != nullptr ? parent->getChildByName<engine::ui::Text>(name) : nullptr;
    return label != nullptr ? label->getString() : "(none)";
}

// The shop opened on the shipped tables and layouts fills one row per shop row, coins first.
TEST_F(ScreenShopLayouts, TheShopListsItsRowsWithTitlesAndPrices) {
    // The titles compared below come from these tables, so they are loaded before the popup is
    // created.
    CSingletonBase<ResourceManager>::getInstance()->LoadScriptData(false);
    ASSERT_TRUE(CEnv::getInstance()->initGameStatus());
    PopupHost* host = PopupHost::create();
    // The host is never made the running scene here, so the test holds a reference of its own
    // through the frames below and gives it back at the end.
    host->retain();
    LayerBase::SetScene(host);
    LayerShopPopup* shop = LayerShopPopup::create();
    ASSERT_NE(shop, nullptr);
    scene->addChild(shop);
    // ShowPopup() is called with this same name, so the two strings must stay equal.
    host->AddPopup("LayerShopPopup", shop);
    shop->SetData(nullptr);
    host->ShowPopup("LayerShopPopup", LAYER_ZORDER_PRIORITY_NORMAL);
    frames(20);

    auto* list = shop->getChildByName<engine::ui::ListView>("listview");
    ASSERT_NE(list, nullptr);
    const std::vector<engine::ui::Widget*> items = list->getItems();
    ASSERT_EQ(items.size(), 5u); // the two holders around the three rows
    EXPECT_EQ(items.front()->getName(), "top_holder");
    EXPECT_EQ(items.back()->getName(), "bottom_holder");
    DataShopList* table = ResourceManager::getInstance()->m_DataShopList.get();
    // The key is the row's key in the shop table, not its place on screen: key 2 comes first.
    // Prices are written out and must follow the shipped tables, while titles are read from the
    // table, so a new title needs no change here.
    const struct {
        int key;
        const char* price;
    } expected[] = {{2, "Free"}, {0, "150"}, {1, "40"}};
    for (size_t i = 0; i < 3; ++i) {
        // The top holder is item 0, so row i is item i + 1: i = 0 reads items[1] and i = 2 reads
        // items[3], which leaves items[4] to the bottom holder.
        engine::Node* row = items[i + 1];
        EXPECT_TRUE(row->isVisible()) << i;
        EXPECT_EQ(textOf(row, "text_title"), table->getShopData(2, expected[i].key)->title_g.AsStdString())
            << i;
        EXPECT_EQ(textOf(row->getChildByName("layout_buy_button"), "text"), expected[i].price) << i;
    }
    EXPECT_EQ(textOf(shop, "UI_SHOP_TITLE"), ResourceManager::GetUiString("UI_SHOP_TITLE"));
    EXPECT_TRUE(assertions.empty()) << assertions.front();
    EXPECT_TRUE(stops.empty()) << stops.front();

    // The scene is cleaned while the host still exists, then the test's reference goes, and last
    // LayerBase lets go of the scene so that no later test meets this host.
    host->CleanScene();
    host->release();
    LayerBase::UnsetScene();
}

} // namespace
