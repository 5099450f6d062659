#pragma once

#include "engine/base/Vec2.h"

#include <memory>
#include <string>

namespace engine {
class Node;
class ParticleSystem;
} // namespace engine

class ImageResource;

// A particle effect of an idle-battle screen made from a layout record: the engine's flower emitter
// with the record's picture, kept with a copy of the record so that it can be placed under the
// record's name and z-order. It also makes the falling-snow emitter of the boot screens.
class CParticleObject {
public:
    // The only emitter kind a record can ask for.
    static constexpr int kSubTypeFlower = 0;
    static constexpr const char* kSnowTexture = "Images/particle/snow.png";

    CParticleObject() = default;
    // Hands the emitter back to the engine's release pool.
    ~CParticleObject();
    CParticleObject(const CParticleObject&) = delete;
    CParticleObject& operator=(const CParticleObject&) = delete;

    // Any kind but the flower stops the game; the emitter is kept, one reference held.
    engine::ParticleSystem* createParticle(const ImageResource& record);
    static engine::ParticleSystem* createFlowerParticle(const std::string& path);
    // Two hundred flakes that live longer the slower they fall (speed 0-100); the caller adds it to a node.
    static engine::ParticleSystem* createSnowParticle(const engine::Vec2& position, float speed);
    void addParticleToNode(engine::Node* node);
    engine::ParticleSystem* getParticleSystem() const { return _particleSystem; }

private:
    std::unique_ptr<ImageResource> _record;
    engine::ParticleSystem* _particleSystem = nullptr;
};
