/*
 * Simulates an emitter's particles on the CPU and turns them into one batch of quads for each
 * draw. Entering the scene schedules update, which first lets emit add particles at the set rate
 * and then ages, moves or removes each one. Random variation is drawn once, at birth, and stored
 * as start values and per-second changes, so step only has to add them up. The particle list is
 * shared by all of this, and draw reads it without changing it. Leaving the scene merely pauses
 * the emitter, as particles and counters are kept.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

// The clamp matters because the cast would wrap: 1.2 would give 306 and end up as 50 instead of
// 255. A value of 0.5 gives 127.5, which rounds to 128.
uint8_t channel(float value) {
    return uint8_t(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

Color4F clamped(const Color4F& c) {
    return {std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f), std::clamp(c.b, 0.0f, 1.0f),
            std::clamp(c.a, 0.0f, 1.0f)};
}

} // namespace

ParticleSystem* ParticleSystem::createWithTotalParticles(int totalParticles) {
    auto* system = new ParticleSystem();
    if (!system->initWithTotalParticles(totalParticles)) {
        delete system;
        return nullptr;
    }
    system->autorelease();
    return system;
}

// A negative total becomes 0. The emission rate is still 0 after this, so nothing appears until
// the caller sets one.
bool ParticleSystem::initWithTotalParticles(int totalParticles) {
    if (!Node::init()) {
        return false;
    }
    setTotalParticles(totalParticles);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

ParticleSystem* ParticleSystem::createFlower() {
    ParticleSystem* flower = createWithTotalParticles(200);
    const Size screen = Director::getInstance()->getWinSize();
    flower->setPosition(Vec2(screen.width / 2, screen.height / 2));
    flower->setAngle(90);
    // 90 ± 180 degrees covers the full circle, so petals leave in every direction.
    flower->setAngleVar(180);
    flower->setSpeed(60);
    flower->setSpeedVar(15);
    // Negative, so it pulls back towards the centre. Taken alone, it stops a petal leaving at 60
    // after 1.5 seconds, 45 units out.
    flower->setRadialAccel(-40);
    flower->setTangentialAccel(20);
    flower->setTangentialAccelVar(5);
    flower->setLife(3.5f);
    flower->setLifeVar(1);
    flower->setStartSize(28);
    flower->setStartSizeVar(8);
    flower->setEndSize(12);
    flower->setEndSizeVar(4);
    flower->setStartSpinVar(180);
    flower->setEndSpinVar(180);
    flower->setStartColor(Color4F(1.0f, 0.75f, 0.85f, 1.0f));
    flower->setStartColorVar(Color4F(0.1f, 0.2f, 0.15f, 0.0f));
    flower->setEndColor(Color4F(0.9f, 0.5f, 0.7f, 0.0f));
    // 200 particles over 3.5 seconds is about 57 a second, so births roughly balance deaths when
    // the emitter is full.
    flower->setEmissionRate(float(flower->getTotalParticles()) / flower->getLife());
    // Petals that overlap glow brighter.
    flower->setBlendFunc(BlendFunc{BlendFunc::ONE, BlendFunc::ONE});
    return flower;
}

ParticleSystem* ParticleSystem::createSnow() {
    ParticleSystem* snow = createWithTotalParticles(600);
    const Size screen = Director::getInstance()->getWinSize();
    // With the spread of half a width to either side, the line spans the whole screen, 10 units
    // above its top edge.
    snow->setPosition(Vec2(screen.width / 2, screen.height + 10));
    snow->setPosVar(Vec2(screen.width / 2, 0));
    snow->setGravity(Vec2(0, -1));
    snow->setAngle(-90);
    snow->setAngleVar(8);
    snow->setSpeed(6);
    snow->setSpeedVar(2);
    snow->setRadialAccelVar(1);
    snow->setTangentialAccelVar(1);
    snow->setLife(40);
    snow->setLifeVar(12);
    snow->setStartSize(9);
    snow->setStartSizeVar(4);
    snow->setStartSpinVar(30);
    snow->setEndSpinVar(90);
    snow->setStartColor(Color4F(1, 1, 1, 1));
    snow->setEndColor(Color4F(1, 1, 1, 0));
    // 12 a second living 40 seconds on average gives about 480 flakes, below the total of 600, so
    // the cap seldom holds back emission.
    snow->setEmissionRate(12);
    return snow;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

void ParticleSystem::setTotalParticles(int total) {
    _totalParticles = std::max(0, total);
    // Lowering the total cuts from the end of the list at once. Raising it needs no work here,
    // because emit compares against the total each time.
    if (_particles.size() > size_t(_totalParticles)) {
        _particles.resize(size_t(_totalParticles));
    }
}

void ParticleSystem::stopSystem() {
    _active = false;
    _elapsed = _duration;
    _emitCounter = 0;
}

void ParticleSystem::resetSystem() {
    _active = true;
    _elapsed = 0;
    _emitCounter = 0;
    _particles.clear();
}

float ParticleSystem::spread() {
    return std::uniform_real_distribution<float>(-1.0f, 1.0f)(_random);
}

// Each component gets its own random number, so the hue varies as well as the brightness. A base
// of 1.0 with variance 0.1 is cut back to 1.0 for about half the particles.
Color4F ParticleSystem::randomColor(const Color4F& base, const Color4F& variance) {
    return clamped({base.r + variance.r * spread(), base.g + variance.g * spread(),
                    base.b + variance.b * spread(), base.a + variance.a * spread()});
}

void ParticleSystem::update(float dt) {
    if (_active) {
        // Emission comes first, so a new particle is already aged and moved by the full dt in the
        // same update.
        emit(dt);
    }
    for (size_t i = 0; i < _particles.size();) {
        Particle& particle = _particles[i];
        particle.timeToLive -= dt;
        if (particle.timeToLive > 0) {
            step(particle, dt);
            ++i;
        } else {
            // Order does not matter between particles: the last takes the dead one's place.
            particle = _particles.back();
            _particles.pop_back();
        }
    }
    if (!_active && _particles.empty() && _autoRemoveOnFinish) {
        unscheduleUpdate();
        // Leaving the parent may release the last reference to this emitter, so nothing may follow
        // it that touches a member.
        removeFromParent();
    }
}

void ParticleSystem::emit(float dt) {
    if (_emissionRate > 0) {
        const float interval = 1.0f / _emissionRate;
        // Time spent at the full total is not saved up, so freed slots do not trigger a burst.
        if (_particles.size() < size_t(_totalParticles)) {
            _emitCounter += dt;
        }
        while (_particles.size() < size_t(_totalParticles) && _emitCounter > 0 && _emitCounter >= interval) {
            addParticle();
            // The remainder carries over to the next update. At 12 a second the interval is about
            // 0.083 s, so a dt of 0.1 from zero emits one particle and keeps about 0.017.
            _emitCounter -= interval;
        }
    }
    _elapsed += dt;
    // Infinity is stored as -1, which any elapsed time exceeds, so without the first test such an
    // emitter would stop at once.
    if (_duration != DURATION_INFINITY && _elapsed >= _duration) {
        stopSystem();
    }
}

void ParticleSystem::addParticle() {
    Particle p;
    // A variance larger than the life can give 0 here; that particle is removed later in the same
    // update.
    p.timeToLive = std::max(0.0f, _life + _lifeVar * spread());
    p.position = Vec2(_posVar.x * spread(), _posVar.y * spread());
    const float direction = radians(_angle + _angleVar * spread());
    const float speed = _speed + _speedVar * spread();
    p.velocity = Vec2(std::cos(direction) * speed, std::sin(direction) * speed);
    p.radialAccel = _radialAccel + _radialAccelVar * spread();
    p.tangentialAccel = _tangentialAccel + _tangentialAccelVar * spread();

    const Color4F start = randomColor(_startColor, _startColorVar);
    const Color4F end = randomColor(_endColor, _endColorVar);
    p.color = start;
    // Avoids dividing by zero for a particle with no life.
    const float life = std::max(p.timeToLive, 1e-6f);
    // Changes are per second: alpha going from 1 to 0 over 4 seconds gives -0.25.
    p.deltaColor = {(end.r - start.r) / life, (end.g - start.g) / life, (end.b - start.b) / life,
                    (end.a - start.a) / life};
    p.size = std::max(0.0f, _startSize + _startSizeVar * spread());
    // With the marker value the change stays 0, and the end size variance has no effect.
    if (_endSize != START_SIZE_EQUAL_TO_END_SIZE) {
        const float endSize = std::max(0.0f, _endSize + _endSizeVar * spread());
        p.deltaSize = (endSize - p.size) / life;
    }
    const float startSpin = _startSpin + _startSpinVar * spread();
    const float endSpin = _endSpin + _endSpinVar * spread();
    p.rotation = startSpin;
    p.deltaRotation = (endSpin - startSpin) / life;
    _particles.push_back(p);
}

void ParticleSystem::step(Particle& p, float dt) const {
    // Radial pulls along the line from the emitter, tangential turns across it (counter-clockwise).
    const Vec2 radial = p.position.getNormalized();
    // A quarter turn of the radial direction: for a particle at (10, 0), radial is (1, 0) and
    // tangential is (0, 1). Positive radial acceleration pushes outwards, negative pulls back.
    const Vec2 tangential(-radial.y, radial.x);
    const Vec2 accel = radial * p.radialAccel + tangential * p.tangentialAccel + _gravity;
    p.velocity = p.velocity + accel * dt;
    // Uses the velocity just updated, so swapping these two lines would change the paths.
    p.position = p.position + p.velocity * dt;
    p.color = clamped({p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt,
                       p.color.b + p.deltaColor.b * dt, p.color.a + p.deltaColor.a * dt});
    p.size = std::max(0.0f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
}

void ParticleSystem::draw(Renderer& renderer, const Mat4& transform, uint32_t) {
    if (_particles.empty()) {
        return;
    }
    const float opacity = getDisplayedOpacity() / 255.0f;
    // Clearing keeps the capacity, so a steady emitter does not allocate on every draw.
    _quads.clear();
    for (const Particle& p : _particles) {
        // Stored colours are straight, so they are multiplied by alpha here: red 0.8 at alpha 0.5
        // becomes 102 with alpha 128. This also makes additive particles fade, since ONE, ONE
        // ignores alpha as a factor.
        const float alpha = p.color.a * opacity;
        const Color4B color(channel(p.color.r * alpha), channel(p.color.g * alpha),
                            channel(p.color.b * alpha), channel(alpha));
        const float half = p.size / 2;
        // Clockwise spin turns the corners the other way round from the maths convention.
        const float turn = radians(-p.rotation);
        // Half the size is folded into both factors, so corners are given as ±1. At size 8 and 90
        // degrees of spin, the corner (-1, 1) lands at (4, 4), from top left to top right.
        const float c = std::cos(turn) * half, s = std::sin(turn) * half;
        auto corner = [&](float x, float y, const Vec2& uv) {
            return V2F_C4B_T2F{Vec2(p.position.x + x * c - y * s, p.position.y + x * s + y * c), color, uv};
        };
        // Corners go bottom left, bottom right, top left, top right; v is 1 along the bottom edge.
        _quads.push_back({corner(-1, -1, Vec2(0, 1)), corner(1, -1, Vec2(1, 1)), corner(-1, 1, Vec2(0, 0)),
                          corner(1, 1, Vec2(1, 0))});
    }
    QuadBatch batch;
    batch.texture = _texture ? _texture->getName() : 0;
    batch.blend = _blend;
    batch.transform = &transform;
    batch.quads = _quads.data();
    batch.count = _quads.size();
    renderer.drawQuads(batch);
}

} // namespace engine
