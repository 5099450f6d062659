/*
 * Checks how an amount held as a double becomes a mantissa, a count of thousands and a printed
 * text, and how both forms calculate. A Miniature is made by two routes here: converted() starts
 * from a full amount and cuts surplus digits, while miniature() starts from a given mantissa and
 * count and has its text rebuilt, which rounds. An expected text therefore depends on the route
 * that made it. The tests share no state and can run in any order.
 */
#include "idle_battle/model/BigInteger.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using Miniature = BigInteger::Miniature;

Miniature miniature(float mantissa, int thousands) {
    Miniature m{mantissa, thousands, ""};
    setStringValueOfMiniature(&m);
    return m;
}

Miniature converted(double amount) {
    Miniature m;
    BigInteger::convertStringToMiniature(BigInteger(amount), m);
    return m;
}

} // namespace

TEST(BigInteger, ConvertsToItsDisplayFormWithCutDigits) {
    struct Row {
        double amount;
        float mantissa;
        int thousands;
        const char* text;
    };
    // Above 999 four digits are printed, so the fraction shrinks as the whole part grows: 1.234,
    // 12.34, 123.4. Surplus digits are cut: 12345 is 12.345 thousand and prints 12.34. The count
    // is the power of 1000, and at 31 the text turns into an exponent of 3 * 31 = 93.
    const Row rows[] = {
        {0, 0.0f, 0, "0"},
        {999, 999.0f, 0, "999"},
        {1000, 1.0f, 1, "1.000 K"},
        {1234, 1.234f, 1, "1.234 K"},
        {12345, 12.345f, 1, "12.34 K"},
        {123456, 123.456f, 1, "123.4 K"},
        {999999, 999.999f, 1, "999.9 K"},
        {1234567, 1.234567f, 2, "1.234 M"},
        {1e15, 1.0f, 5, "1.000 aa"},
        {12e15, 12.0f, 5, "12.00 aa"},
        {1e30, 1.0f, 10, "1.000 ff"},
        {1e93, 1.0f, 31, "1.000 E+93"},
        // Amounts that round up to the next thousand take its unit with the digits they print.
        {999.7, 1.0f, 1, "1.000 K"},
        {999999.7, 1.0f, 2, "1.000 M"},
    };
    for (const Row& row : rows) {
        Miniature m = converted(row.amount);
        EXPECT_FLOAT_EQ(m.mantissa, row.mantissa) << row.amount;
        EXPECT_EQ(m.thousands, row.thousands) << row.amount;
        EXPECT_EQ(m.text, row.text) << row.amount;
    }
}

TEST(BigInteger, UnitFollowsPrintedDigitsJustBelowAPowerOfTen) {
    // 1e24 is held as 999999999999999983222784: 24 digits, seven thousands.
    Miniature m = converted(1e24);
    EXPECT_EQ(m.thousands, 7);
    EXPECT_EQ(m.text, "999.9 cc");
    // The exact mantissa is a hair under 1000 and the nearest float is 1000 itself, so it must be
    // held below that. Otherwise the amount rebuilt from it would exceed the one it came from.
    EXPECT_LT(m.mantissa, 1000.0f);
    EXPECT_EQ(BigInteger(m) <= BigInteger(1e24), true);
}

TEST(BigInteger, AmountsBeyondTheFormattingBufferKeepAllDigits) {
    Miniature m = converted(1e300);
    EXPECT_EQ(m.thousands, 100);
    EXPECT_EQ(m.text, "1.000 E+300");
}

TEST(BigInteger, ArithmeticIsGuarded) {
    // Results that would be negative or infinite become zero: 3 - 5 gives 0, and so does 5 / 0.
    EXPECT_EQ(BigInteger(3) - BigInteger(5), BigInteger(0));
    EXPECT_EQ(BigInteger(5) / 0.0, BigInteger(0));
    EXPECT_EQ(BigInteger(0) / 7.0, BigInteger(0));
    EXPECT_EQ(BigInteger(7) / 2.0, BigInteger(3.5));
    BigInteger sum(2);
    sum += 3;
    sum *= BigInteger(4);
    EXPECT_EQ(sum.value, 20.0);
    EXPECT_FLOAT_EQ(BigInteger(1).getRatio(BigInteger(4)), 0.25f);
    // A zero on either side gives a ratio of zero, so an empty divisor needs no check by the
    // caller.
    EXPECT_EQ(BigInteger(0).getRatio(BigInteger(4)), 0.0f);
    EXPECT_EQ(BigInteger(4).getRatio(BigInteger(0)), 0.0f);
}

TEST(BigInteger, ReadsTextsAndMiniatures) {
    EXPECT_EQ(BigInteger(std::string("1234.5")).value, 1234.5);
    // Text that holds no number reads as zero.
    EXPECT_EQ(BigInteger(std::string("plenty")).value, 0.0);
    EXPECT_DOUBLE_EQ(BigInteger(Miniature{2.5f, 2, ""}).value, 2500000.0);
    // A negative count scales nothing: the amount stays 7 and does not become 0.007.
    EXPECT_DOUBLE_EQ(BigInteger(Miniature{7.0f, -1, ""}).value, 7.0);
}

TEST(BigInteger, PrintsWithAThreeDigitExponent) {
    // Sixteen decimals and the leading digit make seventeen significant digits, enough to read a
    // double back unchanged. The C library prints at least two exponent digits, so 1000 gains a
    // zero, while 2 to the power 512 already has three.
    EXPECT_EQ(BigInteger(1000).toString(), "1.0000000000000000e+003");
    EXPECT_EQ(BigInteger(std::ldexp(1.0, 512)).toString(), "1.3407807929942597e+154");
    EXPECT_EQ(BigInteger(0.5).toString(), "5.0000000000000000e-001");
    EXPECT_EQ(BigInteger(-1000).toString(), "-1.0000000000000000e+03");
}

TEST(BigIntegerMiniature, RebuildsTextRoundingToTheShownDigits) {
    // Rebuilding rounds where conversion cuts: 12.345 gives 12.35 here and 12.34 in the table
    // above. With no thousands the fraction is dropped, so 5.9 prints 5.
    EXPECT_EQ(miniature(12.345f, 2).text, "12.35 M");
    EXPECT_EQ(miniature(123.46f, 3).text, "123.5 B");
    EXPECT_EQ(miniature(5.9f, 0).text, "5");
    EXPECT_EQ(miniature(2.0f, 31).text, "2.000 E+93");
    // A mantissa that rounds to 1000 shows the next unit.
    EXPECT_EQ(miniature(999.97f, 2).text, "1.000 B");
    EXPECT_EQ(miniature(999.97f, 30).text, "1.000 E+93");
}

TEST(BigIntegerMiniature, AddFollowsTheThousandsApart) {
    // 5 + 2,000,000 takes the larger unit, and the 5 vanishes in the four printed digits.
    Miniature small = miniature(5.0f, 0);
    small.add(miniature(2.0f, 2), true);
    EXPECT_EQ(small.thousands, 2);
    EXPECT_EQ(small.text, "2.000 M");

    Miniature big = miniature(2.0f, 2);
    big.add(miniature(5.0f, 0), true);
    EXPECT_EQ(big.text, "2.000 M");

    Miniature carry = miniature(999.0f, 0);
    carry.add(miniature(2.0f, 0), true);
    EXPECT_EQ(carry.thousands, 1);
    EXPECT_EQ(carry.text, "1.001 K");

    // The smaller side is scaled to the larger unit first: 500 is 0.5 thousand, and 0.5 + 1.5 = 2.
    Miniature raised = miniature(500.0f, 0);
    raised.add(miniature(1.5f, 1), true);
    EXPECT_EQ(raised.text, "2.000 K");
}

TEST(BigIntegerMiniature, SubstractNeverGoesBelowZero) {
    Miniature m = miniature(5.0f, 1);
    m.substract(miniature(6.0f, 1), true);
    EXPECT_EQ(m.mantissa, 0.0f);
    EXPECT_EQ(m.thousands, 1);

    // 1.5 - 1.0 leaves 0.5 million, which is carried down to 500 thousand so that the mantissa is
    // at least 1.
    Miniature lower = miniature(1.5f, 2);
    lower.substract(miniature(1.0f, 2), true);
    EXPECT_FLOAT_EQ(lower.mantissa, 500.0f);
    EXPECT_EQ(lower.thousands, 1);

    Miniature smaller = miniature(3.0f, 0);
    smaller.substract(miniature(1.0f, 1), true);
    EXPECT_EQ(smaller.mantissa, 0.0f);

    // With no lower unit left, 0.5 stays as it is.
    Miniature fraction = miniature(1.0f, 0);
    fraction.substract(Miniature{0.5f, 0, ""}, false);
    EXPECT_FLOAT_EQ(fraction.mantissa, 0.5f);
    EXPECT_EQ(fraction.thousands, 0);
}

TEST(BigIntegerMiniature, MultiplyAndDivideRenormalise) {
    Miniature m = miniature(500.0f, 1);
    m.multiply(4.0f, true);
    EXPECT_EQ(m.thousands, 2);
    EXPECT_EQ(m.text, "2.000 M");
    m.divide(4.0f, true);
    EXPECT_EQ(m.thousands, 1);
    EXPECT_EQ(m.text, "500.0 K");

    // 2000 * 0.0000001 is far below 1 and is raised to 1, as is 3 / 10 below. Subtraction has no
    // such floor.
    Miniature tiny = miniature(2.0f, 1);
    tiny.multiply(0.0000001f, false);
    EXPECT_EQ(tiny.mantissa, 1.0f);
    EXPECT_EQ(tiny.thousands, 0);

    Miniature divided = miniature(3.0f, 0);
    divided.divide(10.0f, true);
    EXPECT_EQ(divided.mantissa, 1.0f);
    EXPECT_EQ(divided.thousands, 0);

    // Infinity stays infinite however often it is divided by 1000, so this also shows that
    // renormalising comes to an end.
    Miniature endless = miniature(2.0f, 1);
    endless.multiply(std::numeric_limits<float>::infinity(), false);
    EXPECT_TRUE(std::isinf(endless.mantissa));
}

TEST(BigIntegerMiniature, RatioIsCappedAndEmptyLineupsGiveZero) {
    // Two thousands apart, the answer is simply 1 or 0. One apart it is calculated, so 1000 / 500
    // gives 2 and passes 1.
    EXPECT_EQ(miniature(5.0f, 2).ratio(miniature(3.0f, 0)), 1.0f);
    EXPECT_EQ(miniature(3.0f, 0).ratio(miniature(5.0f, 2)), 0.0f);
    EXPECT_FLOAT_EQ(miniature(500.0f, 0).ratio(miniature(1.0f, 1)), 0.5f);
    EXPECT_FLOAT_EQ(miniature(2.0f, 1).ratio(miniature(4.0f, 1)), 0.5f);
    EXPECT_FLOAT_EQ(miniature(1.0f, 1).ratio(miniature(500.0f, 0)), 2.0f);
    EXPECT_EQ(BigInteger::MiniatureZero.ratio(BigInteger::MiniatureZero), 0.0f);
}

TEST(BigIntegerMiniature, ConvertIntegerKeepsTheOrderOfAmounts) {
    // From a million on, the leading digit grows with the unit and the whole digits: 2.5 M gives
    // 2, 12.5 M gives 3, 250 M gives 4. The mantissa follows, scaled to fit, so 2.5 adds 25000 and
    // 12.5 adds 12500. Smaller amounts stay plain, as 999.9 K is 999900.
    EXPECT_EQ(miniature(2.5f, 2).convertInteger(), 2025000);
    EXPECT_EQ(miniature(1.0f, 2).convertInteger(), 2010000);
    EXPECT_EQ(miniature(999.9f, 1).convertInteger(), 999900);
    EXPECT_EQ(miniature(12.5f, 2).convertInteger(), 3012500);
    EXPECT_EQ(miniature(250.0f, 2).convertInteger(), 4025000);
    EXPECT_EQ(miniature(42.9f, 0).convertInteger(), 42);
}
