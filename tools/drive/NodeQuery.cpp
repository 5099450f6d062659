/*
 * Finds nodes by a path of names and tells whether a player could see or touch them. findAll()
 * resolves the path, and findShown() keeps the first match that passes isShown() or the stricter
 * takesInput(). The latter also needs the node's centre on screen and uncovered, which coverOf()
 * decides by replaying the order in which a touch is offered through the scene. The scene dump
 * uses the same centre and text helpers, so the positions it prints are the points these tests
 * use.
 */
#include "drive/NodeQuery.h"

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextAtlas.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/Widget.h"

#include <cmath>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace drive {

namespace {

// Empty parts are dropped: "a//b/" gives "a" and "b", and an empty path gives no parts.
std::vector<std::string> splitPath(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) {
            end = path.size();
        }
        if (end > start) {
            parts.push_back(path.substr(start, end - start));
        }
        start = end + 1;
    }
    return parts;
}

// Matches below node, in the order getChildByName would try them: the direct children, then each
// child's own subtree.
void collectNamed(engine::Node* node, const std::string& name, std::vector<engine::Node*>& out) {
    for (engine::Node* child : node->getChildren()) {
        if (child->getName() == name) {
            out.push_back(child);
        }
    }
    for (engine::Node* child : node->getChildren()) {
        collectNamed(child, name, out);
    }
}

std::string kindOf(const engine::Node* node) {
    const char* mangled = typeid(*node).name();
    int status = 0;
    // __cxa_demangle returns memory from malloc, hence std::free as the deleter. If it fails, the
    // mangled name is used.
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                 std::free);
    std::string kind = status == 0 && plain ? plain.get() : mangled;
    // The longer prefix has to come first: "engine::ui::Button" becomes "Button", while stripping
    // "engine::" first would leave "ui::Button".
    for (const char* prefix : {"engine::ui::", "engine::"}) {
        if (kind.rfind(prefix, 0) == 0) {
            kind.erase(0, std::string(prefix).size());
            break;
        }
    }
    return kind;
}

void printShown(const engine::Node* node, int depth, std::ostream& out) {
    // A hidden node hides its whole subtree, so the walk ends here and its children are not
    // printed.
    if (!node->isVisible()) {
        return;
    }
    // The position is in world space, but the size is the node's own content size, without any
    // scale applied to it.
    const engine::Vec2 centre = NodeQuery::centreOf(node);
    const engine::Size& size = node->getContentSize();
    out << std::string(size_t(depth) * 2, ' ') << kindOf(node) << ' '
        << (node->getName().empty() ? "-" : node->getName()) << " at " << std::lround(centre.x) << ','
        << std::lround(centre.y) << " size " << std::lround(size.width) << 'x' << std::lround(size.height);
    if (const auto text = NodeQuery::textOf(node); text && !text->empty()) {
        out << " \"" << *text << '"';
    }
    out << '\n';
    for (const engine::Node* child : node->getChildren()) {
        printShown(child, depth + 1, out);
    }
}

// A node counts as within itself.
bool isWithin(const engine::Node* node, const engine::Node* root) {
    for (; node != nullptr; node = node->getParent()) {
        if (node == root) {
            return true;
        }
    }
    return false;
}

// Whether the widget would take a touch beginning at the world point, as its own touch handler decides.
bool takesTouchAt(const engine::ui::Widget* widget, const engine::Vec2& point) {
    return NodeQuery::isShown(widget) && widget->isTouchEnabled() && widget->isEnabled() &&
           widget->hitTest(point) && widget->isClippingParentContainsPoint(point);
}

// The first widget that takes a touch at the point and keeps it from those behind it, walking the scene
// in the order the event dispatcher offers touches (the reverse of drawing). Null when none does before
// target is met, or when the touch would reach target.
const engine::ui::Widget* coverAt(engine::Node* node, const engine::Vec2& point, const engine::Node* target,
                                  bool& reached) {
    // The walk below relies on draw order, so the sorted list is brought up to date first.
    node->sortAllChildren();
    const std::vector<engine::Node*>& children = node->getSortedChildren();
    size_t i = children.size();
    auto walkChild = [&](engine::Node* child) -> const engine::ui::Widget* {
        return reached ? nullptr : coverAt(child, point, target, reached);
    };
    // Children at z order 0 and above are drawn over their parent, so they are asked first, from
    // the topmost down. The index i stops at the first negative child, and the last loop carries
    // on from there.
    while (i > 0 && children[i - 1]->getLocalZOrder() >= 0) {
        if (const engine::ui::Widget* cover = walkChild(children[--i])) {
            return cover;
        }
    }
    // Once a child's subtree has reached the target, this node lies behind it and can no longer be
    // a cover.
    if (reached) {
        return nullptr;
    }
    if (const auto* widget = dynamic_cast<const engine::ui::Widget*>(node);
        widget != nullptr && takesTouchAt(widget, point)) {
        // A widget inside the target counts as the target, so a button's own child does not cover
        // the button.
        if (isWithin(widget, target)) {
            reached = true;
            return nullptr;
        }
        // A widget that takes the touch without swallowing it lets it pass on to those behind, so
        // the walk continues.
        if (widget->isSwallowTouches()) {
            return widget;
        }
    }
    // Children with a negative z order are drawn behind the node, so they get the touch after it.
    while (i > 0) {
        if (const engine::ui::Widget* cover = walkChild(children[--i])) {
            return cover;
        }
    }
    return nullptr;
}

engine::Node* sceneOf(engine::Node* node) {
    while (node->getParent() != nullptr) {
        node = node->getParent();
    }
    return node;
}

} // namespace

std::vector<engine::Node*> NodeQuery::findAll(engine::Node* root, const std::string& path) {
    std::vector<engine::Node*> found;
    if (root == nullptr) {
        return found;
    }
    // Each part is searched at any depth below the matches of the part before, so "a/b" also finds
    // a b several levels under a. If one a lies inside another, a b below both is listed twice.
    found.push_back(root);
    for (const std::string& part : splitPath(path)) {
        std::vector<engine::Node*> next;
        for (engine::Node* parent : found) {
            collectNamed(parent, part, next);
        }
        found = std::move(next);
    }
    if (found.size() == 1 && found.front() == root) {
        found.clear(); // an empty path names nothing
    }
    return found;
}

engine::Node* NodeQuery::findShown(engine::Node* root, const std::string& path, bool takingInput) {
    for (engine::Node* node : findAll(root, path)) {
        // takesInput() includes the isShown() test, so either way the result is shown. Null when
        // no match passes.
        if (takingInput ? takesInput(node) : isShown(node)) {
            return node;
        }
    }
    return nullptr;
}

bool NodeQuery::isShown(const engine::Node* node) {
    if (node == nullptr || !node->isRunning()) {
        return false;
    }
    // Visibility is each node's own flag, so one hidden ancestor is enough to hide the node.
    for (const engine::Node* n = node; n != nullptr; n = n->getParent()) {
        if (!n->isVisible()) {
            return false;
        }
    }
    return true;
}

bool NodeQuery::takesInput(const engine::Node* node) {
    if (!isShown(node)) {
        return false;
    }
    const auto* widget = dynamic_cast<const engine::ui::Widget*>(node);
    // A node that is not a widget has no touch flags to check and is judged by position and cover
    // alone. The cover test comes last because it may walk the whole scene.
    return (widget == nullptr || (widget->isTouchEnabled() && widget->isEnabled())) && isOnScreen(node) &&
           coverOf(node) == nullptr;
}

bool NodeQuery::isOnScreen(const engine::Node* node) {
    const engine::Director* director = engine::Director::getInstance();
    const engine::Vec2 origin = director->getVisibleOrigin();
    const engine::Size size = director->getVisibleSize();
    // Only the centre counts, edges included: a node half off screen passes as long as its centre
    // is inside.
    const engine::Vec2 centre = centreOf(node);
    return centre.x >= origin.x && centre.y >= origin.y && centre.x <= origin.x + size.width &&
           centre.y <= origin.y + size.height;
}

const engine::Node* NodeQuery::coverOf(const engine::Node* node) {
    // The walk sorts children as it goes, so it needs a node that is not const.
    auto* target = const_cast<engine::Node*>(node);
    bool reached = false;
    return coverAt(sceneOf(target), centreOf(node), node, reached);
}

engine::Vec2 NodeQuery::centreOf(const engine::Node* node) {
    // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): callers pass a node they found shown
    const engine::Size& size = node->getContentSize();
    // The point is taken in the node's own space and then converted, so the position and scale of
    // the node and its parents are accounted for. A 100 x 40 node gives the world position of its
    // point (50, 20).
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

// nullopt means a node of a kind that holds no text, while a text node with nothing in it gives an
// empty string.
std::optional<std::string> NodeQuery::textOf(const engine::Node* node) {
    if (const auto* label = dynamic_cast<const engine::Label*>(node)) {
        return label->getString();
    }
    if (const auto* text = dynamic_cast<const engine::ui::Text*>(node)) {
        return text->getString();
    }
    if (const auto* atlas = dynamic_cast<const engine::ui::TextAtlas*>(node)) {
        return atlas->getString();
    }
    if (const auto* field = dynamic_cast<const engine::ui::TextField*>(node)) {
        return field->getString();
    }
    if (const auto* button = dynamic_cast<const engine::ui::Button*>(node)) {
        return button->getTitleText();
    }
    return std::nullopt;
}

void NodeQuery::printTree(const engine::Node* root, std::ostream& out) {
    if (root != nullptr) {
        printShown(root, 0, out);
    }
}

} // namespace drive
