/*
 * Loads a layout file's node tree and its timeline from the same path and ties them together, so
 * that the play methods only have to steer the timeline. Objects come from create(), which hands
 * one out only when both parts have loaded; the other methods rely on that and use the timeline
 * without a check.
 */
#include "ui/CsbPlayer.h"

#include "app/CEnv.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CsbLoader.h"

#include <new>
#include <utility>

CsbPlayer* CsbPlayer::create(const std::string& path) {
    auto* player = new (std::nothrow) CsbPlayer(path);
    if (player != nullptr && player->init()) {
        // The caller gets an autoreleased object and must add it to a parent or retain it to keep
        // it.
        player->autorelease();
        return player;
    }
    delete player;
    return nullptr;
}

CsbPlayer::CsbPlayer(std::string path) : m_Path(std::move(path)) {}

CsbPlayer::~CsbPlayer() = default;

bool CsbPlayer::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    m_Node = engine::CsbLoader::createNode(m_Path);
    if (m_Node == nullptr) {
        return false;
    }
    addChild(m_Node);
    m_Timeline = engine::CsbLoader::createTimeline(m_Path);
    if (m_Timeline == nullptr) {
        return false;
    }
    // The timeline is an action and advances only while it runs on a node.
    m_Node->runAction(m_Timeline);
    m_TimeSpeed = m_Timeline->getTimeSpeed();
    return true;
}

void CsbPlayer::play(bool loop) {
    m_Timeline->gotoFrameAndPlay(0, loop);
}

void CsbPlayer::play(const std::string& name, bool loop) {
    m_LastPlayedAniName = name;
    m_Timeline->play(name, loop);
}

void CsbPlayer::setTimeSpeed(float speed) {
    m_TimeSpeed = speed;
    m_Timeline->setTimeSpeed(speed);
}

float CsbPlayer::getTimeSpeed() const {
    return m_Timeline->getTimeSpeed();
}

float CsbPlayer::getPlayTime(const std::string& name) const {
    const engine::AnimationInfo info = m_Timeline->getAnimationInfo(name);
    const float fps = float(CSingletonBase<CEnv>::getInstance()->getFps());
    // Both end frames count, hence the + 1: frames 0 to 59 at 60 frames per second and speed 2
    // take 0.5 seconds.
    return float(info.endIndex - info.startIndex + 1) / fps / m_Timeline->getTimeSpeed();
}
