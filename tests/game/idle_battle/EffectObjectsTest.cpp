/*
 * Checks two wrappers that build effects from resource records: a gauge, shown as a bar or
 * radially, and a particle emitter for flowers or snow. A gauge's init puts its timer node into
 * the parent under the record's name, after which the gauge is set directly or run over time,
 * counted here in frames. Refused records and values show up in the stops list, whose count grows
 * through a test.
 */
#include "../ui/UiTestSupport.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/ProgressTimer.h"
#include "idle_battle/framework/CBaseScene.h"
#include "idle_battle/framework/CParticleObject.h"
#include "idle_battle/framework/CProgressTimer.h"
#include "idle_battle/framework/ImageResource.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const char* const kPicture = "stage_list/image/chapter_node_new.png";

// The two scale factors differ, so swapped axes would be noticed, and the position and z order are
// not zero, so a field that init left out would be too.
ImageResource gaugeRecord(int subType) {
    ImageResource record;
    record.name = "gauge";
    record.fileName = "gauge.png";
    record.filePath = kPicture;
    record.type = RESOURCE_PROGRESS_TIMER;
    record.subType = subType;
    record.position = engine::Vec2(100, 50);
    record.scale = engine::Vec2(2, 0.5f);
    record.zOrder = 4;
    return record;
}

class EffectObjects : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        screen = CBaseScene::create();
        scene->addChild(screen);
    }
    CBaseScene* owner() const { return screen; }

    // The caller owns the gauge, and deleting it takes its node out of the scene. A gauge that is
    // not kept is gone at the end of the statement.
    std::unique_ptr<CProgressTimer> gauge(int subType) {
        auto made = std::make_unique<CProgressTimer>();
        made->init(gaugeRecord(subType), scene, owner());
        return made;
    }
    float percentage(const CProgressTimer& timer) const { return timer.getTimer()->getPercentage(); }

    CBaseScene* screen = nullptr;
};

} // namespace

TEST_F(EffectObjects, GaugeIsBuiltFullFromItsRecord) {
    auto bar = gauge(CProgressTimer::kSubTypeBar);
    ASSERT_NE(bar->getTimer(), nullptr);
    EXPECT_EQ(scene->getChildByName("gauge"), bar->getTimer());
    EXPECT_EQ(bar->getTimer()->getLocalZOrder(), 4);
    EXPECT_EQ(bar->getTimer()->getType(), engine::ProgressTimer::Type::BAR);
    EXPECT_EQ(bar->getPosition(), engine::Vec2(100, 50));
    EXPECT_EQ(bar->getScale(), engine::Vec2(2, 0.5f));
    EXPECT_FLOAT_EQ(percentage(*bar), 100.0f);
    EXPECT_EQ(gauge(CProgressTimer::kSubTypeRadial)->getTimer()->getType(),
              engine::ProgressTimer::Type::RADIAL);
    EXPECT_TRUE(stops.empty());

    bar.reset();
    EXPECT_EQ(scene->getChildByName("gauge"), nullptr) << "a deleted gauge leaves its parent";
}

TEST_F(EffectObjects, GaugeRefusesRecordsAndValuesItCannotShow) {
    gauge(0);
    EXPECT_EQ(stops.size(), 1u) << "no kind";
    // This record asks for a frame from a batch node instead of a picture file, which the gauge
    // refuses.
    ImageResource batched = gaugeRecord(1);
    batched.fileName.clear();
    batched.frameName = "frame";
    batched.batchNodeName = "batch";
    CProgressTimer().init(batched, scene, owner());
    CProgressTimer().init(gaugeRecord(1), nullptr, owner());
    ImageResource unnamed = gaugeRecord(1);
    unnamed.name.clear();
    CProgressTimer().init(unnamed, scene, owner());
    // One stop each for the missing kind, the batched record, the null parent and the empty name.
    EXPECT_EQ(stops.size(), 4u);

    auto bar = gauge(1);
    // Both ends of the range are valid, so the count stays at four.
    bar->setPercentage(0.0f);
    bar->setPercentage(100.0f);
    EXPECT_EQ(stops.size(), 4u);
    // Four refusals take the count from four to eight. A ratio is a fraction of one, so 1.01 would
    // mean 101 percent. NaN is neither below the range nor above it, so two plain comparisons with
    // the limits would let it through.
    bar->setPercentage(100.5f);
    bar->setPercentage(-1.0f);
    bar->setRatio(1.01f);
    bar->setRatio(std::nanf(""));
    EXPECT_EQ(stops.size(), 8u);
    // Still the last accepted value: a refused one changes nothing.
    EXPECT_FLOAT_EQ(percentage(*bar), 100.0f);
}

TEST_F(EffectObjects, GaugeRunsBetweenPercentagesAndCallsBackAtEmpty) {
    auto bar = gauge(1);
    bar->setRatio(0.25f);
    EXPECT_FLOAT_EQ(percentage(*bar), 25.0f);
    // Going from 80 to 100 in half a second takes 30 frames at 60 a second. One frame starts the
    // run, and 15 more bring it halfway, to 90. The tolerance of 1.5 covers about two frames of
    // 0.67 percent each.
    bar->startTimer(0.5f, 80.0f, 100.0f);
    frames(1);
    frames(15);
    EXPECT_NEAR(percentage(*bar), 90.0f, 1.5f);
    frames(15);
    EXPECT_FLOAT_EQ(percentage(*bar), 100.0f);

    int called = 0;
    // This run goes from full to empty in two seconds, or 120 frames. After the starting frame and
    // 60 more it stands at 50.
    bar->startTimerWithCallback(2.0f, [&called] { ++called; });
    frames(61);
    EXPECT_NEAR(percentage(*bar), 50.0f, 1.5f);
    EXPECT_EQ(called, 0);
    bar->pause();
    // Long enough to finish the run if pausing did not hold it.
    frames(120);
    EXPECT_EQ(called, 0) << "paused";
    bar->resume();
    // About 60 frames were left, so 61 reach the end, where the callback comes once and is not
    // repeated by the ten frames that follow.
    frames(61);
    EXPECT_FLOAT_EQ(percentage(*bar), 0.0f);
    EXPECT_EQ(called, 1);
    frames(10);
    EXPECT_EQ(called, 1);
}

TEST_F(EffectObjects, ParticleObjectsMakeFlowerAndSnowEmitters) {
    ImageResource record;
    record.name = "petals";
    record.filePath = kPicture;
    record.subType = CParticleObject::kSubTypeFlower;
    record.zOrder = 7;
    CParticleObject flower;
    EXPECT_EQ(flower.getParticleSystem(), nullptr);
    engine::ParticleSystem* emitter = flower.createParticle(record);
    ASSERT_NE(emitter, nullptr);
    EXPECT_EQ(flower.getParticleSystem(), emitter);
    EXPECT_NE(emitter->getTexture(), nullptr);
    // Creating the emitter does not place it. This call does, using the name and z order of the
    // record it was created from.
    flower.addParticleToNode(scene);
    EXPECT_EQ(scene->getChildByName("petals"), emitter);
    EXPECT_EQ(emitter->getLocalZOrder(), 7);

    // A sub type the object has no emitter for gives null and one stop.
    record.subType = 1;
    EXPECT_EQ(CParticleObject().createParticle(record), nullptr);
    EXPECT_EQ(stops.size(), 1u);

    engine::ParticleSystem* snow = CParticleObject::createSnowParticle(engine::Vec2(640, 720), 50.0f);
    EXPECT_EQ(snow->getTotalParticles(), 200);
    EXPECT_FLOAT_EQ(snow->getLife(), 15.0f);
    EXPECT_FLOAT_EQ(snow->getLifeVar(), 1.0f);
    EXPECT_FLOAT_EQ(snow->getSpeed(), 50.0f);
    EXPECT_FLOAT_EQ(snow->getSpeedVar(), 15.0f);
    // The rate is the total divided by the lifetime: 200 over 15 seconds is about 13.3 new flakes
    // a second, which keeps roughly 200 in the air.
    EXPECT_FLOAT_EQ(snow->getEmissionRate(), 200.0f / 15.0f);
    EXPECT_EQ(snow->getGravity(), engine::Vec2(0, -10));
    EXPECT_FLOAT_EQ(snow->getStartColor().g, 0.9f);
    EXPECT_FLOAT_EQ(snow->getStartColorVar().b, 0.0f);
    EXPECT_EQ(snow->getPosition(), engine::Vec2(640, 720));
    EXPECT_NE(snow->getTexture(), nullptr) << "the snowflake picture ships";
}
