/*
 * Checks the engine's value types and its reference counting on their own, with no director or
 * scene. Geometry and conversion cases compare results against fixed numbers or against a round
 * trip back to the input. The lifetime test works through the shared autorelease pool and drains
 * it by hand, so the moment of release is under its control.
 */
#include <gtest/gtest.h>

#include "engine/base/AffineTransform.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Mat4.h"
#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Value.h"
#include "engine/base/Vec2.h"

using namespace engine;

namespace {

// Counts its destruction in an int owned by the test, which can still be read once the object is
// gone. That int has to outlive the object.
struct Counted : Ref {
    explicit Counted(int* deaths) : deaths(deaths) {}
    ~Counted() override { ++*deaths; }
    int* deaths;
};

} // namespace

TEST(Base, RectContainsItsEdgesAndNothingBeyond) {
    // Origin plus size puts the far edges at x = 40 and y = 60, so (40, 60) is inside and 40.01 is
    // not.
    const Rect r(10, 20, 30, 40);
    struct Case {
        Vec2 p;
        bool inside = false;
    } cases[] = {{{10, 20}, true},     {{40, 60}, true},      {{10, 60}, true},      {{25, 40}, true},
                 {{9.99f, 30}, false}, {{40.01f, 30}, false}, {{20, 60.01f}, false}, {{20, 19.9f}, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(r.containsPoint(c.p), c.inside) << c.p.x << "," << c.p.y;
    }
}

TEST(Base, ZeroVectorNormalisesToZero) {
    EXPECT_EQ(Vec2::ZERO.getNormalized(), Vec2::ZERO);
    const Vec2 n = Vec2(3, 4).getNormalized();
    EXPECT_FLOAT_EQ(n.x, 0.6f);
    EXPECT_FLOAT_EQ(n.y, 0.8f);
}

TEST(Base, AutoreleasedObjectDiesAtDrainUnlessRetained) {
    int deaths = 0;
    auto* kept = new Counted(&deaths);
    kept->autorelease();
    // The holder has to retain before the pool drains: the drain then takes this object from two
    // references to one, while the other object loses its only one.
    RefPtr<Counted> holder(kept);
    (new Counted(&deaths))->autorelease();
    AutoreleasePool::getInstance().clear();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    holder.reset();
    EXPECT_EQ(deaths, 2);
}

TEST(Base, AffineInverseUndoesTransform) {
    const AffineTransform t{0.0f, -2.0f, 3.0f, 0.0f, 5.0f, 7.0f};
    const Vec2 p(1.5f, -4.0f);
    const Vec2 back = t.inverse().apply(t.apply(p));
    EXPECT_NEAR(back.x, p.x, 1e-5f);
    EXPECT_NEAR(back.y, p.y, 1e-5f);
    const Mat4 m(t);
    const Vec2 viaMat = m.getInversed().transformPoint(m.transformPoint(p));
    EXPECT_NEAR(viaMat.x, p.x, 1e-4f);
    EXPECT_NEAR(viaMat.y, p.y, 1e-4f);
}

TEST(Base, ValueConvertsBetweenScalarKindsAndCopiesDeeply) {
    EXPECT_EQ(Value("12").asInt(), 12);
    EXPECT_EQ(Value(12).asString(), "12");
    EXPECT_EQ(Value(2.5f).asString(), "2.5");
    EXPECT_EQ(Value(0.1f).asString(), "0.1");
    EXPECT_EQ(Value(0.1).asString(), "0.1");
    // One third has no exact decimal or binary form, so the text must carry enough digits to parse
    // back to the identical double.
    EXPECT_EQ(Value(1.0 / 3.0).asDouble(), Value(Value(1.0 / 3.0).asString()).asDouble());
    EXPECT_TRUE(Value("true").asBool());
    EXPECT_FALSE(Value("0").asBool());
    EXPECT_EQ(Value().asString(), "");
    EXPECT_TRUE(Value(5).asValueMap().empty());

    ValueMap map{{"list", Value(ValueVector{Value(1), Value("two")})}};
    Value original(map);
    Value copy = original;
    // The accessors return references into the copy, so this push would show up in the original if
    // the nested list were shared.
    copy.asValueMap()["list"].asValueVector().push_back(Value(3));
    EXPECT_EQ(original.asValueMap().at("list").asValueVector().size(), 2u);
    EXPECT_EQ(copy.asValueMap().at("list").asValueVector().size(), 3u);
    EXPECT_FALSE(original == copy);
}
