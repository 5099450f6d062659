#include "idle_battle/framework/SceneTool.h"

#include "app/CEnv.h"
#include "app/GameStop.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/Label.h"
#include "engine/transitions/TransitionScene.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "idle_battle/framework/CCustomListView.h"
#include "idle_battle/framework/ImageResource.h"
#include "idle_battle/framework/RecordText.h"

#include <cstdlib>

namespace {

template <typename NodeType>
NodeType* place(NodeType* node, const engine::Vec2& position, const engine::Vec2& anchor, bool visible,
                const engine::Vec2& scale, float rotation) {
    if (node == nullptr) {
        return nullptr;
    }
    node->setPosition(position);
    node->setAnchorPoint(anchor);
    node->setScaleX(scale.x);
    node->setScaleY(scale.y);
    node->setVisible(visible);
    node->setRotation(rotation);
    return node;
}

// The full design area; the director's size is the one the window was set up with.
engine::Size designSize() {
    engine::Size size = CEnv::getInstance()->getDesignSize();
    if (size.width <= 0.0f || size.height <= 0.0f) {
        size = engine::Director::getInstance()->getWinSize();
    }
    return size;
}

} // namespace

namespace __SceneTool {

engine::Sprite* createSprite(const std::string& name, const engine::Vec2& position,
                             const engine::Vec2& anchor, bool visible, const engine::Vec2& scale,
                             float rotation) {
    return place(engine::Sprite::create(name), position, anchor, visible, scale, rotation);
}

engine::Sprite* createSpriteWithSpriteFrameName(const std::string& name, const engine::Vec2& position,
                                                const engine::Vec2& anchor, bool visible,
                                                const engine::Vec2& scale, float rotation) {
    return place(engine::Sprite::createWithSpriteFrameName(name), position, anchor, visible, scale, rotation);
}

engine::Scale9Sprite* createScale9Sprite(const std::string& name, const engine::Vec2& position,
                                         const engine::Vec2& anchor, bool visible, const engine::Vec2& scale,
                                         float rotation) {
    return place(engine::Scale9Sprite::create(name), position, anchor, visible, scale, rotation);
}

engine::Scale9Sprite* createScale9SpriteWithSpriteFrameName(const std::string& name,
                                                            const engine::Vec2& position,
                                                            const engine::Vec2& anchor, bool visible,
                                                            const engine::Vec2& scale, float rotation) {
    return place(engine::Scale9Sprite::createWithSpriteFrameName(name), position, anchor, visible, scale,
                 rotation);
}

engine::ui::ScrollView* createScrollView(const engine::Size& containerSize, const engine::Size& viewSize,
                                         const std::string& direction) {
    engine::ui::ScrollView::Direction kind;
    if (direction == "vertical") {
        kind = engine::ui::ScrollView::Direction::VERTICAL;
    } else if (direction == "horizontal") {
        kind = engine::ui::ScrollView::Direction::HORIZONTAL;
    } else if (direction == "both") {
        kind = engine::ui::ScrollView::Direction::BOTH;
    } else {
        GameStop::Stop("scroll view: unknown direction \"" + direction + "\"");
        return nullptr;
    }
    auto* view = engine::ui::ScrollView::create();
    view->setDirection(kind);
    view->setContentSize(viewSize);
    view->setInnerContainerSize(containerSize);
    engine::Layer* container = engine::Layer::create();
    container->setContentSize(containerSize);
    view->addChild(container);
    view->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    view->setPosition(engine::Vec2(0.0f, 0.0f));
    view->setBounceEnabled(false);
    view->setTouchEnabled(true);
    return view;
}

CCustomListView* createListView(const engine::Vec2& position, const engine::Size& size,
                                const std::string& direction, float itemsMargin) {
    engine::ui::ScrollView::Direction kind;
    if (direction == "vertical") {
        kind = engine::ui::ScrollView::Direction::VERTICAL;
    } else if (direction == "horizontal") {
        kind = engine::ui::ScrollView::Direction::HORIZONTAL;
    } else {
        GameStop::Stop("list view: unknown direction \"" + direction + "\"");
        return nullptr;
    }
    CCustomListView* view = CCustomListView::create();
    if (view == nullptr) {
        return nullptr;
    }
    view->setDirection(kind);
    view->setTouchEnabled(true);
    view->setBounceEnabled(true);
    view->setContentSize(size);
    view->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    view->setPosition(position);
    view->setScrollBarEnabled(false);
    view->setItemsMargin(itemsMargin);
    return view;
}

engine::ui::Layout* createLayout(engine::Sprite* sprite, const engine::Size& size) {
    auto* layout = engine::ui::Layout::create();
    layout->setContentSize(size);
    if (sprite != nullptr) {
        sprite->setPosition(engine::Vec2(size.width / 2.0f, size.height / 2.0f));
        layout->addChild(sprite);
    }
    return layout;
}

engine::LayerColor* createLayerColor(const ImageResource* record) {
    const std::string& text = record->detailInfo;
    if (text.empty()) {
        GameStop::Stop("colour layer \"" + record->name + "\" has no colour");
        return nullptr;
    }
    size_t open = text.find('(');
    size_t close = open == std::string::npos ? std::string::npos : text.find(')', open);
    if (close == std::string::npos) {
        GameStop::Stop("colour layer \"" + record->name + "\": no (r, g, b) group in \"" + text + "\"");
        return nullptr;
    }
    std::vector<std::string> parts = RecordText::splitAtCommas(text.substr(open + 1, close - open - 1));
    if (parts.size() < 3) {
        GameStop::Stop("colour layer \"" + record->name + "\": the group needs red, green and blue");
        return nullptr;
    }
    size_t opacity = text.find("opacity:");
    if (opacity == std::string::npos) {
        GameStop::Stop("colour layer \"" + record->name + "\": no \"opacity:\" in \"" + text + "\"");
        return nullptr;
    }
    int percent = std::atoi(text.c_str() + opacity + 8);
    engine::Color4B color(static_cast<uint8_t>(std::atoi(parts[0].c_str())),
                          static_cast<uint8_t>(std::atoi(parts[1].c_str())),
                          static_cast<uint8_t>(std::atoi(parts[2].c_str())),
                          static_cast<uint8_t>(static_cast<float>(percent) * 2.55f));
    engine::Size size = designSize();
    engine::LayerColor* layer = engine::LayerColor::create(color, size.width, size.height);
    layer->setVisible(!record->hidden);
    return layer;
}

engine::Label* createLabel(const ImageResource* record, const std::string& text) {
    engine::Label* label = engine::Label::createWithTTF(
        text, record->fontFile, static_cast<float>(record->fontSize), engine::Size::ZERO,
        static_cast<engine::TextHAlignment>(record->hAlignment),
        static_cast<engine::TextVAlignment>(record->vAlignment));
    if (label == nullptr) {
        GameStop::Stop("label \"" + record->name + "\": cannot read the font \"" + record->fontFile + "\"");
        return nullptr;
    }
    label->setTextColor(record->textColor);
    label->setVisible(!record->hidden);
    label->setAnchorPoint(record->anchor);
    label->setPosition(record->position);
    return label;
}

engine::Sprite* cloneSprite(engine::Sprite* sprite) {
    if (sprite == nullptr) {
        return nullptr;
    }
    engine::Sprite* copy = engine::Sprite::createWithSpriteFrame(sprite->getSpriteFrame());
    if (copy != nullptr) {
        cloneSpriteProperties(sprite, copy);
    }
    return copy;
}

void cloneSpriteProperties(engine::Node* from, engine::Node* to) {
    if (from == nullptr || to == nullptr) {
        return;
    }
    to->setPosition(from->getPosition());
    to->setAnchorPoint(from->getAnchorPoint());
    to->setScaleX(from->getScaleX());
    to->setScaleY(from->getScaleY());
    to->setVisible(from->isVisible());
    to->setRotation(from->getRotation());
    to->setLocalZOrder(from->getLocalZOrder());
}

void calculateSpritePositionsFromCenter(const engine::Vec2& center, const engine::Vec2& count,
                                        const engine::Size& cellSize, const engine::Vec2& anchor,
                                        const engine::Size& spacing, GridPositions& out) {
    float rows = count.x;
    float columns = count.y;
    engine::Vec2 base(
        center.x - cellSize.width * (columns / 2.0f - anchor.x) - (columns - 1.0f) * spacing.width / 2.0f,
        center.y + cellSize.height * (rows / 2.0f - anchor.y) + (rows - 1.0f) * spacing.height / 2.0f);
    calculateSpritePositionsFromBasePos(base, count, cellSize, anchor, spacing, out);
}

void calculateSpritePositionsFromBasePos(const engine::Vec2& base, const engine::Vec2& count,
                                         const engine::Size& cellSize, const engine::Vec2&,
                                         const engine::Size& spacing, GridPositions& out) {
    for (int row = 0; static_cast<float>(row) < count.x; ++row) {
        for (int column = 0; static_cast<float>(column) < count.y; ++column) {
            engine::Vec2 key(static_cast<float>(row), static_cast<float>(column));
            engine::Vec2 value(base.x + static_cast<float>(column) * (cellSize.width + spacing.width),
                               base.y - static_cast<float>(row) * (cellSize.height + spacing.height));
            out.emplace(key, value);
        }
    }
}

engine::Scene* createTransition(int number, float seconds, engine::Scene* scene) {
    if (number < 0 || number >= engine::TRANSITION_KIND_COUNT) {
        return nullptr;
    }
    return engine::TransitionScene::create(static_cast<engine::TransitionKind>(number), seconds, scene);
}

} // namespace __SceneTool
