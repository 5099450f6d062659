#pragma once

#include "engine/base/Color4B.h"
#include "engine/base/Mat4.h"
#include "engine/base/Rect.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

#include <vector>

namespace engine {

// The kinds of scene change the game can ask for, by their numbers.
enum class TransitionKind {
    JUMP_ZOOM = 0,
    RADIAL_WIPE_ANTICLOCKWISE = 1,
    RADIAL_WIPE_CLOCKWISE = 2,
    HORIZONTAL_WIPE = 3,
    VERTICAL_WIPE = 4,
    WIPE_CENTRE_OUT = 5,
    WIPE_EDGES_IN = 6,
    CROSS_FADE = 7,
    PAGE_TURN_FORWARD = 8,
    PAGE_TURN_BACKWARD = 9,
    FADE_TILES_TO_TOP_RIGHT = 10,
    FADE_TILES_TO_BOTTOM_LEFT = 11,
    FADE_ROWS_UP = 12,
    FADE_ROWS_DOWN = 13,
    TURN_OFF_TILES = 14,
    SPLIT_ROWS = 15,
    SPLIT_COLUMNS = 16,
    FADE_BLACK = 17,
    FADE_WHITE = 18,
    FLIP_X_LEFT_OVER = 19,
    FLIP_X_RIGHT_OVER = 20,
    FLIP_Y_UP_OVER = 21,
    FLIP_Y_DOWN_OVER = 22,
    FLIP_ANGULAR_LEFT_OVER = 23,
    FLIP_ANGULAR_RIGHT_OVER = 24,
    ZOOM_FLIP_X_LEFT_OVER = 25,
    ZOOM_FLIP_X_RIGHT_OVER = 26,
    ZOOM_FLIP_Y_UP_OVER = 27,
    ZOOM_FLIP_Y_DOWN_OVER = 28,
    ZOOM_FLIP_ANGULAR_LEFT_OVER = 29,
    ZOOM_FLIP_ANGULAR_RIGHT_OVER = 30,
    SHRINK_GROW = 31,
    ROTATE_ZOOM = 32,
    MOVE_IN_LEFT = 33,
    MOVE_IN_RIGHT = 34,
    MOVE_IN_TOP = 35,
    MOVE_IN_BOTTOM = 36,
    SLIDE_IN_LEFT = 37,
    SLIDE_IN_RIGHT = 38,
    SLIDE_IN_TOP = 39,
    SLIDE_IN_BOTTOM = 40,
};
inline constexpr int TRANSITION_KIND_COUNT = 41;

// TransitionScene shows the change from the running scene to the next one over a given time, then
// hands the next scene to the director. It takes the outgoing scene from the director when it is made
// and, once it runs, enters the incoming scene itself, so that the incoming scene's actions and timers
// already run while it comes into view; the director then takes that scene over without entering it
// again, and gives it onEnterTransitionDidFinish. The outgoing scene has exited by then and is only
// drawn, frozen as it was. Subclasses draw both scenes for a progress from 0 to 1 and never move the
// scenes themselves: every effect is a transform, a clip or an overlay, so the incoming scene arrives
// untouched.
class TransitionScene : public Scene {
public:
    // Null for a null scene.
    static TransitionScene* create(TransitionKind kind, float duration, Scene* incoming);

    Scene* getInScene() const { return _inScene.get(); }
    Scene* getOutScene() const { return _outScene.get(); }
    float getDuration() const { return _duration; }
    // 0 at the start, 1 when done.
    float getProgress() const;

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void visit(Renderer& renderer, const Mat4& parentTransform, uint32_t parentFlags) override;

protected:
    TransitionScene() = default;
    bool initWithDuration(float duration, Scene* incoming);

    // Draws the frame at progress t.
    virtual void drawTransition(Renderer& renderer, const Mat4& parent, float t) = 0;

    // A scene (when present) drawn under an extra transform given in design units.
    static void drawScene(Renderer& renderer, Scene* scene, const Mat4& transform);
    // Solid rectangles in design units; the colour is straight (not premultiplied) RGBA.
    void drawRects(Renderer& renderer, const Mat4& parent, const std::vector<Rect>& rects,
                   const Color4B& color);
    // Draws scene only inside the union of rects (a stencil mask).
    void drawSceneInside(Renderer& renderer, const Mat4& parent, Scene* scene,
                         const std::vector<Rect>& rects);
    Size winSize() const;

    // m applied about the point centre.
    static Mat4 about(const Vec2& centre, const Mat4& m);
    static Mat4 translation(float x, float y) { return Mat4::createTranslation(x, y, 0); }
    static Mat4 scale(float x, float y) { return Mat4::createScale(x, y, 1); }
    // Clockwise degrees, as nodes rotate.
    static Mat4 rotation(float degreesClockwise);
    // x += tan(x angle) * y, y += tan(y angle) * x.
    static Mat4 skew(float degreesX, float degreesY);

private:
    void finish();

    RefPtr<Scene> _inScene;
    RefPtr<Scene> _outScene;
    float _duration = 0;
    float _elapsed = 0;
    bool _finished = false;
    bool _enteredIncoming = false;
    std::vector<Quad> _quads;
};

} // namespace engine
