/*
 * Shows one tutorial step over the screen: four clipped covers leave a hole around a target, and
 * an accepted touch closes the step and sends INPUT_EVENT_END. SetData parses a script into
 * members and stores a pending call, OnEnter blocks touches and runs that call after the script's
 * delay, and ShowUserInputUi then lays the step out. A step is either a guide text or a callout,
 * whose line updateLineDrawing grows frame by frame and whose touches count once the line is
 * complete. SetupLayoutScene has to come before SetData, since the parser takes the default text
 * height from it, and SetData before OnEnter. Nodes and members outlive a step, so the next one
 * hides or resets what it must not inherit.
 */
#include "screens/LayerUITutorial.h"

#include "app/CSoundManager.h"
#include "app/MyApplication.h"
#include "app/k8DataConfig.h"
#include "data/ResourceManager.h"
#include "engine/actions/FadeIn.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/DrawNode.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Widget.h"
#include "ui/LayerAnimation.h"
#include "ui/UiAssert.h"
#include "ui/UiTextMultiColor.h"
#include "ui/UiUtil.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace {

// Indexed by ENUM_UI_TUTORIAL_SCRIPT, so the order must follow the enum; an entry left out would
// be a null pointer that the parser's search reads. The parser takes the first keyword found
// anywhere in a token, which is why "desc_image" has to stand before "desc".
const char* const kKeywords[ENUM_UI_TUTORIAL_SCRIPT_COUNT] = {
    "area", "rect", "circle", "polygon", "finger", "text_y", "delay", "desc_image", "desc", "double_tap"};
const char* const kCircleSpriteName = "__circle_sprite__";
// The two schedule keys serve both to start and to stop a per-frame callback, so schedule and
// unschedule must use the same string.
const char* const kUpdateLineKey = "updateLineDrawing";
const char* const kLastTouchKey = "UpdateLastTouchTime";
// Two to the power of -23: isLegEndPassed counts a product this small as having landed on the end,
// which absorbs float rounding.
constexpr float kLegEpsilon = 1.0f / 8388608.0f;

// Every run of digits is a number, negated when a "-" stands right before it.
std::vector<float> numbersOf(const std::string& token) {
    // A decimal point ends a run, so "0.5" gives 0 and 5; values with fractions go through
    // decimalAfterParen instead. For example "rect(10,-20" gives 10 and -20. Digits inside a file
    // name are picked up as well, which does no harm as long as the caller reads just the leading
    // numbers.
    std::vector<float> numbers;
    for (size_t i = 0; i < token.size();) {
        if (!std::isdigit(static_cast<unsigned char>(token[i]))) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < token.size() && std::isdigit(static_cast<unsigned char>(token[end]))) {
            ++end;
        }
        float value = static_cast<float>(std::atof(token.substr(i, end - i).c_str()));
        if (i > 0 && token[i - 1] == '-') {
            value = -value;
        }
        numbers.push_back(value);
        i = end;
    }
    return numbers;
}

// Reads the number right after the first parenthesis, fraction included: "delay(0.5" gives 0.5.
// Without a parenthesis, or with text that is no number, the result is 0.
float decimalAfterParen(const std::string& token) {
    const std::string::size_type at = token.find('(');
    return at == std::string::npos ? 0.0f : static_cast<float>(std::atof(token.c_str() + at + 1));
}

// How many numbers a keyword reads.
size_t numbersNeeded(ENUM_UI_TUTORIAL_SCRIPT kind) {
    // These are minimums that ParseScript checks before it indexes the numbers, so a case that
    // reads further into them must raise its count here. Area and rect read pairs in a loop, so
    // one pair is enough for them.
    switch (kind) {
    case ENUM_UI_TUTORIAL_SCRIPT_AREA:
    case ENUM_UI_TUTORIAL_SCRIPT_RECT:
    case ENUM_UI_TUTORIAL_SCRIPT_DESC_IMAGE:
    case ENUM_UI_TUTORIAL_SCRIPT_DESC:
        return 2;
    case ENUM_UI_TUTORIAL_SCRIPT_CIRCLE:
        return 3;
    case ENUM_UI_TUTORIAL_SCRIPT_POLYGON:
        return 8;
    case ENUM_UI_TUTORIAL_SCRIPT_TEXT_Y:
        return 1;
    default:
        return 0;
    }
}

bool contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// Smallest box around the x,y pairs; two opposite corners may come in either order.
// 100,200,300,260 gives origin (100,200) and size 200 by 60. An odd last number is ignored. The
// upper corner starts from 0, so points are expected to be zero or more. When points is given, it
// also receives the pairs in script order.
engine::Rect boundsOf(const std::vector<float>& numbers, std::vector<engine::Vec2>* points) {
    engine::Vec2 low(99999.0f, 99999.0f);
    engine::Vec2 high(0.0f, 0.0f);
    for (size_t i = 0; i + 1 < numbers.size(); i += 2) {
        const engine::Vec2 p(numbers[i], numbers[i + 1]);
        if (points != nullptr) {
            points->push_back(p);
        }
        low.x = std::min(low.x, p.x);
        low.y = std::min(low.y, p.y);
        high.x = std::max(high.x, p.x);
        high.y = std::max(high.y, p.y);
    }
    return engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

// The order is lower left, upper left, upper right, lower right, with y pointing up.
// ShowUserInputUi builds the four covers from exactly this order.
std::vector<engine::Vec2> cornersOf(const engine::Rect& box) {
    const float x0 = box.origin.x;
    const float y0 = box.origin.y;
    const float x1 = x0 + box.size.width;
    const float y1 = y0 + box.size.height;
    return {engine::Vec2(x0, y0), engine::Vec2(x0, y1), engine::Vec2(x1, y1), engine::Vec2(x1, y0)};
}

engine::Vec2 centreOf(const engine::Rect& box) {
    return engine::Vec2(box.origin.x + box.size.width * 0.5f, box.origin.y + box.size.height * 0.5f);
}

} // namespace

// Gives an empty string for a value outside the enum, so the result can be used without a null
// check.
const char* LayerUITutorial::getScriptKeyword(ENUM_UI_TUTORIAL_SCRIPT keyword) {
    const int index = static_cast<int>(keyword);
    return index >= 0 && index < ENUM_UI_TUTORIAL_SCRIPT_COUNT ? kKeywords[index] : "";
}

LayerUITutorial* LayerUITutorial::create() {
    return createAndInit<LayerUITutorial>();
}

LayerUITutorial::LayerUITutorial() {
    m_CsbPath = "tutorial/input_waiting.csb";
    m_HasTimeline = true;
    m_IsTutorialInputLayer = true;
    // The constant is a percentage of 1200 points per second: 100 gives 1200, 50 gives 600.
    // updateLineDrawing applies the speed to each axis, so the slanted first leg covers more
    // ground per second than the level second one.
    m_LineSpeed =
        ResourceManager::GetConstantFloat(Util::String("CONST_TUTORIAL_DESC_ANI_SPEED")) / 100.0f * 1200.0f;
}

LayerUITutorial::~LayerUITutorial() = default;

void LayerUITutorial::SetupLayoutScene() {
    engine::Node* root = GetRootNode();
    m_UiNode = root->getChildByName("node_ui");
    m_RectButton = root->getChildByName<engine::ui::Widget>("btn_rect");
    m_CircleButton = root->getChildByName<engine::ui::Widget>("btn_circle");
    std::shared_ptr<k8DataConfig> config =
        MyApplication::ms_pSingleton != nullptr ? MyApplication::ms_pSingleton->GetDataConfig() : nullptr;
    // The touch buttons are hidden by opacity and not by visibility, because visibility is what
    // ShowUserInputUi uses to choose which button takes the touch. The config flag makes the touch
    // areas visible.
    const uint8_t opacity = config != nullptr && config->ShowTutorialTouchArea != 0 ? 255 : 0;
    for (engine::ui::Widget* button : {m_RectButton, m_CircleButton}) {
        if (button != nullptr) {
            button->setOpacity(opacity);
        }
    }
    // Without node_ui the setup stops here and the later members stay unset, which is why the
    // other methods test their nodes for null.
    if (m_UiNode == nullptr) {
        UI_ASSERT(false, "the tutorial overlay has no node_ui");
        return;
    }
    for (engine::Node* child : m_UiNode->getChildren()) {
        // Lifts the existing children one step so that the covers, added at order 0 below, are
        // drawn beneath those that were at 0.
        child->setLocalZOrder(child->getLocalZOrder() + 1);
    }
    for (int i = 0; i < 4; ++i) {
        engine::ClippingNode* clipper = engine::ClippingNode::create();
        m_UiNode->addChild(clipper, 0);
        engine::DrawNode* stencil = engine::DrawNode::create();
        // A dot of radius 1 stands in as the stencil until ShowUserInputUi gives the clipper its
        // real piece.
        stencil->drawSolidCircle(engine::Vec2(0.0f, 0.0f), 1.0f, 0.0f, 10, engine::Color4F(1, 1, 1, 1));
        clipper->setStencil(stencil);
        clipper->addChild(stencil);
        if (engine::Node* back = root->getChildByName("back_" + std::to_string(i))) {
            // Leaving the parent may drop the last reference, so the node is held until the
            // clipper owns it.
            back->retain();
            back->removeFromParent();
            back->setPosition(engine::Vec2(0.0f, 0.0f));
            clipper->addChild(back);
            back->release();
            if (auto* widget = dynamic_cast<engine::ui::Widget*>(back)) {
                if (i == 0) {
                    // A touch on back_0 reports "invalid_touch", which OnBtnClick answers with the
                    // warning sound. The other three backs take no touches at all.
                    SetButtonClickCallback(widget, "invalid_touch", engine::Value());
                } else {
                    widget->setTouchEnabled(false);
                }
            }
        }
        m_CoverClippers[static_cast<size_t>(i)] = clipper;
    }
    m_GuideTextHolder = root->getChildByName("csb_text_guide_msg");
    if (m_GuideTextHolder != nullptr) {
        // The placeholder content is thrown out and replaced by a separately loaded layer, so that
        // its "textarea_open" and "loop" animations can be played on their own.
        m_GuideTextHolder->removeAllChildren();
        m_GuideTextLayer = LayerAnimation::create("tutorial/text_guide_msg.csb");
        if (m_GuideTextLayer != nullptr) {
            m_GuideTextHolder->addChild(m_GuideTextLayer);
            if (auto* msg = m_GuideTextLayer->getChildByName<engine::ui::Text>("msg")) {
                m_GuideText = UiTextMultiColor::create(msg);
            }
            SetAnimationEndCallFunc(m_GuideTextLayer->GetActionTimeline(), "textarea_open", this, "");
        }
        // ParseScript falls back to this height when a script has no text_y, so it has to be read
        // before a step moves the holder.
        m_DefaultTextY = m_GuideTextHolder->getPosition().y;
    }
    m_AreaRectNode = root->getChildByName("area_rect");
    m_DescImage = root->getChildByName<engine::ui::ImageView>("img_desc");
    m_FingerNode = root->getChildByName("ani_node");
    if (m_FingerNode != nullptr) {
        m_TouchEffect = LayerAnimation::create("tutorial/input_touch_effect.csb");
        if (m_TouchEffect != nullptr) {
            m_FingerNode->addChild(m_TouchEffect);
            SetAnimationEndCallFunc(m_TouchEffect->GetActionTimeline(), "touch", this, "touch_blocker");
        }
        if (engine::Node* dummy = m_FingerNode->getChildByName("dummy")) {
            dummy->removeFromParent();
        }
    }
    for (engine::ui::Widget* button : {m_RectButton, m_CircleButton}) {
        if (button != nullptr) {
            SetButtonClickCallback(button, "user_touch", engine::Value());
        }
    }
    // The callout's text, dot picture, dot effect and next icon.
    if (auto* text = root->getChildByName<engine::ui::Text>("area_text")) {
        m_DescText = UiTextMultiColor::create(text);
    }
    m_DotEffect = root->getChildByName("dot_effect_loop");
    m_NextIcon = root->getChildByName("next_icon_loop");
    auto* dot = dynamic_cast<engine::Sprite*>(root->getChildByName("area_dot"));
    // area_dot only supplies the picture; it is hidden and copied into a pool parked far off
    // screen. The pool ends up with kDotSpriteCount sprites or none, and DrawLine relies on that
    // when it wraps its index.
    if (dot != nullptr && dot->getSpriteFrame() != nullptr) {
        dot->setVisible(false);
        for (int i = 0; i < kDotSpriteCount; ++i) {
            engine::Sprite* sprite = engine::Sprite::createWithSpriteFrame(dot->getSpriteFrame());
            sprite->setPosition(engine::Vec2(-10000.0f, 0.0f));
            m_UiNode->addChild(sprite);
            m_DotSprites.push_back(sprite);
        }
    }
}

void LayerUITutorial::SetData(ArgumentMap* arguments) {
    std::string script;
    std::string msgKey;
    if (arguments != nullptr) {
        if (auto found = arguments->find("script"); found != arguments->end()) {
            script = found->second.GetString();
        }
        if (auto found = arguments->find("msg_key"); found != arguments->end()) {
            msgKey = found->second.GetString();
        }
        if (auto found = arguments->find("from_scene_type"); found != arguments->end()) {
            m_FromSceneType = found->second.GetInt();
        }
    }
    ParseScript(script);
    // The step is stored, not shown: OnEnter runs it once the delay from the script is known.
    // msgKey is captured by value because the local string is gone by then.
    m_PendingShowCall = [this, msgKey] { ShowUserInputUi(msgKey); };
}

void LayerUITutorial::ParseScript(std::string& script) {
    // One overlay can show several steps, so the flags, timers and positions below return to their
    // defaults before the new script is read.
    m_ScriptKeywords.clear();
    m_IsArea = m_IsFinger = m_IsDescMode = m_IsDoubleTap = false;
    m_DoubleTapInterval = 0.0f;
    // A large value makes the first touch of a double tap count as a first tap, however long the
    // interval is.
    m_TimeSinceLastTouch = 99999.0f;
    m_Delay = 0.0f;
    m_TextY = m_DefaultTextY;
    // (0,0) means "not set yet": the first rect, polygon or circle fills in the touch point, and a
    // later shape leaves it alone.
    m_TouchPoint = engine::Vec2(0.0f, 0.0f);
    m_DescImageFile.clear();
    if (m_AreaRectNode != nullptr) {
        m_AreaRectNode->setVisible(false);
    }
    // Spaces go first, then each ")" becomes the separator, so one command is one token.
    // "Rect(100, 200, 300, 260) Finger(Up)" turns into "rect(100,200,300,260" and "finger(up". The
    // lower-casing and the space removal affect image file names too, so those must be lower case
    // and free of spaces.
    script.erase(std::remove(script.begin(), script.end(), ' '), script.end());
    std::replace(script.begin(), script.end(), ')', ' ');
    std::transform(script.begin(), script.end(), script.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::istringstream tokens(script);
    std::string token;
    while (tokens >> token) {
        int keyword = 0;
        while (keyword < ENUM_UI_TUTORIAL_SCRIPT_COUNT && !contains(token, kKeywords[keyword])) {
            ++keyword;
        }
        // A token without a known keyword is passed over without a message.
        if (keyword == ENUM_UI_TUTORIAL_SCRIPT_COUNT) {
            continue;
        }
        const auto kind = static_cast<ENUM_UI_TUTORIAL_SCRIPT>(keyword);
        const std::vector<float> numbers = numbersOf(token);
        // A shape or a position with too few numbers is left out rather than read past its end.
        const size_t needed = numbersNeeded(kind);
        if (numbers.size() < needed) {
            engine::log("tutorial script: \"%s\" has too few numbers and is skipped", token.c_str());
            continue;
        }
        // Recorded after the number check, so ShowUserInputUi never finds a shape here whose
        // numbers were missing.
        m_ScriptKeywords.insert(kind);
        switch (kind) {
        case ENUM_UI_TUTORIAL_SCRIPT_AREA: {
            m_AreaRect = boundsOf(numbers, nullptr);
            // The hole follows the area, but the touch point and touch box are left alone; in a
            // callout step showDesc stretches the button over the whole screen anyway.
            m_HoleQuad = cornersOf(m_AreaRect);
            m_AreaCenter = centreOf(m_AreaRect);
            m_IsArea = true;
            break;
        }
        case ENUM_UI_TUTORIAL_SCRIPT_RECT:
            m_TouchRect = boundsOf(numbers, nullptr);
            m_HoleQuad = cornersOf(m_TouchRect);
            if (m_TouchPoint == engine::Vec2(0.0f, 0.0f)) {
                m_TouchPoint = centreOf(m_TouchRect);
            }
            m_IsFinger = true;
            break;
        case ENUM_UI_TUTORIAL_SCRIPT_POLYGON: {
            std::vector<engine::Vec2> points;
            m_TouchRect = boundsOf(numbers, &points);
            // The points are kept in script order, unlike the box corners, so a polygon must be
            // written lower left, upper left, upper right, lower right for the covers to fit
            // around it. The touch area is still the upright box around it.
            m_HoleQuad = points;
            if (m_TouchPoint == engine::Vec2(0.0f, 0.0f)) {
                m_TouchPoint = centreOf(m_TouchRect);
            }
            m_IsFinger = true;
            break;
        }
        case ENUM_UI_TUTORIAL_SCRIPT_CIRCLE:
            m_CircleCenter = engine::Vec2(numbers[0], numbers[1]);
            m_CircleRadius = numbers[2];
            m_TouchRect = engine::Rect(numbers[0] - numbers[2], numbers[1] - numbers[2], numbers[2] * 2.0f,
                                       numbers[2] * 2.0f);
            if (m_TouchPoint == engine::Vec2(0.0f, 0.0f)) {
                m_TouchPoint = m_CircleCenter;
            }
            m_IsFinger = true;
            break;
        case ENUM_UI_TUTORIAL_SCRIPT_FINGER:
            // The finger points right at rotation 0 and positive angles turn it clockwise, so up
            // is -90 and down is 90. A token with none of the four words changes nothing.
            if (contains(token, "up")) {
                m_FingerRotation = -90.0f;
                m_IsFinger = true;
            } else if (contains(token, "down")) {
                m_FingerRotation = 90.0f;
                m_IsFinger = true;
            } else if (contains(token, "left")) {
                m_FingerRotation = 180.0f;
                m_IsFinger = true;
            } else if (contains(token, "right")) {
                m_FingerRotation = 0.0f;
                m_IsFinger = true;
            }
            break;
        case ENUM_UI_TUTORIAL_SCRIPT_TEXT_Y:
            // The sign is dropped: text_y(-120) and text_y(120) both put the text at 120.
            m_TextY = std::fabs(numbers[0]);
            break;
        case ENUM_UI_TUTORIAL_SCRIPT_DELAY:
            m_Delay = decimalAfterParen(token);
            break;
        case ENUM_UI_TUTORIAL_SCRIPT_DESC_IMAGE: {
            m_DescImagePosition = engine::Vec2(numbers[0], numbers[1]);
            // The file name is whatever follows the second comma: "desc_image(100,200,ui/a.png"
            // gives "ui/a.png". With fewer than two commas it stays empty and no picture is shown.
            const std::string::size_type first = token.find(',');
            const std::string::size_type second =
                first == std::string::npos ? first : token.find(',', first + 1);
            m_DescImageFile = second == std::string::npos ? std::string() : token.substr(second + 1);
            break;
        }
        case ENUM_UI_TUTORIAL_SCRIPT_DESC:
            parseDesc(token);
            break;
        case ENUM_UI_TUTORIAL_SCRIPT_DOUBLE_TAP:
            m_IsDoubleTap = true;
            m_DoubleTapInterval = decimalAfterParen(token);
            break;
        default:
            break;
        }
    }
}

// Sets up a callout: a slanted first leg from the given point, then a level second leg that the
// text sits on. "desc(500,300,up,right" gives directions (1,1) and (1,0), so the first leg ends
// kDescFirstLegLength to the right of and above (500,300). ParseScript has already made sure of
// the two numbers. The end of the second leg depends on the text width and is worked out in
// showDesc.
void LayerUITutorial::parseDesc(const std::string& token) {
    m_IsDescMode = true;
    m_IsFinger = true;
    const std::vector<float> numbers = numbersOf(token);
    m_DescPosition = engine::Vec2(numbers[0], numbers[1]);
    if (m_DescDirections.size() < 2) {
        m_DescDirections.assign(2, engine::Vec2(0.0f, 0.0f));
    }
    if (m_DescLegEnds.size() < 2) {
        m_DescLegEnds.assign(2, engine::Vec2(0.0f, 0.0f));
    }
    engine::Vec2& d0 = m_DescDirections[0];
    engine::Vec2& d1 = m_DescDirections[1];
    d1.y = 0.0f;
    m_DescTextAnchor = engine::Vec2(0.0f, 0.0f);
    if (contains(token, "up")) {
        d0.y = 1.0f;
        // Going up, the text stands on its lower edge above the line; going down, it hangs by its
        // upper edge below it.
        m_DescTextAnchor.y = 0.0f;
    } else if (contains(token, "down")) {
        d0.y = -1.0f;
        m_DescTextAnchor.y = 1.0f;
    }
    if (contains(token, "left")) {
        d0.x = d1.x = -1.0f;
        // The text is placed at the far end of the second leg, so it has to reach back over the
        // line: its left edge is anchored when the leg runs left, its right edge when it runs
        // right.
        m_DescTextAnchor.x = 0.0f;
    } else if (contains(token, "right")) {
        d0.x = d1.x = 1.0f;
        m_DescTextAnchor.x = 1.0f;
    }
    m_DescLegEnds[0] = m_DescPosition + d0 * kDescFirstLegLength;
}

void LayerUITutorial::OnEnter() {
    setPosition(engine::Vec2(0.0f, 0.0f));
    setVisible(true);
    // Hides what an earlier step may have left on screen; ShowUserInputUi turns on just the parts
    // the new step needs.
    for (engine::Node* node :
         {m_UiNode, static_cast<engine::Node*>(m_DescImage), m_GuideTextHolder, m_FingerNode, m_NextIcon}) {
        if (node != nullptr) {
            node->setVisible(false);
        }
    }
    // Touches stay blocked during the delay. ShowUserInputUi lifts the block under the same name,
    // so the two calls must keep matching.
    SetTouchBlockerVisible(true, "_DEFAULT_");
    if (m_UiNode != nullptr) {
        // The circle picture is created on first use and then kept, so a step with another shape
        // has to find it hidden.
        if (engine::Node* circle = m_UiNode->getChildByName(kCircleSpriteName)) {
            circle->setVisible(false);
        }
    }
    UI_ASSERT(static_cast<bool>(m_PendingShowCall), "the tutorial overlay opened without a step to show");
    if (m_PendingShowCall) {
        CallFuncAfterDelay(m_PendingShowCall, m_Delay, true);
    }
}

void LayerUITutorial::ShowUserInputUi(const std::string& msgKey) {
    if (m_UiNode != nullptr) {
        m_UiNode->setVisible(true);
    }
    SetTouchBlockerVisible(false, "_DEFAULT_");
    const bool hasArea = m_ScriptKeywords.count(ENUM_UI_TUTORIAL_SCRIPT_AREA) != 0;
    const bool hasRect = m_ScriptKeywords.count(ENUM_UI_TUTORIAL_SCRIPT_RECT) != 0;
    const bool hasCircle = m_ScriptKeywords.count(ENUM_UI_TUTORIAL_SCRIPT_CIRCLE) != 0;
    const bool hasPolygon = m_ScriptKeywords.count(ENUM_UI_TUTORIAL_SCRIPT_POLYGON) != 0;
    const int shapes = int(hasArea) + int(hasRect) + int(hasCircle) + int(hasPolygon);
    UI_ASSERT(shapes == 1, "a tutorial step should name exactly one shape");
    // Visibility decides which button can report the touch: the round one for a circle, the
    // rectangular one for the other shapes.
    if (m_RectButton != nullptr) {
        m_RectButton->setVisible(hasRect || hasPolygon || hasArea);
    }
    if (m_CircleButton != nullptr) {
        m_CircleButton->setVisible(hasCircle);
    }
    bool hasHole = true;
    if (hasCircle) {
        if (m_CircleButton != nullptr) {
            m_CircleButton->setPosition(m_TouchPoint);
            m_CircleButton->setContentSize(m_TouchRect.size);
        }
        engine::Node* circle = m_UiNode != nullptr ? m_UiNode->getChildByName(kCircleSpriteName) : nullptr;
        if (circle == nullptr && m_UiNode != nullptr) {
            circle = engine::Sprite::create(UiUtil::getTutorialStencilCircle());
            if (circle != nullptr) {
                circle->setName(kCircleSpriteName);
                m_UiNode->addChild(circle, 0);
            }
        }
        if (circle != nullptr) {
            circle->setScale(1.0f);
            const engine::Size size = circle->getContentSize();
            UI_ASSERT(std::fabs(size.width - size.height) < 0.1f, "the circle picture is not square");
            UI_ASSERT(std::fabs(size.width - 200.0f) < 0.1f, "the circle picture is not 200 points wide");
            circle->setPosition(m_CircleCenter);
            // The picture is 200 points wide, so its own radius is 100 and the scale is the wanted
            // radius over 100: radius 50 gives scale 0.5 and a width of 100.
            circle->setScale(m_CircleRadius / 100.0f);
            circle->setVisible(true);
            // Taken after position and scale are set, so the covers leave a square hole exactly as
            // large as the circle picture.
            m_HoleQuad = cornersOf(circle->getBoundingBox());
        }
    } else if (hasRect || hasPolygon || hasArea) {
        if (m_RectButton != nullptr) {
            m_RectButton->setPosition(m_TouchPoint);
            m_RectButton->setContentSize(m_TouchRect.size);
        }
    } else {
        // Without a shape there is nothing to leave open, so the covers of an earlier step are
        // hidden too.
        hasHole = false;
        for (engine::ClippingNode* clipper : m_CoverClippers) {
            if (clipper != nullptr) {
                clipper->setVisible(false);
            }
        }
    }
    if (hasHole && m_HoleQuad.size() >= 4) {
        const engine::Size win = engine::Director::getInstance()->getWinSize();
        const float w = win.width;
        const float h = win.height;
        const engine::Vec2& p0 = m_HoleQuad[0];
        const engine::Vec2& p1 = m_HoleQuad[1];
        const engine::Vec2& p2 = m_HoleQuad[2];
        const engine::Vec2& p3 = m_HoleQuad[3];
        // Four pieces wind around the hole, each running from one side of it to the window's edge.
        // With a 1280 by 720 window and a hole from (100,200) to (300,260), they cover x 0 to 100
        // above y 200, x 100 to 1280 above y 260, x 300 to 1280 below y 260, and x 0 to 300 below
        // y 200. They meet without overlapping, so no strip is covered twice.
        const std::array<std::array<engine::Vec2, 5>, 4> pieces = {{
            {p0, p1, engine::Vec2(p1.x, h), engine::Vec2(0, h), engine::Vec2(0, p0.y)},
            {p1, p2, engine::Vec2(w, p2.y), engine::Vec2(w, h), engine::Vec2(p1.x, h)},
            {p2, p3, engine::Vec2(p3.x, 0), engine::Vec2(w, 0), engine::Vec2(w, p2.y)},
            {p3, p0, engine::Vec2(0, p0.y), engine::Vec2(0, 0), engine::Vec2(p3.x, 0)},
        }};
        for (size_t i = 0; i < 4; ++i) {
            engine::ClippingNode* clipper = m_CoverClippers[i];
            if (clipper == nullptr) {
                continue;
            }
            engine::DrawNode* stencil = engine::DrawNode::create();
            stencil->drawPolygon(pieces[i].data(), 5, engine::Color4F(1, 1, 1, 1), 0.0f,
                                 engine::Color4F(1, 1, 1, 1));
            clipper->setStencil(stencil);
            clipper->setVisible(true);
        }
    }
    if (m_IsArea && m_AreaRectNode != nullptr) {
        m_AreaRectNode->setContentSize(m_AreaRect.size);
        m_AreaRectNode->setPosition(m_AreaCenter);
        m_AreaRectNode->setVisible(true);
    }
    if (m_FingerNode != nullptr) {
        m_FingerNode->setPosition(m_TouchPoint);
        m_FingerNode->setRotation(m_FingerRotation);
        m_FingerNode->setVisible(m_IsFinger);
    }
    if (m_GuideTextHolder != nullptr) {
        m_GuideTextHolder->setVisible(!m_IsDescMode);
    }
    if (!m_IsDescMode) {
        if (m_GuideText != nullptr) {
            m_GuideText->SetString(ResourceManager::GetUiString(msgKey));
        }
        if (m_GuideTextHolder != nullptr) {
            m_GuideTextHolder->setPosition(engine::Vec2(m_GuideTextHolder->getPosition().x, m_TextY));
        }
        if (m_GuideTextLayer != nullptr) {
            // Plays once; OnAniEnded then switches the text to its "loop" animation.
            m_GuideTextLayer->PlayEx("textarea_open", false);
        }
        // A guide step shows no callout: the text, the dot and the last stamped dots of an earlier
        // callout step of this overlay would stay over it.
        if (m_DescText != nullptr) {
            m_DescText->GetText()->setOpacity(255);
            m_DescText->GetText()->setVisible(false);
        }
        if (m_DotEffect != nullptr) {
            m_DotEffect->setVisible(false);
        }
        for (engine::Sprite* dot : m_DotSprites) {
            dot->setVisible(false);
        }
    } else {
        showDesc(msgKey);
    }
    if (m_FingerNode != nullptr && m_FingerNode->isVisible() && m_TouchEffect != nullptr) {
        m_TouchEffect->PlayEx("loop", true);
    }
    if (!m_DescImageFile.empty() && m_DescImage != nullptr) {
        m_DescImage->loadTexture(m_DescImageFile);
        m_DescImage->setPosition(m_DescImagePosition);
        m_DescImage->setVisible(true);
    }
    if (m_IsDoubleTap) {
        // Interval 0 runs the timer each frame. OnUserTouch stops it when the step ends.
        schedule([this](float dt) { UpdateLastTouchTime(dt); }, 0.0f, kLastTouchKey);
    }
    // With the call cleared, opening the overlay again without a new SetData trips the assertion
    // in OnEnter.
    m_PendingShowCall = nullptr;
}

void LayerUITutorial::showDesc(const std::string& msgKey) {
    if (m_RectButton != nullptr) {
        // A callout has no single target, so the button is stretched over the whole screen,
        // replacing the size and position ShowUserInputUi has just given it.
        m_RectButton->setContentSize(engine::Size(kScreenWidth, kScreenHeight));
        m_RectButton->setPosition(engine::Vec2(kScreenWidth * 0.5f, kScreenHeight * 0.5f));
    }
    if (m_FingerNode != nullptr) {
        m_FingerNode->setVisible(false);
    }
    if (m_GuideTextHolder != nullptr) {
        m_GuideTextHolder->setVisible(false);
    }
    if (m_DotEffect != nullptr) {
        m_DotEffect->setVisible(true);
        m_DotEffect->setPosition(m_DescPosition);
    }
    for (engine::Sprite* dot : m_DotSprites) {
        dot->setPosition(engine::Vec2(-10000.0f, 0.0f));
        // A guide step hides the dots, and DrawLine can stamp them only while they are visible.
        dot->setVisible(true);
    }
    engine::ui::Text* text = m_DescText != nullptr ? m_DescText->GetText() : nullptr;
    if (text != nullptr) {
        text->setVisible(true);
        m_DescText->SetString(ResourceManager::GetUiString(msgKey));
        // Measured after the string is set, because the length of the second leg follows the width
        // of the text.
        const float width = text->getBoundingBox().size.width;
        const engine::Vec2& d0 = m_DescDirections[0];
        const engine::Vec2& d1 = m_DescDirections[1];
        m_DescLegEnds[1] = m_DescLegEnds[0];
        // The leg is the text width plus kDescFirstLegLength, to the left or right according to
        // d1.
        m_DescLegEnds[1].x += (width + kDescFirstLegLength) * d1.x;
        engine::Vec2 at(m_DescLegEnds[1].x, m_DescLegEnds[1].y + d0.y * 10.0f);
        if (d1.x > 0.0f) {
            // Leaves room for the next icon: the text ends 32 points before the end of the leg,
            // and the icon, placed 16 points after the text, falls in the middle of that gap.
            at.x -= 32.0f;
        }
        text->setPosition(at);
        text->setAnchorPoint(m_DescTextAnchor);
        // Transparent but visible, so that the fade at the end of updateLineDrawing can bring it
        // in.
        text->setOpacity(0);
        if (m_NextIcon != nullptr) {
            // Read again after position and anchor are set, since both move the box.
            const engine::Rect box = text->getBoundingBox();
            m_NextIcon->setPosition(
                engine::Vec2(box.origin.x + box.size.width + 16.0f, box.origin.y + box.size.height * 0.5f));
        }
    }
    UI_ASSERT(m_RenderTexture == nullptr, "a second callout picture while one is shown");
    m_RenderTexture =
        engine::RenderTexture::create(static_cast<int>(kScreenWidth), static_cast<int>(kScreenHeight));
    if (m_RenderTexture != nullptr) {
        // The dots are stamped in screen points; the picture is centred on the screen's middle so that
        // each shows where it was stamped.
        m_RenderTexture->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        m_RenderTexture->setPosition(engine::Vec2(kScreenWidth * 0.5f, kScreenHeight * 0.5f));
        addChild(m_RenderTexture);
    }
    // The drawing state starts over at the callout's point on leg 0; touches are ignored until
    // m_IsLineComplete turns true.
    m_LineStart = m_DescPosition;
    m_LineEnd = m_DescLegEnds[0];
    m_LegIndex = 0;
    m_IsLineComplete = false;
    schedule([this](float dt) { updateLineDrawing(dt); }, 0.0f, kUpdateLineKey);
}

bool LayerUITutorial::isLegEndPassed(const engine::Vec2& a, const engine::Vec2& b) const {
    // m_LegIndex reaches 2 once both legs are done, so it is held to the last valid leg.
    const size_t leg = static_cast<size_t>(std::min(m_LegIndex, 1));
    if (m_DescDirections.size() < 2 || m_DescLegEnds.size() < 2) {
        return true;
    }
    const engine::Vec2& d = m_DescDirections[leg];
    const engine::Vec2& end = m_DescLegEnds[leg];
    // A leg without a direction has nowhere to go: it counts as done. Landing on the end counts too.
    if (d.x == 0.0f && d.y == 0.0f) {
        return true;
    }
    // On an axis the leg moves along, the offsets of a and b from the end have opposite signs once
    // the end lies between them. With the end at 100, going from 90 to 110 gives -100 and counts
    // as passed; from 90 to 96 gives 40 and does not. One axis is enough.
    const bool passedX = d.x != 0.0f && (a.x - end.x) * (b.x - end.x) <= kLegEpsilon;
    const bool passedY = d.y != 0.0f && (a.y - end.y) * (b.y - end.y) <= kLegEpsilon;
    return passedX || passedY;
}

void LayerUITutorial::updateLineDrawing(float dt) {
    if (m_DescDirections.size() < 2) {
        unschedule(kUpdateLineKey);
        return;
    }
    const int k = m_LegIndex;
    // A copy is needed because DrawLine moves m_LineStart, and the check below has to compare both
    // ends of this frame's stretch.
    const engine::Vec2 start = m_LineStart;
    // At 1200 points per second and a frame of 1/60 second, the line grows by 20 points along each
    // axis of its direction.
    m_LineEnd = start + m_DescDirections[static_cast<size_t>(k)] * (m_LineSpeed * dt);
    DrawLine();
    if (!isLegEndPassed(start, m_LineEnd)) {
        return;
    }
    m_LegIndex = k + 1;
    if (m_LegIndex < 2) {
        // The second leg starts at the exact corner, not where the frame overshot to, so the line
        // does not drift with the frame rate.
        m_LineStart = m_DescLegEnds[static_cast<size_t>(k)];
        return;
    }
    if (m_DescText != nullptr) {
        m_DescText->GetText()->runAction(engine::FadeIn::create(1.0f));
    }
    if (m_NextIcon != nullptr) {
        m_NextIcon->setVisible(true);
    }
    // From here on OnBtnClick accepts a touch as the end of the callout.
    m_IsLineComplete = true;
    unschedule(kUpdateLineKey);
}

void LayerUITutorial::DrawLine() {
    engine::Renderer* renderer = engine::Director::getInstance()->getRenderer();
    const float length = m_LineStart.distance(m_LineEnd);
    if (m_RenderTexture != nullptr && renderer != nullptr && !m_DotSprites.empty()) {
        // Only the newest stretch is drawn in each call; the earlier dots stay in the picture
        // because it is not cleared in between.
        m_RenderTexture->begin(*renderer);
        // A short stretch gets two stamps per point: for a length of 20, n and m are 20 and q is
        // 1, so 40 stamps are set half a point apart.
        const int n = static_cast<int>(std::max(length, 1.0f));
        const int q = n / 200 + 1;
        const int m = n / q;
        if (m > 0) {
            const engine::Vec2 step =
                (m_LineEnd - m_LineStart) / static_cast<float>(m) * static_cast<float>(q) * 0.5f;
            for (int i = 0; i < 2 * m; ++i) {
                engine::Sprite* dot = m_DotSprites[static_cast<size_t>(m_DotIndex)];
                dot->setPosition(m_LineStart);
                dot->visit(*renderer, engine::Mat4::IDENTITY, 0);
                m_DotIndex = (m_DotIndex + 1) % kDotSpriteCount;
                const engine::Vec2 previous = m_LineStart;
                m_LineStart += step;
                // Stops at the end of the leg, so a frame that overshoots it does not stamp dots
                // past the corner or the text.
                if (isLegEndPassed(previous, m_LineStart)) {
                    break;
                }
            }
        }
        m_RenderTexture->end(*renderer);
    }
    // The loop moved m_LineStart in steps, so it is set to the exact end here. This also runs when
    // nothing can be drawn, which lets the line finish and the text appear even without a picture
    // or dots.
    m_LineStart = m_LineEnd;
}

void LayerUITutorial::OnAniEnded(const std::string& name) {
    if (name == "textarea_open") {
        if (m_GuideTextLayer != nullptr) {
            m_GuideTextLayer->PlayEx("loop", true);
        }
    } else if (name == "touch_blocker") {
        // The touch animation was started by a wrong touch; afterwards the effect goes back to its
        // idle loop, handed over through a delayed call of zero seconds.
        CallFuncAfterDelay(
            [this] {
                if (m_TouchEffect != nullptr) {
                    m_TouchEffect->PlayEx("loop", true);
                }
            },
            0.0f, false);
    }
}

bool LayerUITutorial::OnBtnClick(engine::Ref* sender, const std::string& callbackName,
                                 const engine::Value& value) {
    // The base class sees the click first, and one it handles goes no further.
    if (LayerBase::OnBtnClick(sender, callbackName, value)) {
        return true;
    }
    if (callbackName == "user_touch") {
        // Touches on a callout are dropped while its line is still being drawn, so it cannot be
        // dismissed before its text starts to appear.
        if (!m_IsDescMode || m_IsLineComplete) {
            OnUserTouch();
        }
    } else if (callbackName == "invalid_touch") {
        if (m_TouchEffect != nullptr) {
            m_TouchEffect->PlayEx("touch", false);
        }
        CSoundManager::getInstance()->playEffect("button_warning.mp3", false, 1.0f);
    }
    // The result is false for the two names handled above as well, so a caller cannot tell from it
    // that they were used.
    return false;
}

void LayerUITutorial::UpdateLastTouchTime(float dt) {
    m_TimeSinceLastTouch += dt;
}

void LayerUITutorial::OnUserTouch() {
    // With an interval of 0.3, a first touch restarts the timer and returns. A second one 0.2
    // seconds later goes through, while one after 0.5 seconds counts as a new first tap.
    if (m_IsDoubleTap && m_TimeSinceLastTouch > m_DoubleTapInterval) {
        m_TimeSinceLastTouch = 0.0f;
        return;
    }
    CSoundManager::getInstance()->playEffect("global_btn_effect.mp3", false, 1.0f);
    // Blocking before the overlay hides keeps a further touch from ending the same step twice.
    SetTouchBlockerVisible(true, "_DEFAULT_");
    setVisible(false);
    if (m_IsDescMode && m_RenderTexture != nullptr) {
        m_RenderTexture->removeFromParent();
        // The parent held the picture, so the pointer is cleared with it; showDesc asserts that
        // none is left when the next callout starts.
        m_RenderTexture = nullptr;
    }
    if (m_IsDoubleTap) {
        unschedule(kLastTouchKey);
    }
    HideTopPopup();
    // Sent last, when the popup has been told to hide and the step's timer and picture are gone,
    // so the receiver can open the next step.
    SendSceneMessage(Util::String("INPUT_EVENT_END"));
}
