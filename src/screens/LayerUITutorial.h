#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"
#include "ui/LayerBase.h"

#include <array>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {
class ClippingNode;
class Node;
class RenderTexture;
class Sprite;
namespace ui {
class ImageView;
class Widget;
} // namespace ui
} // namespace engine

class LayerAnimation;
class UiTextMultiColor;

// The keywords of an overlay script, in the order a token is matched against them.
enum ENUM_UI_TUTORIAL_SCRIPT {
    ENUM_UI_TUTORIAL_SCRIPT_AREA = 0,
    ENUM_UI_TUTORIAL_SCRIPT_RECT = 1,
    ENUM_UI_TUTORIAL_SCRIPT_CIRCLE = 2,
    ENUM_UI_TUTORIAL_SCRIPT_POLYGON = 3,
    ENUM_UI_TUTORIAL_SCRIPT_FINGER = 4,
    ENUM_UI_TUTORIAL_SCRIPT_TEXT_Y = 5,
    ENUM_UI_TUTORIAL_SCRIPT_DELAY = 6,
    ENUM_UI_TUTORIAL_SCRIPT_DESC_IMAGE = 7,
    ENUM_UI_TUTORIAL_SCRIPT_DESC = 8,
    ENUM_UI_TUTORIAL_SCRIPT_DOUBLE_TAP = 9,
    ENUM_UI_TUTORIAL_SCRIPT_COUNT = 10,
};

// The overlay through which a tutorial step waits for the player. A short script says where to touch
// and what to show: the screen is dimmed but for a rectangle, polygon or circle around the target, a
// finger points at it, a guide text or a callout explains it, a picture may be shown, and the step may
// wait a while first or want a double tap. A touch on the target closes the overlay and posts
// "INPUT_EVENT_END", which ends the step; a touch elsewhere only warns. In callout mode the text
// stands at the end of a dotted line that grows from a point of the screen, and once the line is
// complete a touch anywhere ends the step. Its clicks pass while a tutorial runs.
class LayerUITutorial : public LayerBase {
public:
    // The design screen the script's coordinates refer to, origin at the lower left.
    static constexpr float kScreenWidth = 1280.0f;
    static constexpr float kScreenHeight = 720.0f;
    // The callout's first leg, and the dot sprites stamped in turn along its line.
    static constexpr float kDescFirstLegLength = 70.0f;
    static constexpr int kDotSpriteCount = 200;

    // The keyword of each ENUM_UI_TUTORIAL_SCRIPT value.
    static const char* getScriptKeyword(ENUM_UI_TUTORIAL_SCRIPT keyword);

    static LayerUITutorial* create();
    ~LayerUITutorial() override;

    void SetupLayoutScene() override;
    // "script", "msg_key" (the key of the guide or callout text) and "from_scene_type".
    void SetData(ArgumentMap* arguments) override;
    void OnEnter() override;
    bool OnBtnClick(engine::Ref* sender, const std::string& callbackName,
                    const engine::Value& value) override;
    void OnAniEnded(const std::string& name) override;

    void ParseScript(std::string& script);
    void ShowUserInputUi(const std::string& msgKey);
    void OnUserTouch();
    // Every frame of a double-tap step.
    void UpdateLastTouchTime(float dt);
    // Every frame while the callout line grows.
    void updateLineDrawing(float dt);
    // Stamps the dots from the line start to the line end and leaves the start at the end.
    void DrawLine();

protected:
    // Reads the callout line's speed from the constants table.
    LayerUITutorial();
    friend class LayerBase;

private:
    void parseDesc(const std::string& token);
    void showDesc(const std::string& msgKey);
    // Whether the stretch from a to b passes the current leg's end on either axis.
    bool isLegEndPassed(const engine::Vec2& a, const engine::Vec2& b) const;

    // Layout nodes.
    engine::Node* m_UiNode = nullptr;
    engine::ui::Widget* m_RectButton = nullptr;
    engine::ui::Widget* m_CircleButton = nullptr;
    std::array<engine::ClippingNode*, 4> m_CoverClippers = {};
    engine::Node* m_GuideTextHolder = nullptr;
    LayerAnimation* m_GuideTextLayer = nullptr;
    std::shared_ptr<UiTextMultiColor> m_GuideText;
    float m_DefaultTextY = 0.0f;
    engine::Node* m_AreaRectNode = nullptr;
    engine::ui::ImageView* m_DescImage = nullptr;
    engine::Node* m_FingerNode = nullptr;
    LayerAnimation* m_TouchEffect = nullptr;

    // The parsed script.
    std::set<ENUM_UI_TUTORIAL_SCRIPT> m_ScriptKeywords;
    engine::Rect m_TouchRect;
    engine::Vec2 m_TouchPoint;
    engine::Vec2 m_CircleCenter;
    float m_CircleRadius = 0.0f;
    // Lower left, upper left, upper right, lower right of the undimmed region.
    std::vector<engine::Vec2> m_HoleQuad;
    engine::Rect m_AreaRect;
    engine::Vec2 m_AreaCenter;
    bool m_IsArea = false;
    bool m_IsFinger = false;
    float m_FingerRotation = 0.0f;
    float m_TextY = 0.0f;
    float m_Delay = 0.0f;
    std::string m_DescImageFile;
    engine::Vec2 m_DescImagePosition;
    bool m_IsDoubleTap = false;
    float m_DoubleTapInterval = 0.0f;
    float m_TimeSinceLastTouch = 99999.0f;
    int m_FromSceneType = 0;
    std::function<void()> m_PendingShowCall;

    // The callout.
    bool m_IsDescMode = false;
    engine::Vec2 m_DescPosition;
    // The directions of the two legs and where each ends; made the first time a callout is parsed.
    std::vector<engine::Vec2> m_DescDirections;
    std::vector<engine::Vec2> m_DescLegEnds;
    engine::Vec2 m_DescTextAnchor = engine::Vec2(0.5f, 0.5f);
    engine::Vec2 m_LineStart;
    engine::Vec2 m_LineEnd;
    int m_LegIndex = 0;
    bool m_IsLineComplete = false;
    // Points per second.
    float m_LineSpeed = 0.0f;
    std::shared_ptr<UiTextMultiColor> m_DescText;
    engine::Node* m_DotEffect = nullptr;
    engine::Node* m_NextIcon = nullptr;
    std::vector<engine::Sprite*> m_DotSprites;
    int m_DotIndex = 0;
    // Present only while a callout step is shown.
    engine::RenderTexture* m_RenderTexture = nullptr;
};
