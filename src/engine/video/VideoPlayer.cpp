/*
 * Connects a VideoPlayback to a widget: each update runs the playback, uploads a new picture into
 * a texture, and draw() paints that texture as a single quad. _shownTime links the steps, holding
 * the time of the uploaded picture, or -1 when there is none to show for the current file.
 * Playback events pass through to the listener with the player as sender.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

#include <algorithm>

namespace engine::ui {

VideoPlayer* VideoPlayer::create() {
    auto* player = new VideoPlayer();
    if (!player->init()) {
        delete player;
        return nullptr;
    }
    player->autorelease();
    return player;
}

bool VideoPlayer::init() {
    if (!Widget::init()) {
        return false;
    }
    _playback.setEventCallback([this](VideoPlayback::EventType event) { onPlaybackEvent(event); });
    return true;
}

void VideoPlayer::onEnter() {
    Widget::onEnter();
    // Without scheduled updates the clock would stand still and no event would be delivered.
    scheduleUpdate();
}

void VideoPlayer::setFileName(const std::string& fileName) {
    _playback.setFileName(fileName);
    // Picture times are never negative, so -1 hides the old picture and forces an upload even if
    // the new file also starts at 0.
    _shownTime = -1.0;
}

void VideoPlayer::play() {
    _playback.play();
}
void VideoPlayer::pause() {
    _playback.pause();
}
void VideoPlayer::resume() {
    _playback.resume();
}
void VideoPlayer::stop() {
    _playback.stop();
}
void VideoPlayer::seekTo(float seconds) {
    _playback.seekTo(seconds);
}

void VideoPlayer::onPlaybackEvent(VideoPlayback::EventType event) {
    RefPtr<VideoPlayer> keep(this); // a listener may remove the player
    if (_callback) {
        // Converts by number, so both enums must keep the same values.
        _callback(this, EventType(int(event)));
    }
}

void VideoPlayer::update(float dt) {
    Widget::update(dt);
    // Held for the whole update, since frame points into a member of this player and is used after
    // the listeners have run.
    RefPtr<VideoPlayer> keep(this);
    const VideoFrame* frame = _playback.update(dt);
    // The screen may refresh more often than the video changes; an equal time means the picture is
    // already uploaded.
    if (frame && frame->time != _shownTime) {
        showFrame(*frame);
    }
}

void VideoPlayer::showFrame(const VideoFrame& frame) {
    _shownTime = frame.time;
    if (!_texture || _texture->getPixelsWide() != frame.width || _texture->getPixelsHigh() != frame.height) {
        auto* texture = new Texture2D();
        _texture = RefPtr<Texture2D>(texture);
        // RefPtr took its own reference, so this drops the one from new and leaves _texture as the
        // owner.
        texture->release();
        // Video pictures are opaque, so their bytes are already premultiplied.
        if (!texture->initWithPremultipliedRGBA(frame.rgba.data(), frame.width, frame.height)) {
            // With no texture draw() paints nothing; the next picture with a new time tries again.
            _texture = RefPtr<Texture2D>();
        }
        return;
    }
    _texture->updateRegion(0, 0, frame.width, frame.height, frame.rgba.data());
}

Rect VideoPlayer::pictureRect() const {
    Rect box(Vec2::ZERO, getContentSize());
    if (_fullScreen) {
        const Director* director = Director::getInstance();
        const Vec2 low = convertToNodeSpace(director->getVisibleOrigin());
        const Vec2 high = convertToNodeSpace(director->getVisibleOrigin() + Vec2(director->getVisibleSize()));
        // Conversion into the widget's space can swap the corners, for example under a negative
        // scale, so the smaller values become the origin.
        box = Rect(std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
                   std::abs(high.y - low.y));
    }
    if (!_keepAspectRatio || !_texture) {
        return box;
    }
    // The smaller ratio fits the whole picture: 1920x1080 in a 400x400 box scales to 400x225, with
    // 87.5 free above and below.
    const float scale = std::min(box.size.width / float(_texture->getPixelsWide()),
                                 box.size.height / float(_texture->getPixelsHigh()));
    const Size shown(float(_texture->getPixelsWide()) * scale, float(_texture->getPixelsHigh()) * scale);
    return Rect(box.getMidX() - shown.width / 2, box.getMidY() - shown.height / 2, shown.width, shown.height);
}

void VideoPlayer::draw(Renderer& renderer, const Mat4& transform, uint32_t flags) {
    Widget::draw(renderer, transform, flags);
    if (!_texture || _shownTime < 0) {
        return;
    }
    const Rect rect = pictureRect();
    const unsigned a = getDisplayedOpacity();
    const Color3B& c = getDisplayedColor();
    // The colour is multiplied by the opacity to match the premultiplied texture: 200 at opacity
    // 128 becomes 100.
    const Color4B color(uint8_t(c.r * a / 255), uint8_t(c.g * a / 255), uint8_t(c.b * a / 255), uint8_t(a));
    Quad quad;
    // The first row of pixels is the top of the picture, so the upper corners take texture
    // coordinate 0 and the lower ones 1.
    quad.bl = {Vec2(rect.getMinX(), rect.getMinY()), color, Vec2(0, 1)};
    quad.br = {Vec2(rect.getMaxX(), rect.getMinY()), color, Vec2(1, 1)};
    quad.tl = {Vec2(rect.getMinX(), rect.getMaxY()), color, Vec2(0, 0)};
    quad.tr = {Vec2(rect.getMaxX(), rect.getMaxY()), color, Vec2(1, 0)};
    QuadBatch batch;
    batch.texture = _texture->getName();
    // The batch only points to the transform and to a local quad, so it must not be kept after
    // draw().
    batch.transform = &transform;
    batch.quads = &quad;
    batch.count = 1;
    renderer.drawQuads(batch);
}

Widget* VideoPlayer::createCloneInstance() const {
    return VideoPlayer::create();
}

// Copies the file name, settings and listener but not the state or position, so a new clone starts
// idle.
void VideoPlayer::copySpecialProperties(const Widget* model) {
    if (const auto* player = dynamic_cast<const VideoPlayer*>(model)) {
        setFileName(player->getFileName());
        _keepAspectRatio = player->_keepAspectRatio;
        _fullScreen = player->_fullScreen;
        _callback = player->_callback;
    }
}

} // namespace engine::ui
