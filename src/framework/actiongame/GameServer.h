#pragma once

#include <memory>

#include "framework/actiongame/FeatureUnit.h"
#include "framework/core/RefCount.h"
#include "framework/util/Array.h"

namespace ActionGame {

// Drives the attached feature units: start and stop, load and save, and each frame in three passes
// (begin, frame, end).
class GameServer : public Core::RefCount {
    CORE_DECLARE_CLASS_NO_CREATE(GameServer)
public:
    static std::shared_ptr<GameServer> Create();
    static GameServer* Instance() { return ms_pSingleton; }

    GameServer();
    ~GameServer() override;

    virtual bool Start();
    virtual void Stop();
    virtual void OnFrame();
    virtual void NotifyGameLoad();
    virtual void NotifyGameSave();

    void AttachGameFeature(const std::shared_ptr<FeatureUnit>& unit);
    // A unit that is not attached is left alone.
    void RemoveGameFeature(const std::shared_ptr<FeatureUnit>& unit);
    bool HasStarted() const { return m_Started; }
    bool IsFeatureAttached(const Util::String& className) const;

private:
    static GameServer* ms_pSingleton;
    bool m_Started = false;
    Util::Array<std::shared_ptr<FeatureUnit>> m_Features;
};

} // namespace ActionGame
