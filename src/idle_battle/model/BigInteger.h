#pragma once

#include <cstdint>
#include <string>

// An amount of the idle battle (hit points, experience, rewards) that grows far past any machine
// integer. It is one double with guarded arithmetic: a difference never drops below 0 and a division
// with 0 on either side gives 0. Miniature is the short display form: a mantissa between 1 and 1000,
// the count of thousands it was divided by, and a ready text with the unit ("12.34 K", "1.000 aa").
class BigInteger {
public:
    struct Miniature {
        // The amount divided by 1000 `thousands` times; 1 <= mantissa < 1000, or 0.
        float mantissa = 0.0f;
        // Selects the unit: 0 none, 1 K, 2 M, 3 B, 4 T, 5-30 the doubled letters "aa" to "zz".
        int32_t thousands = 0;
        std::string text;

        // The bool says whether the text is rebuilt afterwards.
        void add(const Miniature& other, bool rebuild);
        void substract(const Miniature& other, bool rebuild);
        void multiply(float factor, bool rebuild);
        // The divisor must not be 0.
        void divide(float divisor, bool rebuild);
        // This amount over the other, as a fill ratio: 1 when this is two or more thousands larger,
        // 0 when it is two or more smaller or when the other amount is 0.
        float ratio(const Miniature& other) const;
        // An int that keeps the order of amounts: E * 1000000 + F, with F five digits of the mantissa
        // and E the decimal exponent of F's last digit.
        int32_t convertInteger() const;
    };

    // 0, thousands 0, text "0": every amount that starts at zero copies it.
    static const Miniature MiniatureZero;

    BigInteger() = default;
    BigInteger(int number) : value(number) {}
    BigInteger(double number) : value(number) {}
    // A text that does not read as a number gives 0.
    BigInteger(const std::string& text);
    BigInteger(const Miniature& miniature);
    BigInteger(const BigInteger&) = default;
    ~BigInteger() = default;

    BigInteger& operator=(const BigInteger&) = default;
    BigInteger& operator=(const Miniature& miniature);
    BigInteger& operator=(int number);
    BigInteger& operator=(float number);
    BigInteger& operator=(double number);

    BigInteger add(double other) const;
    BigInteger add(const BigInteger& other) const;
    BigInteger subtract(double other) const;
    BigInteger subtract(const BigInteger& other) const;
    BigInteger multiply(double other) const;
    BigInteger multiply(const BigInteger& other) const;
    BigInteger divide(double other) const;
    BigInteger divide(const BigInteger& other) const;

    BigInteger operator+(double other) const { return add(other); }
    BigInteger operator+(const BigInteger& other) const { return add(other); }
    BigInteger operator-(double other) const { return subtract(other); }
    BigInteger operator-(const BigInteger& other) const { return subtract(other); }
    BigInteger operator*(double other) const { return multiply(other); }
    BigInteger operator*(const BigInteger& other) const { return multiply(other); }
    BigInteger operator/(double other) const { return divide(other); }
    BigInteger operator/(const BigInteger& other) const { return divide(other); }
    BigInteger& operator+=(double other) { return *this = add(other); }
    BigInteger& operator+=(const BigInteger& other) { return *this = add(other); }
    BigInteger& operator-=(double other) { return *this = subtract(other); }
    BigInteger& operator-=(const BigInteger& other) { return *this = subtract(other); }
    BigInteger& operator*=(double other) { return *this = multiply(other); }
    BigInteger& operator*=(const BigInteger& other) { return *this = multiply(other); }
    BigInteger& operator/=(double other) { return *this = divide(other); }
    BigInteger& operator/=(const BigInteger& other) { return *this = divide(other); }

    bool operator==(const BigInteger& other) const { return value == other.value; }
    bool operator!=(const BigInteger& other) const { return value != other.value; }
    bool operator>(const BigInteger& other) const { return value > other.value; }
    bool operator>=(const BigInteger& other) const { return value >= other.value; }
    bool operator<(const BigInteger& other) const { return value < other.value; }
    bool operator<=(const BigInteger& other) const { return value <= other.value; }

    // This value over the other's; 0 when either is 0.
    float getRatio(const BigInteger& other) const;
    // "%.16e" with the exponent widened to three digits: 1000 gives "1.0000000000000000e+003".
    std::string toString() const;

    // The display form of an amount. The unit follows the digits as printed, so an amount that rounds
    // up to the next thousand (999999.7) shows "1.000 M"; the shown digits are cut, never rounded.
    static void convertStringToMiniature(const BigInteger& from, Miniature& to);

    double value = 0.0;
};

// Rebuilds the text from the mantissa and thousands, rounding the mantissa to the digits it shows.
void setStringValueOfMiniature(BigInteger::Miniature* miniature);
