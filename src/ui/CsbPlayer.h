#pragma once

#include "engine/scene/Layer.h"

#include <string>

namespace engine {
class ActionTimeline;
}

// A node that shows one layout file and plays its named animations; the pictures of the units of a
// stage are drawn by these.
class CsbPlayer : public engine::Layer {
public:
    static CsbPlayer* create(const std::string& path);
    ~CsbPlayer() override;

    bool init() override;

    void play(bool loop);
    // Remembers the name even when the timeline has no such animation.
    void play(const std::string& name, bool loop);
    const std::string& getLastPlayedAniName() const { return m_LastPlayedAniName; }
    void setTimeSpeed(float speed);
    float getTimeSpeed() const;
    // Seconds of one run of the named animation at the current speed.
    float getPlayTime(const std::string& name) const;
    engine::Node* getNode() const { return m_Node; }
    engine::ActionTimeline* getActionTimeline() const { return m_Timeline; }

protected:
    explicit CsbPlayer(std::string path);

    std::string m_Path;
    engine::Node* m_Node = nullptr;
    engine::ActionTimeline* m_Timeline = nullptr;
    float m_TimeSpeed = 1.0f;
    std::string m_LastPlayedAniName;
};
