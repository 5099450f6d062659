/*
 * Builds an engine node tree from a layout description, depth first. For an ordinary element,
 * control runs from creating the node with its type's own attributes, through the attributes
 * shared by the types, to its children, which are built in the same way. An embedded layout
 * re-enters the whole process with another document, and the embedding element's attributes are
 * then laid over the finished root. The stack of files being built is the state that these steps
 * share, and it is what stops a file from containing itself. Attribute values are read without
 * checks here, so a description must have passed the parser first.
 */
#include "engine/layout/NodeBuilder.h"

#include "engine/base/Log.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutValues.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextAtlas.h"
#include "engine/widgets/TextField.h"

#include <algorithm>

namespace engine::layout {

namespace {

// Tags given to embedded layouts that the file leaves without one, so that their timelines can always
// be found by tag; far above the small numbers that files and code use.
int nextEmbedTag() {
    // One counter serves every builder in the process: the first untagged embed gets 1073741824,
    // the next 1073741825.
    static int tag = 0x40000000;
    return tag++;
}

// Typed reads of attributes that the parser has already checked.
class Attributes {
public:
    // Holds a reference, so the description must outlive this reader.
    explicit Attributes(const NodeDesc& desc) : desc_(desc) {}

    // Separates an attribute left out from one written with its default value, which matters where
    // a property may already have been set.
    bool has(std::string_view name) const { return desc_.find(name) != nullptr; }
    std::string text(std::string_view name, const std::string& fallback = {}) const {
        return desc_.text(name, fallback);
    }
    float number(std::string_view name, float fallback) const {
        const auto* value = desc_.find(name);
        // The reader's result is dereferenced unchecked: a text that is no number must have been
        // refused by the parser. The fallback covers an absent attribute, not a malformed one. The
        // other typed reads follow the same rule.
        return value ? *readFloat(value->text) : fallback;
    }
    int whole(std::string_view name, int fallback) const {
        const auto* value = desc_.find(name);
        return value ? *readInt(value->text) : fallback;
    }
    bool flag(std::string_view name, bool fallback) const {
        const auto* value = desc_.find(name);
        return value ? *readBool(value->text) : fallback;
    }
    uint8_t byte(std::string_view name, uint8_t fallback) const {
        const auto* value = desc_.find(name);
        return value ? *readByte(value->text) : fallback;
    }
    Vec2 pair(std::string_view name, const Vec2& fallback) const {
        const auto* value = desc_.find(name);
        if (!value) {
            return fallback;
        }
        const auto pair = *readPair(value->text);
        return Vec2(pair[0], pair[1]);
    }
    // An absent attribute means no scaling. A text of "2" gives (2, 2), while "2,1" stretches x
    // alone.
    Vec2 scale(std::string_view name) const {
        const auto* value = desc_.find(name);
        if (!value) {
            return Vec2(1, 1);
        }
        const auto pair = *readScale(value->text);
        return Vec2(pair[0], pair[1]);
    }
    Color3B color(std::string_view name, const Color3B& fallback) const {
        const auto* value = desc_.find(name);
        if (!value) {
            return fallback;
        }
        const auto rgb = *readColor(value->text);
        return Color3B(rgb[0], rgb[1], rgb[2]);
    }
    // Left, top, right and bottom borders as origin and size, the widgets' cap-inset convention.
    Rect insets(std::string_view name) const {
        // There is no fallback, and the lookup is dereferenced directly, so callers must ask has()
        // first.
        const auto four = *readInsets(desc_.find(name)->text);
        return Rect(four[0], four[1], four[2], four[3]);
    }
    // An absent attribute is compared as empty text and so matches no word. Chains of these tests
    // therefore end in their default when nothing was written.
    bool is(std::string_view name, std::string_view word) const { return text(name) == word; }

private:
    const NodeDesc& desc_;
};

// Shared by texts, button titles and text fields. It leaves the colour and the wrapping area
// alone; callers that need them set them on the returned style.
ui::TextStyle textStyle(const Attributes& a) {
    ui::TextStyle style;
    style.font = a.text("font");
    // The style's own initial size is the fallback, so the default is kept in TextStyle alone.
    style.fontSize = a.number("fontSize", style.fontSize);
    if (a.has("outline")) {
        // Outline and shadow each pack several values into one text, so their presence switches
        // the effect on and supplies its colour and measures together.
        const auto outline = *readOutline(a.text("outline"));
        style.outline = true;
        style.outlineColor = Color3B(outline.color[0], outline.color[1], outline.color[2]);
        style.outlineWidth = outline.width;
    }
    if (a.has("shadow")) {
        const auto shadow = *readShadow(a.text("shadow"));
        style.shadow = true;
        style.shadowColor = Color3B(shadow.color[0], shadow.color[1], shadow.color[2]);
        style.shadowOffset = Vec2(shadow.offset[0], shadow.offset[1]);
    }
    style.bold = a.flag("bold", false);
    style.underline = a.flag("underline", false);
    // Left and top are what remain when the attribute is missing or holds another word.
    style.hAlign = a.is("hAlign", "center")  ? ui::TextHAlignment::CENTER
                   : a.is("hAlign", "right") ? ui::TextHAlignment::RIGHT
                                             : ui::TextHAlignment::LEFT;
    style.vAlign = a.is("vAlign", "center")   ? ui::TextVAlignment::CENTER
                   : a.is("vAlign", "bottom") ? ui::TextVAlignment::BOTTOM
                                              : ui::TextVAlignment::TOP;
    return style;
}

// The attribute must be present, since the message quotes its text and its file.
void reportMissingPicture(const NodeDesc& desc, std::string_view attribute) {
    const auto* value = desc.find(attribute);
    log("layout error: %s:%d: no picture \"%s\"", value->file.c_str(), desc.line, value->text.c_str());
}

// Serves plain panels and the three scrolling views, which share these background attributes. They
// differ in the clipping default: panels let children show outside their bounds, scrolling views
// cut them off.
void applyPanel(ui::Layout& panel, const Attributes& a, bool clipByDefault) {
    if (a.has("bgColor")) {
        panel.setBackGroundColorType(ui::Layout::BackGroundColorType::SOLID);
        panel.setBackGroundColor(a.color("bgColor", Color3B::WHITE));
    }
    // Written even when the attribute is missing, so a panel starts with an opaque background
    // colour setting whatever the widget's own default is.
    panel.setBackGroundColorOpacity(a.byte("bgOpacity", 255));
    if (a.has("slice")) {
        panel.setBackGroundImageCapInsets(a.insets("slice"));
    }
    if (a.has("bgImage")) {
        panel.setBackGroundImage(a.text("bgImage"));
    }
    panel.setClippingEnabled(a.flag("clip", clipByDefault));
}

// The three settings are written in every case, so the defaults are the ones given here and not
// those of the widget: no bounce, inertia on, no scroll bar.
void applyScrolling(ui::ScrollView& view, const Attributes& a) {
    view.setBounceEnabled(a.flag("bounce", false));
    view.setInertiaScrollEnabled(a.flag("inertia", true));
    view.setScrollBarEnabled(a.flag("scrollBar", false));
}

Node* makeSprite(const NodeDesc& desc, const Attributes& a) {
    Sprite* sprite = Sprite::create(a.text("image"));
    if (!sprite) {
        reportMissingPicture(desc, "image");
        // An empty sprite takes the missing picture's place, so the element's name, position and
        // children still exist and code that looks them up keeps working.
        sprite = Sprite::create();
    }
    return sprite;
}

Node* makeImageView(const Attributes& a) {
    auto* view = ui::ImageView::create();
    if (a.has("slice")) {
        view->setScale9Enabled(true);
        view->setCapInsets(a.insets("slice"));
    }
    if (a.has("size")) {
        // With a size in the file, the view must not take its size from the picture. This is
        // switched off before the picture is loaded, and applyCommon sets the wanted size later.
        view->ignoreContentAdaptWithSize(false);
    }
    view->loadTexture(a.text("image"));
    return view;
}

Node* makeButton(const Attributes& a) {
    auto* button = ui::Button::create();
    if (a.has("slice")) {
        button->setScale9Enabled(true);
        button->setCapInsets(a.insets("slice"));
    }
    if (a.has("size")) {
        button->ignoreContentAdaptWithSize(false);
    }
    button->loadTextures(a.text("normal"), a.text("pressed"), a.text("disabled"));
    // The title shares the text attributes, but its colour comes from "titleColor", because
    // "color" is applied to the button as a whole by applyCommon.
    ui::TextStyle style = textStyle(a);
    style.color = a.color("titleColor", Color3B::WHITE);
    // Overwrites whatever alignment textStyle has read, so a button's title is centred even if the
    // file says hAlign="right".
    style.hAlign = ui::TextHAlignment::CENTER;
    style.vAlign = ui::TextVAlignment::CENTER;
    button->setTitleStyle(style);
    button->setTitleText(a.text("title"));
    button->setZoomScale(a.number("zoom", ui::Button::kDefaultZoom));
    return button;
}

Node* makeText(const Attributes& a) {
    auto* text = ui::Text::create();
    ui::TextStyle style = textStyle(a);
    // The size goes into the style as the wrapping area; without the attribute it is zero by zero.
    // applyCommon leaves the size of texts out for this reason.
    style.dimensions = Size(a.pair("size", Vec2::ZERO));
    text->setTextStyle(style);
    text->setString(a.text("text"));
    return text;
}

Node* makeLoadingBar(const Attributes& a) {
    auto* bar = ui::LoadingBar::create();
    if (a.has("slice")) {
        bar->setScale9Enabled(true);
        bar->setCapInsets(a.insets("slice"));
    }
    if (a.has("size")) {
        bar->ignoreContentAdaptWithSize(false);
    }
    bar->loadTexture(a.text("image"));
    // A bar without a percentage starts full, while a slider starts at 0.
    bar->setPercent(a.number("percent", 100));
    // Only the word "right" selects RIGHT; a missing attribute gives LEFT.
    bar->setDirection(a.is("direction", "right") ? ui::LoadingBar::Direction::RIGHT
                                                 : ui::LoadingBar::Direction::LEFT);
    return bar;
}

Node* makeSlider(const Attributes& a) {
    auto* slider = ui::Slider::create();
    slider->loadBarTexture(a.text("bar"));
    slider->loadProgressBarTexture(a.text("progress"));
    slider->loadSlidBallTextures(a.text("ball"), a.text("ballPressed"), a.text("ballDisabled"));
    // The slider takes whole percents, and the cast drops the fraction: "62.9" becomes 62.
    slider->setPercent(static_cast<int>(a.number("percent", 0)));
    return slider;
}

Node* makeCheckBox(const Attributes& a) {
    auto* box = ui::CheckBox::create();
    // The five names are all strings, so a swapped pair would still compile. Their order must stay
    // that of the parameters of loadTextures.
    box->loadTextures(a.text("box"), a.text("boxSelected"), a.text("cross"), a.text("boxDisabled"),
                      a.text("crossDisabled"));
    box->setSelected(a.flag("selected", false));
    return box;
}

Node* makeTextField(const Attributes& a) {
    auto* field = ui::TextField::create();
    // The style is applied as read, with no colour taken from the file here; a "color" attribute
    // reaches the field through applyCommon.
    ui::TextStyle style = textStyle(a);
    field->setTextStyle(style);
    field->setPlaceHolder(a.text("placeholder"));
    field->setPlaceHolderColor(a.color("placeholderColor", ui::TextField::kPlaceHolderColor));
    field->setMaxLength(a.whole("maxLength", 0));
    field->setPasswordEnabled(a.flag("password", false));
    // The masking text is replaced only on request; otherwise the field keeps its own.
    if (a.has("passwordChar")) {
        field->setPasswordStyleText(a.text("passwordChar"));
    }
    // The initial text is set last, when the length limit and the password mode are already in
    // place.
    field->setString(a.text("text"));
    return field;
}

Node* makeProgressTimer(const NodeDesc& desc, const Attributes& a) {
    Sprite* sprite = Sprite::create(a.text("image"));
    // The timer is made around a sprite, so a missing picture is replaced by an empty sprite, as
    // in makeSprite, and the remaining attributes still have a timer to act on.
    if (!sprite) {
        reportMissingPicture(desc, "image");
        sprite = Sprite::create();
    }
    auto* timer = ProgressTimer::create(sprite);
    const bool radial = a.is("kind", "radial");
    timer->setType(radial ? ProgressTimer::Type::RADIAL : ProgressTimer::Type::BAR);
    // The fallback depends on the kind: the centre of the picture for a radial timer, the middle
    // of the left edge for a bar. With the default rate below, (1, 0), a bar changes along x and
    // keeps its full height.
    timer->setMidpoint(a.pair("midpoint", radial ? Vec2(0.5f, 0.5f) : Vec2(0, 0.5f)));
    timer->setBarChangeRate(a.pair("rate", Vec2(1, 0)));
    timer->setReverseDirection(a.flag("reverse", false));
    timer->setPercentage(a.number("percent", 100));
    return timer;
}

// Runs once for an ordinary node and again for the root of an embedded layout, the second time
// with the embedding element's attributes. Properties are therefore written only when their
// attribute is present, or fall back to the node's current value; otherwise the second pass would
// reset what the embedded file had set. The type passed in is that of the node itself, not Embed.
void applyCommon(Node& node, const NodeDesc& desc, NodeType type) {
    const Attributes a(desc);
    if (a.has("name")) {
        node.setName(a.text("name"));
    }
    if (a.has("tag")) {
        node.setTag(a.whole("tag", Node::INVALID_TAG));
    }
    if (a.has("anchor")) {
        node.setAnchorPoint(a.pair("anchor", Vec2::ZERO));
    }
    // A text's size is the area it wraps in, set with its style.
    if (a.has("size") && type != NodeType::Text && type != NodeType::ScrollView &&
        type != NodeType::ListView && type != NodeType::PageView) {
        // The scrolling views are left out because createOwn has already sized them, before it set
        // their direction and inner size.
        node.setContentSize(Size(a.pair("size", Vec2::ZERO)));
    }
    // The node's present position is the fallback, so an embed without "position" leaves its root
    // where the embedded file put it.
    node.setPosition(a.pair("position", node.getPosition()));
    const Vec2 scale = a.scale("scale");
    // The reader's fallback of (1, 1) must not be written, or it would undo a scale that an
    // embedded root already has.
    if (a.has("scale")) {
        node.setScaleX(scale.x);
        node.setScaleY(scale.y);
    }
    if (a.has("rotation")) {
        node.setRotation(a.number("rotation", 0));
    }
    if (a.has("skew")) {
        const Vec2 skew = a.pair("skew", Vec2::ZERO);
        node.setSkewX(skew.x);
        node.setSkewY(skew.y);
    }
    if (a.has("visible")) {
        node.setVisible(a.flag("visible", true));
    }
    if (a.has("opacity")) {
        node.setOpacity(a.byte("opacity", 255));
    }
    if (a.has("color")) {
        node.setColor(a.color("color", Color3B::WHITE));
    }
    if (a.has("z")) {
        // Must be set before the node is attached, because addChildren reads it back to choose the
        // drawing order.
        node.setLocalZOrder(a.whole("z", 0));
    }
    // Set on every node, whether or not it has an "opacity", so that fading a parent carries
    // through to its descendants.
    node.setCascadeOpacityEnabled(true);
}

// Like applyCommon, this can run twice on the root of an embedded layout. An explicit
// "touchEnabled" decides; without it the widget keeps its present state, or becomes touchable if
// this element names a callback. A widget with a callback and touchEnabled="false" thus stays
// untouchable.
void applyWidget(ui::Widget& widget, const Attributes& a) {
    if (a.has("callback")) {
        widget.setCallbackName(a.text("callback"));
    }
    if (a.has("userData")) {
        widget.setUserText(a.text("userData"));
    }
    // A widget with a callback name is there to be tapped.
    widget.setTouchEnabled(a.flag("touchEnabled", widget.isTouchEnabled() || a.has("callback")));
    if (a.has("swallow")) {
        widget.setSwallowTouches(a.flag("swallow", true));
    }
    if (a.has("enabled")) {
        widget.setEnabled(a.flag("enabled", true));
    }
}

// Lets buildEmbed refuse these attributes on a root that cannot take them. The list must match the
// names that applyWidget reads, so a new one belongs in both places.
bool hasWidgetAttributes(const Attributes& a) {
    for (const char* name : {"touchEnabled", "swallow", "enabled", "callback", "userData"}) {
        if (a.has(name)) {
            return true;
        }
    }
    return false;
}

} // namespace

NodeBuilder::NodeBuilder(DocumentLoader loader) : loader_(std::move(loader)) {}

// Entered from outside for the top document and from buildEmbed for the nested ones. The top
// document's timeline is not started here; only buildEmbed attaches timelines.
Node* NodeBuilder::build(const LayoutDocument& document) {
    if (!document.root) {
        throw LayoutError(document.file, 0, "the file holds no node");
    }
    // The name stays on the stack while the tree below is built. If a embeds b, the stack holds a
    // and b, and b may embed neither. Once b is finished it is popped, so a second embed of b
    // beside the first is allowed.
    files_.push_back(document.file);
    Node* root = buildNode(*document.root, document);
    files_.pop_back();
    return root;
}

Node* NodeBuilder::buildNode(const NodeDesc& desc, const LayoutDocument& document) {
    // An embed has no node of its own: the root of the other file stands in its place, with its
    // own rules for attributes and children.
    if (desc.type == NodeType::Embed) {
        return buildEmbed(desc, document);
    }
    Node* node = createOwn(desc, document);
    if (!node) {
        throw LayoutError(document.file, desc.line,
                          "could not create the " + std::string(elementName(desc.type)));
    }
    // The order matters: createOwn has set up the type, the shared attributes may now override it,
    // and touch settings come last because they look at the widget's state at that point.
    applyCommon(*node, desc, desc.type);
    if (auto* widget = dynamic_cast<ui::Widget*>(node)) {
        applyWidget(*widget, Attributes(desc));
    }
    addChildren(*node, desc, document);
    return node;
}

// Makes the node and applies the attributes that belong to its type. Position, name, touch and the
// like are left to buildNode. A null result is turned into an error by the caller.
Node* NodeBuilder::createOwn(const NodeDesc& desc, const LayoutDocument& document) {
    const Attributes a(desc);
    switch (desc.type) {
    case NodeType::Node:
        return Node::create();
    case NodeType::Sprite:
        return makeSprite(desc, a);
    case NodeType::ImageView:
        return makeImageView(a);
    case NodeType::Button:
        return makeButton(a);
    case NodeType::Text:
        return makeText(a);
    case NodeType::TextAtlas: {
        const Vec2 cell = a.pair("itemSize", Vec2::ZERO);
        const std::string start = a.text("startChar", "0");
        // The cell size is cut to whole pixels. The first character falls back to "0" both when
        // the attribute is absent and when it is written empty.
        auto* atlas = ui::TextAtlas::create(a.text("text"), a.text("charMap"), static_cast<int>(cell.x),
                                            static_cast<int>(cell.y), start.empty() ? "0" : start);
        return atlas;
    }
    case NodeType::Panel: {
        auto* panel = ui::Layout::create();
        applyPanel(*panel, a, false);
        return panel;
    }
    case NodeType::LoadingBar:
        return makeLoadingBar(a);
    case NodeType::Slider:
        return makeSlider(a);
    case NodeType::CheckBox:
        return makeCheckBox(a);
    case NodeType::ScrollView:
    case NodeType::ListView:
    case NodeType::PageView: {
        // The three types are handled through their common base, with the differences picked out
        // by type below.
        ui::ScrollView* view = desc.type == NodeType::ListView   ? ui::ListView::create()
                               : desc.type == NodeType::PageView ? ui::PageView::create()
                                                                 : ui::ScrollView::create();
        applyPanel(*view, a, true);
        view->setContentSize(Size(a.pair("size", Vec2::ZERO)));
        // Page views keep their own bounce, inertia and scroll bar settings; the attributes for
        // these are not read for them.
        if (desc.type != NodeType::PageView) {
            applyScrolling(*view, a);
        }
        // A recognised word is taken for all three types. Without one, a page view turns sideways
        // and the other two scroll vertically.
        view->setDirection(a.is("direction", "horizontal") ? ui::ScrollView::Direction::HORIZONTAL
                           : a.is("direction", "both")     ? ui::ScrollView::Direction::BOTH
                           : desc.type == NodeType::PageView && !a.is("direction", "vertical")
                               ? ui::ScrollView::Direction::HORIZONTAL
                               : ui::ScrollView::Direction::VERTICAL);
        if (auto* list = dynamic_cast<ui::ListView*>(view)) {
            list->setItemsMargin(a.number("itemsMargin", 0));
            // The fallback word "center" has no test of its own in the chain below: it reaches the
            // last branch, as would an unknown word.
            const std::string gravity = a.text("gravity", "center");
            list->setGravity(gravity == "left"     ? ui::ListView::Gravity::LEFT
                             : gravity == "right"  ? ui::ListView::Gravity::RIGHT
                             : gravity == "top"    ? ui::ListView::Gravity::TOP
                             : gravity == "bottom" ? ui::ListView::Gravity::BOTTOM
                                                   : ui::ListView::Gravity::CENTER_VERTICAL);
        } else if (desc.type == NodeType::ScrollView && a.has("innerSize")) {
            // Reached for plain scroll views alone; "innerSize" is ignored on lists and page
            // views.
            view->setInnerContainerSize(Size(a.pair("innerSize", Vec2::ZERO)));
        }
        return view;
    }
    case NodeType::TextField:
        return makeTextField(a);
    case NodeType::ProgressTimer:
        return makeProgressTimer(desc, a);
    case NodeType::TileMap: {
        // The map reader has logged what is wrong inside the map; the layout fails at this element.
        const std::string file = a.text("file");
        if (auto* map = TMXTiledMap::create(file)) {
            return map;
        }
        throw LayoutError(document.file, desc.line, "cannot read the tile map \"" + file + "\"");
    }
    case NodeType::Embed:
        // buildNode sends embeds to buildEmbed before coming here, so this case leads to the error
        // below, as would a type value without a case.
        break;
    }
    throw LayoutError(document.file, desc.line, "this element cannot be built here");
}

// Builds the children in file order, each with its whole subtree finished before it is attached.
void NodeBuilder::addChildren(Node& parent, const NodeDesc& desc, const LayoutDocument& document) {
    auto* list = dynamic_cast<ui::ListView*>(&parent);
    auto* pages = dynamic_cast<ui::PageView*>(&parent);
    for (const auto& childDesc : desc.children) {
        Node* child = buildNode(childDesc, document);
        auto* widget = dynamic_cast<ui::Widget*>(child);
        // Lists and page views accept widgets only, so a plain node or a sprite among their
        // children is an error at the child's line.
        if ((list || pages) && !widget) {
            throw LayoutError(document.file, childDesc.line,
                              std::string("the items of a ") + (list ? "ListView" : "PageView") +
                                  " must be widgets, not " + std::string(elementName(childDesc.type)));
        }
        if (list) {
            list->pushBackCustomItem(widget);
        } else if (pages) {
            pages->addPage(widget);
        } else {
            // The order is handed over explicitly, so a child with z="5" is added at 5.
            parent.addChild(child, child->getLocalZOrder());
        }
    }
}

Node* NodeBuilder::buildEmbed(const NodeDesc& desc, const LayoutDocument& document) {
    const std::string file = desc.text("file");
    // Checked before loading, since a cycle would otherwise recurse without end. The comparison is
    // by exact text, so document names and "file" attributes must be spelled alike.
    if (std::find(files_.begin(), files_.end(), file) != files_.end()) {
        throw LayoutError(document.file, desc.line,
                          "embedding \"" + file + "\" here would embed it into itself");
    }
    std::shared_ptr<const LayoutDocument> embedded;
    try {
        embedded = loader_(file);
    } catch (const LayoutError& error) {
        // A file that is not there is this file's fault; a fault inside it is that file's.
        if (error.line() == 0 && error.file() == file) {
            throw LayoutError(document.file, desc.line, "no such embedded layout \"" + file + "\"");
        }
        throw;
    }
    // A loader may also report failure by returning null instead of throwing; the error then
    // points at the embedding element.
    if (!embedded) {
        throw LayoutError(document.file, desc.line, "cannot build the embedded layout \"" + file + "\"");
    }
    // Goes through build again, which puts the embedded file on the stack for the embeds inside
    // it.
    Node* root = build(*embedded);
    const Attributes a(desc);
    // The embedding element has the last word: with opacity 128 on the inner root and 255 here,
    // the result is 255; with none here, 128 remains.
    applyCommon(*root, desc, embedded->root->type);
    if (auto* widget = dynamic_cast<ui::Widget*>(root)) {
        applyWidget(*widget, a);
    } else if (hasWidgetAttributes(a)) {
        throw LayoutError(document.file, desc.line,
                          "the root of \"" + file + "\" is not a widget, so it takes no touch attributes");
    }
    // A tag from either file is kept, the embedding element's winning over the inner root's. One
    // is made up only when both left it out.
    if (root->getTag() == Node::INVALID_TAG) {
        root->setTag(nextEmbedTag());
    }
    if (embedded->timeline) {
        // The timeline is given the shared document it was described in, and the action carries
        // the same tag as the node, so whoever knows the node's tag can look up its timeline too.
        ActionTimeline* timeline = ActionTimeline::create(embedded);
        timeline->setTag(root->getTag());
        root->runAction(timeline);
    }
    return root;
}

} // namespace engine::layout
