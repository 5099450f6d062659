/*
 * Turns a sheet image into a list of frames and runs them as an action on one sprite. The sheet's
 * layout comes either from a text description, read by parseSheetInfo(), or from a row of the
 * preset table; both ways fill the grid members and then call cutFrames(), which relies on them.
 * After that the play methods all end in play(), which reuses the one retained animate. Until an
 * init() has made the sprite, playing with a valid count, hiding and moving do nothing.
 */
#include "ui/CSpriteAnimation.h"

#include "app/CEnv.h"
#include "app/GameStop.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/render/Animate.h"
#include "engine/render/Animation.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "idle_battle/framework/ImageResource.h"

#include <cctype>
#include <cstdlib>
#include <vector>

namespace {

// Reads "(key,v1,v2)" groups in any order; text outside the parentheses is ignored. False for a group
// without the commas its key needs.
struct SheetInfo {
    // The zeros stand for values not yet read: a description that leaves out a needed group fails
    // the range check at the end of parseSheetInfo().
    int rows = 0;
    int columns = 0;
    int frameCount = 0;
    int frameWidth = 0;
    int frameHeight = 0;
};

int readInt(const std::string& text) {
    // atoi gives 0 for text that doesn't start with a number, and the final range check then turns
    // the sheet down.
    return std::atoi(text.c_str());
}

// Splits at the first comma into key and values, so "rowcol,5,4" gives 5 rows and 4 columns. An
// unknown key is accepted and ignored as long as it has a comma; a repeated key overwrites the
// earlier value.
bool parseGroup(const std::string& group, SheetInfo& info) {
    const size_t comma = group.find(',');
    if (comma == std::string::npos) {
        return false;
    }
    const std::string key = group.substr(0, comma);
    const std::string values = group.substr(comma + 1);
    const bool pair = key == "rowcol" || key == "framesize";
    if (!pair) {
        if (key == "framecount") {
            info.frameCount = readInt(values);
        }
        return true;
    }
    const size_t second = values.find(',');
    if (second == std::string::npos) {
        return false;
    }
    const int a = readInt(values.substr(0, second));
    const int b = readInt(values.substr(second + 1));
    if (key == "rowcol") {
        info.rows = a;
        info.columns = b;
    } else {
        info.frameWidth = a;
        info.frameHeight = b;
    }
    return true;
}

bool parseSheetInfo(const std::string& text, SheetInfo& info) {
    if (text.empty()) {
        return false;
    }
    size_t pos = 0;
    while ((pos = text.find('(', pos)) != std::string::npos) {
        // A last group without its closing parenthesis runs to the end of the text and is still
        // read: "(framecount,19" gives 19.
        const size_t close = text.find(')', pos);
        const std::string group =
            text.substr(pos + 1, close == std::string::npos ? std::string::npos : close - pos - 1);
        if (!parseGroup(group, info)) {
            return false;
        }
        if (close == std::string::npos) {
            break;
        }
        pos = close + 1;
    }
    return info.rows >= 1 && info.columns >= 1 && info.frameCount >= 1 && info.frameWidth > 0 &&
           info.frameHeight > 0;
}

// The rows must stay in the order of SpriteAniType, whose value is the index. The frame count may
// be below the number of cells: a 5 by 4 grid has 20 cells, and with 19 frames the last one is
// left out.
const std::array<SpriteAnimationPreset, SPRITE_ANI_TYPE_COUNT> kPresets = {{
    {"sprite/sprite_animation/EnergyField1.png", engine::Vec2(5, 4), 19, engine::Size(256, 256)},
    {"sprite/sprite_animation/EnergyField7.png", engine::Vec2(5, 4), 20, engine::Size(256, 256)},
    {"sprite/sprite_animation/EnergyField8.png", engine::Vec2(3, 8), 23, engine::Size(256, 256)},
    {"sprite/sprite_animation/EnergyField10.png", engine::Vec2(7, 4), 28, engine::Size(256, 256)},
    {"sprite/sprite_animation/SmokeFX9.png", engine::Vec2(5, 4), 18, engine::Size(256, 256)},
    {"sprite/sprite_animation/BasicFX11.png", engine::Vec2(7, 4), 28, engine::Size(256, 256)},
    {"sprite/sprite_animation/BasicFX16.png", engine::Vec2(3, 8), 24, engine::Size(256, 256)},
}};

} // namespace

const std::array<SpriteAnimationPreset, SPRITE_ANI_TYPE_COUNT>& CSpriteAnimation::getPresets() {
    return kPresets;
}

// The environment's frame rate holds until the preset init() replaces it; getPlayTime() is what
// reads it.
CSpriteAnimation::CSpriteAnimation() : m_Fps(CSingletonBase<CEnv>::getInstance()->getFps()) {}

CSpriteAnimation::~CSpriteAnimation() {
    if (m_Animate != nullptr) {
        // Gives back the reference that cutFrames() took. autorelease() puts the release off until
        // the pool is drained, so the animate outlives the sprite's removal below.
        m_Animate->autorelease();
    }
    // m_Parent is a plain pointer that is used here, so this object has to be deleted while the
    // parent node still exists.
    if (m_Sprite != nullptr && m_Parent != nullptr) {
        m_Parent->removeChild(m_Sprite, true);
    }
}

// Needs m_FrameSize, m_Columns and m_FrameCount to be set beforehand. delay is the time in seconds
// that each frame stays on screen.
bool CSpriteAnimation::cutFrames(const std::string& path, float delay) {
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(path);
    if (texture == nullptr) {
        return false;
    }
    const float w = m_FrameSize.width;
    const float h = m_FrameSize.height;
    std::vector<engine::SpriteFrame*> frames;
    for (int k = 0; k < m_FrameCount; ++k) {
        // Frames run along a row before going down to the next. With 4 columns and 256 by 256
        // cells, frame 6 is row 1, column 2, so its rectangle starts at (512, 256).
        const int row = k / m_Columns;
        const int column = k % m_Columns;
        frames.push_back(
            engine::SpriteFrame::createWithTexture(texture, engine::Rect(w * column, h * row, w, h)));
    }
    // The sprite starts out showing the first cell, so it has a picture before anything is played.
    m_Sprite = engine::Sprite::createWithTexture(texture, engine::Rect(0, 0, w, h));
    if (m_Sprite == nullptr) {
        return false;
    }
    engine::Animation* animation = engine::Animation::createWithSpriteFrames(frames, delay);
    m_Animate = engine::Animate::create(animation);
    // create() returns an autoreleased object; without this reference it would be gone by the time
    // a later play() needs it.
    m_Animate->retain();
    return true;
}

void CSpriteAnimation::init(ImageResource* resource, engine::Node* parent) {
    if (resource == nullptr) {
        GameStop::Stop("sprite animation without a record");
        return;
    }
    init(resource->filePath, resource->position, resource->anchor, !resource->hidden, resource->scale,
         resource->rotation, parent, resource->zOrder, resource->name, resource->detailInfo,
         resource->initialInfo);
}

void CSpriteAnimation::init(const std::string& path, engine::Vec2 position, engine::Vec2 anchor, bool visible,
                            engine::Vec2 scale, float rotation, engine::Node* parent, int zOrder,
                            const std::string& name, const std::string& detailInfo,
                            const std::string& initialInfo) {
    SheetInfo info;
    if (!parseSheetInfo(detailInfo, info)) {
        GameStop::Stop("sprite sheet description cannot be cut: " + detailInfo);
        return;
    }
    m_Rows = info.rows;
    m_Columns = info.columns;
    m_FrameCount = info.frameCount;
    m_FrameSize = engine::Size(float(info.frameWidth), float(info.frameHeight));
    // An empty text gives mode 0, for which initialPlay() does nothing.
    m_InitialPlayMode = initialInfo.empty() ? 0 : std::atoi(initialInfo.c_str());
    if (!cutFrames(path, 1.0f / 60.0f) || parent == nullptr) {
        GameStop::Stop("sprite animation cannot be made: " + path);
        return;
    }
    m_Parent = parent;
    m_Sprite->setPosition(position);
    m_Sprite->setAnchorPoint(anchor);
    m_Sprite->setVisible(visible);
    m_Sprite->setScaleX(scale.x);
    m_Sprite->setScaleY(scale.y);
    m_Sprite->setRotation(rotation);
    if (name.empty()) {
        parent->addChild(m_Sprite, zOrder);
    } else {
        parent->addChild(m_Sprite, zOrder, name);
    }
}

void CSpriteAnimation::init(engine::Node* parent, SpriteAniType type, int fps) {
    m_Fps = fps;
    // The type is checked before it indexes the preset table, as a value outside the table would
    // read past its ends.
    if (int(type) < 0 || int(type) >= SPRITE_ANI_TYPE_COUNT) {
        GameStop::Stop("unknown sprite animation preset");
        return;
    }
    const SpriteAnimationPreset& preset = kPresets[type];
    m_Rows = int(preset.grid.x);
    m_Columns = int(preset.grid.y);
    m_FrameCount = preset.frameCount;
    m_FrameSize = preset.frameSize;
    // The order matters: fps is tested first, so that the division for the frame delay never sees
    // 0.
    if (fps < 1 || !cutFrames(preset.imagePath, 1.0f / float(fps)) || parent == nullptr) {
        GameStop::Stop("sprite animation cannot be made: " + preset.imagePath);
        return;
    }
    m_Parent = parent;
    parent->addChild(m_Sprite);
    // A preset stays hidden until play() shows it, unlike the description-based init(), which
    // takes its visibility from the caller.
    m_Sprite->setVisible(false);
}

void CSpriteAnimation::playOnce() {
    play(1);
}

void CSpriteAnimation::playForever() {
    play(-1);
}

void CSpriteAnimation::play(int times) {
    // The lock is tested before the count, so a locked animation ignores even a count that would
    // otherwise stop the game.
    if (m_IsLocked) {
        return;
    }
    if (times == 0 || times < -1) {
        GameStop::Stop("a sprite animation cannot play that many times");
        return;
    }
    if (m_Sprite == nullptr) {
        return;
    }
    m_Sprite->setVisible(true);
    // The same animate object is used for each play, so the earlier run has to be stopped before
    // it is started again. A new request therefore restarts the animation instead of queueing
    // behind the current one.
    m_Sprite->stopAllActions();
    engine::Animate* animate = m_Animate;
    if (times == 1) {
        m_Sprite->runAction(animate);
    } else if (times == -1) {
        m_Sprite->runAction(engine::RepeatForever::create(animate));
    } else {
        // Reached for counts of 2 and up, so the cast to unsigned can't wrap. Nothing here hides
        // the sprite when a finite run ends; that takes stopAndHide() or setVisible().
        m_Sprite->runAction(engine::Repeat::create(animate, unsigned(times)));
    }
}

void CSpriteAnimation::initialPlay() {
    // Filters out 0 and values below -1, which play() would answer by stopping the game.
    if (m_InitialPlayMode == 1 || m_InitialPlayMode == -1 || m_InitialPlayMode >= 2) {
        play(m_InitialPlayMode);
    }
}

void CSpriteAnimation::stopAndHide() {
    // Works on a locked animation too, since the lock holds back only play requests.
    if (m_Sprite != nullptr) {
        m_Sprite->setVisible(false);
        m_Sprite->stopAllActions();
    }
}

void CSpriteAnimation::setVisible(bool visible) {
    if (m_Sprite != nullptr) {
        m_Sprite->setVisible(visible);
    }
}

void CSpriteAnimation::setPosition(engine::Vec2 position) {
    if (m_Sprite != nullptr) {
        m_Sprite->setPosition(position);
    }
}

engine::Vec2 CSpriteAnimation::getPosition() const {
    return m_Sprite != nullptr ? m_Sprite->getPosition() : engine::Vec2();
}

engine::Node* CSpriteAnimation::getNode() const {
    return m_Sprite;
}

float CSpriteAnimation::getPlayTime() const {
    // A preset with 20 frames at 10 frames per second gives 2 seconds. It is the length of a
    // single run, whatever repeat count was asked for.
    return float(m_FrameCount) / float(m_Fps);
}
