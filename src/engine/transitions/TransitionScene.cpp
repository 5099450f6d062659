/*
 * Runs the timeline and the scene hand-over that the effects share, and gives them their drawing
 * tools. create() maps a kind to a subclass, whose own create() calls initWithDuration to capture
 * both scenes. Once entered, update() adds up time while visit() turns it into progress for
 * drawTransition; when the time is up, finish() passes the incoming scene to the director. The
 * flags _finished and _enteredIncoming tell onExit whether the incoming scene must leave too.
 */
#include "engine/transitions/TransitionScene.h"

#include "engine/scene/Director.h"
#include "engine/transitions/TransitionFade.h"
#include "engine/transitions/TransitionFlip.h"
#include "engine/transitions/TransitionPageTurn.h"
#include "engine/transitions/TransitionSlide.h"
#include "engine/transitions/TransitionSplit.h"
#include "engine/transitions/TransitionTiles.h"
#include "engine/transitions/TransitionWipe.h"
#include "engine/transitions/TransitionZoom.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

TransitionScene* TransitionScene::create(TransitionKind kind, float duration, Scene* incoming) {
    using K = TransitionKind;
    const int number = int(kind);
    switch (kind) {
    case K::JUMP_ZOOM:
        return TransitionZoom::create(TransitionZoom::Style::JUMP_ZOOM, duration, incoming);
    case K::SHRINK_GROW:
        return TransitionZoom::create(TransitionZoom::Style::SHRINK_GROW, duration, incoming);
    case K::ROTATE_ZOOM:
        return TransitionZoom::create(TransitionZoom::Style::ROTATE_ZOOM, duration, incoming);
    case K::RADIAL_WIPE_ANTICLOCKWISE:
    case K::RADIAL_WIPE_CLOCKWISE:
    case K::HORIZONTAL_WIPE:
    case K::VERTICAL_WIPE:
    case K::WIPE_CENTRE_OUT:
    case K::WIPE_EDGES_IN:
        // Kinds 1 to 6 become Shape values 0 to 5, so both enums must keep the same order; the
        // tile, move and slide kinds below rely on the same subtraction.
        return TransitionWipe::create(TransitionWipe::Shape(number - int(K::RADIAL_WIPE_ANTICLOCKWISE)),
                                      duration, incoming);
    case K::CROSS_FADE:
        return TransitionCrossFade::create(duration, incoming);
    case K::FADE_BLACK:
        return TransitionFade::create(duration, incoming, Color4B(0, 0, 0, 255));
    case K::FADE_WHITE:
        return TransitionFade::create(duration, incoming, Color4B(255, 255, 255, 255));
    case K::PAGE_TURN_FORWARD:
    case K::PAGE_TURN_BACKWARD:
        return TransitionPageTurn::create(duration, incoming, kind == K::PAGE_TURN_BACKWARD);
    case K::FADE_TILES_TO_TOP_RIGHT:
    case K::FADE_TILES_TO_BOTTOM_LEFT:
    case K::FADE_ROWS_UP:
    case K::FADE_ROWS_DOWN:
    case K::TURN_OFF_TILES:
        return TransitionTiles::create(TransitionTiles::Pattern(number - int(K::FADE_TILES_TO_TOP_RIGHT)),
                                       duration, incoming);
    case K::SPLIT_ROWS:
    case K::SPLIT_COLUMNS:
        return TransitionSplit::create(duration, incoming, kind == K::SPLIT_COLUMNS);
    case K::MOVE_IN_LEFT:
    case K::MOVE_IN_RIGHT:
    case K::MOVE_IN_TOP:
    case K::MOVE_IN_BOTTOM:
        return TransitionSlide::create(TransitionSlide::From(number - int(K::MOVE_IN_LEFT)), false, duration,
                                       incoming);
    case K::SLIDE_IN_LEFT:
    case K::SLIDE_IN_RIGHT:
    case K::SLIDE_IN_TOP:
    case K::SLIDE_IN_BOTTOM:
        return TransitionSlide::create(TransitionSlide::From(number - int(K::SLIDE_IN_LEFT)), true, duration,
                                       incoming);
    default:
        break;
    }
    if (number >= int(K::FLIP_X_LEFT_OVER) && number <= int(K::ZOOM_FLIP_ANGULAR_RIGHT_OVER)) {
        const int flip = number - int(K::FLIP_X_LEFT_OVER);
        // The twelve flips are six plain ones, then six zoomed, in pairs per axis. Kind 28 gives
        // flip 9: zoomed, axis (9 % 6) / 2 = 1 for Y, and odd, so the second orientation.
        const bool zoomed = flip >= 6;
        const auto axis = TransitionFlip::Axis((flip % 6) / 2);
        return TransitionFlip::create(axis, flip % 2 == 1, zoomed, duration, incoming);
    }
    return nullptr;
}

bool TransitionScene::initWithDuration(float duration, Scene* incoming) {
    if (incoming == nullptr || !Scene::init()) {
        return false;
    }
    _duration = std::max(duration, 0.0f);
    _inScene = incoming;
    Scene* running = Director::getInstance()->getRunningScene();
    // When the incoming scene is already the running one, _outScene stays null and drawScene skips
    // it.
    if (running != incoming) {
        _outScene = running;
    }
    return true;
}

float TransitionScene::getProgress() const {
    // A zero duration counts as done, which also avoids dividing by zero.
    return _duration > 0 ? std::clamp(_elapsed / _duration, 0.0f, 1.0f) : 1.0f;
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    // A scene that is already running must not be entered twice; the flag records that this
    // transition did the entering and so owes the matching exit.
    if (!_inScene->isRunning()) {
        _inScene->onEnter();
        _enteredIncoming = true;
    }
    scheduleUpdate();
}

void TransitionScene::onExit() {
    Scene::onExit();
    // Replaced by something other than its own end: the incoming scene never takes over, so it
    // leaves with the transition.
    if (!_finished && _enteredIncoming && _inScene->isRunning()) {
        _inScene->onExit();
        _inScene->cleanup();
    }
}

void TransitionScene::update(float dt) {
    _elapsed += dt;
    // A late frame may overshoot the duration, which getProgress clamps; a duration of 0 ends on
    // the first update.
    if (!_finished && _elapsed >= _duration) {
        finish();
    }
}

void TransitionScene::finish() {
    // Set before replaceScene, so that an onExit brought about by the replacement leaves the
    // incoming scene running.
    _finished = true;
    unscheduleUpdate();
    Director::getInstance()->replaceScene(_inScene.get());
}

void TransitionScene::visit(Renderer& renderer, const Mat4& parentTransform, uint32_t) {
    if (isVisible()) {
        drawTransition(renderer, parentTransform, getProgress());
    }
}

void TransitionScene::drawScene(Renderer& renderer, Scene* scene, const Mat4& transform) {
    if (scene != nullptr) {
        scene->visit(renderer, transform, 0);
    }
}

void TransitionScene::drawRects(Renderer& renderer, const Mat4& parent, const std::vector<Rect>& rects,
                                const Color4B& color) {
    if (rects.empty()) {
        return;
    }
    // The batch blends premultiplied colour, so each channel is scaled by alpha first: 200 at
    // alpha 128 becomes 100.
    const float a = color.a / 255.0f;
    const Color4B premultiplied(uint8_t(color.r * a), uint8_t(color.g * a), uint8_t(color.b * a), color.a);
    _quads.clear();
    for (const Rect& r : rects) {
        const float x0 = r.getMinX(), x1 = r.getMaxX(), y0 = r.getMinY(), y1 = r.getMaxY();
        _quads.push_back({{Vec2(x0, y0), premultiplied, Vec2(0, 1)},
                          {Vec2(x1, y0), premultiplied, Vec2(1, 1)},
                          {Vec2(x0, y1), premultiplied, Vec2(0, 0)},
                          {Vec2(x1, y1), premultiplied, Vec2(1, 0)}});
    }
    QuadBatch batch;
    batch.texture = 0;
    batch.blend = BlendFunc::ALPHA_PREMULTIPLIED;
    batch.transform = &parent;
    batch.quads = _quads.data();
    batch.count = _quads.size();
    renderer.drawQuads(batch);
}

void TransitionScene::drawSceneInside(Renderer& renderer, const Mat4& parent, Scene* scene,
                                      const std::vector<Rect>& rects) {
    // No rects means an empty mask, so nothing of the scene is drawn.
    if (rects.empty()) {
        return;
    }
    // The order matters: open the stencil, draw the mask, switch to content, draw the scene,
    // close. Each push needs its pop.
    renderer.pushStencil(false, 1.0f);
    drawRects(renderer, parent, rects, Color4B(255, 255, 255, 255));
    renderer.beginStencilContent();
    drawScene(renderer, scene, parent);
    renderer.popStencil();
}

Size TransitionScene::winSize() const {
    return Director::getInstance()->getWinSize();
}

Mat4 TransitionScene::about(const Vec2& centre, const Mat4& m) {
    // The rightmost matrix acts first: centre moves to the origin, m applies, and centre moves
    // back. Halving about (100, 50) takes (120, 50) to (110, 50).
    return translation(centre.x, centre.y) * m * translation(-centre.x, -centre.y);
}

Mat4 TransitionScene::rotation(float degreesClockwise) {
    return Mat4::createRotationZ(-degreesClockwise * std::numbers::pi_v<float> / 180.0f);
}

Mat4 TransitionScene::skew(float degreesX, float degreesY) {
    Mat4 m;
    // Element 4 feeds y into x and element 1 feeds x into y; skew(45, 0) moves (0, 10) to (10,
    // 10).
    m.m[4] = std::tan(degreesX * std::numbers::pi_v<float> / 180.0f);
    m.m[1] = std::tan(degreesY * std::numbers::pi_v<float> / 180.0f);
    return m;
}

} // namespace engine
