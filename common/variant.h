// A variant number: empty, a 16-bit or 32-bit whole number, a 32-bit or a
// 64-bit float, with the runtime's arithmetic rules: the sum or product of
// two whole numbers stays whole and widens instead of overflowing (16 -> 32
// bits -> 64-bit float); division always gives a 64-bit float; anything with
// a 64-bit float gives a 64-bit float, anything else with a 32-bit float a
// 32-bit float; empty counts as the whole number 0.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

namespace common {

class Variant {
public:
    enum class Kind { Empty, Integer, Long, Single, Double };

    constexpr Variant() = default;
    // A whole-number constant: 16-bit when it fits, else 32-bit.
    Variant(int whole);
    Variant(double real) : kind_(Kind::Double), real_(real) {}
    static Variant integer(std::int16_t value) { return Variant(int(value)); }
    static Variant longInt(std::int32_t value);
    static Variant single(float value);

    Kind kind() const { return kind_; }
    bool isEmpty() const { return kind_ == Kind::Empty; }
    bool isWhole() const { return kind_ == Kind::Empty || kind_ == Kind::Integer || kind_ == Kind::Long; }
    double toDouble() const { return isWhole() ? double(whole_) : real_; }
    // Conversion to a 32-bit float (to nearest).
    float toSingle() const { return float(toDouble()); }
    // Conversion to a 16-bit whole number (a colour component, say): ties to
    // even; raises the runtime's overflow error when it does not fit.
    std::int16_t toInteger() const;
    // Number display (the locale's decimal sign); empty shows as "".
    std::string text() const;

    friend Variant operator+(const Variant& a, const Variant& b);
    friend Variant operator*(const Variant& a, const Variant& b);
    friend Variant operator/(const Variant& a, const Variant& b);
    // Same kind and same value.
    friend bool operator==(const Variant&, const Variant&) = default;

private:
    Kind kind_ = Kind::Empty;
    std::int32_t whole_ = 0;
    double real_ = 0;  // a 32-bit float is held exactly
};

// Rounds down and keeps the kind; empty gives the 16-bit 0.
Variant Int(const Variant& value);

std::ostream& operator<<(std::ostream& out, const Variant& value);

}  // namespace common
