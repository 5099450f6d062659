/*
 * Creates flower and snow emitters and holds on to the one made from a record. createParticle
 * keeps the emitter together with a copy of its record, and addParticleToNode later uses that copy
 * to place it, so it does nothing until createParticle has succeeded.
 */
#include "idle_battle/framework/CParticleObject.h"

#include "app/GameStop.h"
#include "engine/base/Color4F.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/TextureCache.h"
#include "idle_battle/framework/ImageResource.h"

#include <string>

CParticleObject::~CParticleObject() {
    // Balances the retain in createParticle. The emitter isn't taken out of its node here.
    if (_particleSystem != nullptr) {
        _particleSystem->autorelease();
    }
}

engine::ParticleSystem* CParticleObject::createParticle(const ImageResource& record) {
    if (record.subType != kSubTypeFlower) {
        GameStop::Stop("particle \"" + record.name + "\" asks for emitter kind " +
                       std::to_string(record.subType));
        return nullptr;
    }
    engine::ParticleSystem* emitter = createFlowerParticle(record.filePath);
    // The copy lets the caller's record go away before the emitter is placed.
    _record = std::make_unique<ImageResource>(record);
    if (_particleSystem != nullptr) {
        _particleSystem->autorelease();
    }
    _particleSystem = emitter;
    // The emitter comes from the engine autoreleased, so without this reference it could vanish
    // before it is added to a node.
    _particleSystem->retain();
    return _particleSystem;
}

engine::ParticleSystem* CParticleObject::createFlowerParticle(const std::string& path) {
    engine::ParticleSystem* emitter = engine::ParticleSystem::createFlower();
    emitter->setTexture(engine::TextureCache::getInstance()->addImage(path));
    return emitter;
}

engine::ParticleSystem* CParticleObject::createSnowParticle(const engine::Vec2& position, float speed) {
    constexpr int kTotal = 200;
    engine::ParticleSystem* snow = engine::ParticleSystem::createSnow();
    snow->setTotalParticles(kTotal);
    // Speed 100 gives a life of 10 seconds, 50 gives 15 and 0 gives 20.
    const float life = static_cast<float>(10.0 + (100.0 - speed) * 0.1);
    snow->setLife(life);
    snow->setLifeVar(1.0f);
    snow->setGravity(engine::Vec2(0.0f, -10.0f));
    snow->setSpeed(speed);
    snow->setSpeedVar(speed * 0.3f);
    engine::Color4F start = snow->getStartColor();
    start.r = start.g = start.b = 0.9f;
    snow->setStartColor(start);
    engine::Color4F startVar = snow->getStartColorVar();
    startVar.r = startVar.g = startVar.b = 0.0f;
    snow->setStartColorVar(startVar);
    // Total divided by life keeps the count steady, as new flakes replace those that expire: 200
    // over 15 seconds is about 13.3 a second. Total and life must be set before this line.
    snow->setEmissionRate(static_cast<float>(snow->getTotalParticles()) / snow->getLife());
    snow->setTexture(engine::TextureCache::getInstance()->addImage(kSnowTexture));
    snow->setPosition(position);
    return snow;
}

void CParticleObject::addParticleToNode(engine::Node* node) {
    if (node != nullptr && _particleSystem != nullptr && _record != nullptr) {
        node->addChild(_particleSystem, _record->zOrder, _record->name);
    }
}
