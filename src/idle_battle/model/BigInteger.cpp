/*
 * Keeps amounts as doubles and turns them into a short form for display. The full amount is
 * converted through its printed decimal digits, which are cut to size, while the short form has
 * its own float arithmetic that works on the mantissa and the count of thousands. That arithmetic
 * rebuilds the text on request by rounding, so the two routes can show a different last digit.
 * When no rebuild is asked for, a changed mantissa can stand beside an older text until the next
 * rebuild.
 */
#include "idle_battle/model/BigInteger.h"

#include "framework/util/StringUtil.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace {

// Indexed by the count of thousands. The blank at 0 puts K at 1 and z at 30, so an index must be
// held to kLastLetterUnit before it is used here.
constexpr const char* kUnitLetters = " KMBTabcdefghijklmnopqrstuvwxyz";
constexpr int kLastLetterUnit = 30;
constexpr int kFirstDoubledUnit = 5;
// The largest float below 1000: a mantissa narrowed to float must stay below the next thousand.
const float kLargestMantissa = std::nextafter(1000.0f, 0.0f);

std::string unitName(int thousands) {
    std::string unit(1, kUnitLetters[thousands]);
    return thousands >= kFirstDoubledUnit ? unit + unit : unit;
}

// The amount rounded to a whole number with every digit. Printed into a buffer of its own size, since
// an amount near the top of the double range has more than 300 digits.
std::string wholeDigits(double value) {
    // With no buffer, snprintf only reports the length. The second call needs one more place for
    // the terminating zero, which the resize then drops.
    int length = std::snprintf(nullptr, 0, "%.0lf", value);
    std::string digits(static_cast<size_t>(length) + 1, '\0');
    std::snprintf(digits.data(), digits.size(), "%.0lf", value);
    digits.resize(static_cast<size_t>(length));
    return digits;
}

// Brings the mantissa back between 1 and 1000. An amount below 1 at no thousands left becomes 1, so
// thousands never goes negative; an infinite mantissa is left as it is rather than divided forever.
void renormalise(float& mantissa, int32_t& thousands) {
    // Each step moves one factor of 1000 between the two numbers: 0.5 at 2 thousands becomes 500
    // at 1. A mantissa of exactly 0 enters neither loop and keeps its thousands.
    while (mantissa > 0.0f && mantissa < 1.0f) {
        if (thousands <= 0) {
            mantissa = 1.0f;
            thousands = 0;
            return;
        }
        mantissa *= 1000.0f;
        --thousands;
    }
    while (mantissa >= 1000.0f && std::isfinite(mantissa)) {
        mantissa /= 1000.0f;
        ++thousands;
    }
}

// Gives four significant digits whatever the size: 123.4, 12.34 or 1.234.
std::string roundedMantissa(float mantissa) {
    if (mantissa >= 100.0f) {
        return formatA("%.1f", mantissa);
    }
    if (mantissa >= 10.0f) {
        return formatA("%.2f", mantissa);
    }
    return formatA("%.3f", mantissa);
}

} // namespace

const BigInteger::Miniature BigInteger::MiniatureZero{0.0f, 0, "0"};

BigInteger::BigInteger(const std::string& text) {
    std::istringstream stream(text);
    double number = 0.0;
    // Only the leading number is read, so "12 K" gives 12 and the unit has no effect.
    if (stream >> number) {
        value = number;
    }
}

BigInteger::BigInteger(const Miniature& miniature) {
    *this = miniature;
}

BigInteger& BigInteger::operator=(const Miniature& miniature) {
    // Widened to double before the multiplications. A mantissa of 12.5 at 2 thousands gives
    // 12500000; digits beyond float precision are not recovered, and the text is not consulted.
    double amount = miniature.mantissa;
    for (int32_t step = 0; step < miniature.thousands; ++step) {
        amount *= 1000.0;
    }
    value = amount;
    return *this;
}

BigInteger& BigInteger::operator=(int number) {
    value = number;
    return *this;
}

BigInteger& BigInteger::operator=(float number) {
    value = number;
    return *this;
}

BigInteger& BigInteger::operator=(double number) {
    value = number;
    return *this;
}

BigInteger BigInteger::add(double other) const {
    return BigInteger(value + other);
}

BigInteger BigInteger::add(const BigInteger& other) const {
    return add(other.value);
}

BigInteger BigInteger::subtract(double other) const {
    double difference = value - other;
    return BigInteger(difference < 0.0 ? 0.0 : difference);
}

BigInteger BigInteger::subtract(const BigInteger& other) const {
    return subtract(other.value);
}

BigInteger BigInteger::multiply(double other) const {
    return BigInteger(value * other);
}

BigInteger BigInteger::multiply(const BigInteger& other) const {
    return multiply(other.value);
}

BigInteger BigInteger::divide(double other) const {
    if (value == 0.0 || other == 0.0) {
        return BigInteger(0.0);
    }
    return BigInteger(value / other);
}

BigInteger BigInteger::divide(const BigInteger& other) const {
    return divide(other.value);
}

float BigInteger::getRatio(const BigInteger& other) const {
    if (value == 0.0 || other.value == 0.0) {
        return 0.0f;
    }
    return static_cast<float>(value / other.value);
}

std::string BigInteger::toString() const {
    std::string text = formatA("%.16e", value);
    // A negative amount keeps the exponent as printed, without the widening below.
    if (value < 0.0) {
        return text;
    }
    size_t mark = text.find('e');
    // "e", the sign, then the exponent's digits.
    if (mark != std::string::npos && text.size() - mark - 2 == 2) {
        // Inserted just behind the sign, so e+03 becomes e+003. Exponents that already have three
        // digits do not come here.
        text.insert(mark + 2, "0");
    }
    return text;
}

void BigInteger::convertStringToMiniature(const BigInteger& from, Miniature& to) {
    // Negative amounts and those that round to nothing have no display form but zero.
    std::string digits = from.value > 0.0 ? wholeDigits(from.value) : "0";
    if (digits == "0") {
        to = MiniatureZero;
        return;
    }
    // Taken from the digit count after rounding: 1234567 has 7 digits, so (7 - 1) / 3 = 2
    // thousands, leaving 7 - 6 = 1 digit before the point.
    int32_t thousands = static_cast<int32_t>((digits.size() - 1) / 3);
    size_t leading = digits.size() - 3 * static_cast<size_t>(thousands);
    to.thousands = thousands;
    if (thousands == 0) {
        // The mantissa keeps the fraction here while the text is rounded: 12.6 is stored as 12.6
        // and shown as "13".
        to.mantissa = static_cast<float>(from.value);
        to.text = digits;
        return;
    }
    // One thousand leaves just three digits behind the point; larger amounts have at least six to
    // take.
    size_t decimals = thousands == 1 ? 3 : 6;
    std::string working = digits.substr(0, leading) + "." + digits.substr(leading, decimals);
    // Narrowing 999.999999 to float would round it up to 1000, outside the mantissa's range, hence
    // the upper limit.
    to.mantissa = std::min(static_cast<float>(std::stod(working)), kLargestMantissa);
    // Five characters including the point, so 1.234567 is cut to 1.234 and 123.456 to 123.4.
    std::string shown = working.substr(0, 5);
    if (thousands <= kLastLetterUnit) {
        to.text = shown + " " + unitName(thousands);
    } else {
        to.text = shown + formatA(" E+%d", 3 * thousands);
    }
}

void BigInteger::Miniature::add(const Miniature& other, bool rebuild) {
    int32_t steps = thousands - other.thousands;
    // Two thousands apart, the smaller amount is below a thousandth of the larger one's unit and
    // is dropped. Here the other amount is taken over whole, with its text, whatever rebuild says.
    if (steps <= -2) {
        *this = other;
        return;
    }
    if (steps >= 2) {
        return;
    }
    if (steps == -1) {
        // Moves this amount up to the other's unit before adding: 500 K plus 2 M becomes 0.5 + 2 =
        // 2.5 M.
        ++thousands;
        mantissa = mantissa / 1000.0f + other.mantissa;
    } else if (steps == 0) {
        mantissa += other.mantissa;
    } else {
        mantissa += other.mantissa * 0.001f;
    }
    // One division is enough, since two mantissas below 1000 add up to less than 2000.
    if (mantissa >= 1000.0f) {
        mantissa /= 1000.0f;
        ++thousands;
    }
    if (rebuild) {
        setStringValueOfMiniature(this);
    }
}

void BigInteger::Miniature::substract(const Miniature& other, bool rebuild) {
    int32_t steps = thousands - other.thousands;
    if (steps >= 2) {
        return;
    }
    // With both mantissas in their range, an amount with more thousands is the larger one, so the
    // difference stops at 0.
    if (steps < 0) {
        mantissa = 0.0f;
    } else {
        // The other amount is first brought to this unit: 1.5 M minus 800 K is 1.5 - 0.8 = 0.7,
        // which the branch below turns into 700 K.
        mantissa -= steps == 0 ? other.mantissa : other.mantissa * 0.001f;
        if (mantissa < 0.0f) {
            mantissa = 0.0f;
        } else if (mantissa > 0.0f && mantissa < 1.0f && thousands > 0) {
            // A remainder below 1 at no thousands stays as it is: it is still a real amount.
            mantissa *= 1000.0f;
            --thousands;
        }
    }
    if (rebuild) {
        setStringValueOfMiniature(this);
    }
}

void BigInteger::Miniature::multiply(float factor, bool rebuild) {
    mantissa *= factor;
    if (mantissa < 0.0f) {
        mantissa = 0.0f;
    }
    // Without thousands the product is at least 1, even for a factor of 0. This has to be done
    // here because renormalise leaves a mantissa of 0 alone.
    if (mantissa < 1.0f && thousands == 0) {
        mantissa = 1.0f;
    }
    renormalise(mantissa, thousands);
    if (rebuild) {
        setStringValueOfMiniature(this);
    }
}

// Unlike multiply, a mantissa of 0 stays 0. A quotient such as 3 K / 6 = 0.5 K is turned into 500
// with no thousands.
void BigInteger::Miniature::divide(float divisor, bool rebuild) {
    mantissa /= divisor;
    if (mantissa < 0.0f) {
        mantissa = 0.0f;
    }
    renormalise(mantissa, thousands);
    if (rebuild) {
        setStringValueOfMiniature(this);
    }
}

float BigInteger::Miniature::ratio(const Miniature& other) const {
    int32_t steps = thousands - other.thousands;
    if (steps <= -2) {
        return 0.0f;
    }
    if (steps >= 2) {
        return 1.0f;
    }
    // An empty lineup has no hit points at all; its bar is empty rather than undefined.
    if (other.mantissa == 0.0f) {
        return 0.0f;
    }
    if (steps == -1) {
        // 500 K over 2 M gives 0.5 / 2 = 0.25.
        return (mantissa / 1000.0f) / other.mantissa;
    }
    if (steps == 0) {
        return mantissa / other.mantissa;
    }
    // Not limited to 1: 2 K over 500 gives 2 / 0.5 = 4.
    return mantissa / (other.mantissa * 0.001f);
}

int32_t BigInteger::Miniature::convertInteger() const {
    if (thousands <= 0) {
        return static_cast<int32_t>(mantissa);
    }
    if (thousands == 1) {
        return static_cast<int32_t>(mantissa * 1000.0f);
    }
    // From a million up the result is packed. 12.5 M has exponent 6 and figure 12500, so the
    // exponent drops by 3 and the result is 3012500. The smallest packed value, 2010000 for 1 M,
    // still lies above the plain numbers returned earlier.
    int32_t figure = 0;
    int32_t exponent = 3 * thousands;
    if (mantissa >= 100.0f) {
        figure = static_cast<int32_t>(mantissa * 100.0f);
        exponent -= 2;
    } else if (mantissa >= 10.0f) {
        figure = static_cast<int32_t>(mantissa * 1000.0f);
        exponent -= 3;
    } else {
        figure = static_cast<int32_t>(mantissa * 10000.0f);
        exponent -= 4;
    }
    return exponent * 1000000 + figure;
}

void setStringValueOfMiniature(BigInteger::Miniature* miniature) {
    if (miniature->thousands == 0) {
        // The cast cuts the fraction, so 12.9 shows as "12".
        miniature->text = formatA("%d", static_cast<int>(miniature->mantissa));
        return;
    }
    // Copies, so that a carry changes the text but not the stored mantissa or thousands.
    float shown = miniature->mantissa;
    int32_t thousands = miniature->thousands;
    std::string digits = roundedMantissa(shown);
    // Rounding may carry into the next thousand (999.97 M): the text then names that unit.
    if (std::isfinite(shown) && std::stod(digits) >= 1000.0) {
        // 999.97 prints as "1000.0"; divided once more it prints as "1.000" with the next unit.
        shown /= 1000.0f;
        ++thousands;
        digits = roundedMantissa(shown);
    }
    if (thousands >= 1 && thousands <= kLastLetterUnit) {
        miniature->text = digits + " " + unitName(thousands);
    } else {
        miniature->text = digits + formatA(" E+%d", 3 * thousands);
    }
}
