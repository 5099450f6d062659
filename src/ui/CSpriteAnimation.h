#pragma once

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "ui/UiTypes.h"

#include <array>
#include <string>

namespace engine {
class Animate;
class Node;
class Sprite;
} // namespace engine

class ImageResource;

// One row of the sprite-sheet presets.
struct SpriteAnimationPreset {
    std::string imagePath;
    // x rows, y columns.
    engine::Vec2 grid;
    int frameCount = 0;
    engine::Size frameSize;
};

// Cuts a grid image into frames and plays them on a sprite under a parent node, once, n times or
// forever; a lock makes it ignore play requests. Its owner creates and deletes it.
class CSpriteAnimation {
public:
    // Indexed by SpriteAniType.
    static const std::array<SpriteAnimationPreset, SPRITE_ANI_TYPE_COUNT>& getPresets();

    CSpriteAnimation();
    ~CSpriteAnimation();
    CSpriteAnimation(const CSpriteAnimation&) = delete;
    CSpriteAnimation& operator=(const CSpriteAnimation&) = delete;

    // From an idle-battle layout record.
    void init(ImageResource* resource, engine::Node* parent);
    // detailInfo describes the sheet: "(rowcol,r,c)", "(framecount,n)", "(framesize,w,h)"; initialInfo
    // is the initial play mode. A sheet that cannot be cut stops the game.
    void init(const std::string& path, engine::Vec2 position, engine::Vec2 anchor, bool visible,
              engine::Vec2 scale, float rotation, engine::Node* parent, int zOrder, const std::string& name,
              const std::string& detailInfo, const std::string& initialInfo);
    void init(engine::Node* parent, SpriteAniType type, int fps);

    void playOnce();
    void playForever();
    // n >= 1 times, or forever for -1; other values stop the game.
    void play(int times);
    // Plays by the initial play mode: 1 once, -1 forever, n >= 2 n times.
    void initialPlay();
    void stopAndHide();

    void lock() { m_IsLocked = true; }
    void unlock() { m_IsLocked = false; }
    bool isLocked() const { return m_IsLocked; }

    void setVisible(bool visible);
    void setPosition(engine::Vec2 position);
    engine::Vec2 getPosition() const;
    engine::Node* getNode() const;
    engine::Sprite* getSprite() const { return m_Sprite; }
    // Seconds of one run.
    float getPlayTime() const;

private:
    // Cuts the grid image into frames of m_FrameSize and makes the sprite and the animation.
    bool cutFrames(const std::string& path, float delay);

    engine::Sprite* m_Sprite = nullptr;
    engine::Node* m_Parent = nullptr;
    int m_InitialPlayMode = 0;
    bool m_IsLocked = false;
    // Runs the frames once; retained by this object.
    engine::Animate* m_Animate = nullptr;
    int m_Rows = 0;
    int m_Columns = 0;
    int m_FrameCount = 0;
    engine::Size m_FrameSize;
    int m_Fps = 0;
};
