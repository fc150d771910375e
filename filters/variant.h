// A variant number for the filter window's state: empty, a 16-bit or 32-bit
// whole number, or a 64-bit float, with the forms runtime's arithmetic rules:
// whole numbers stay whole and widen instead of overflowing (16 -> 32 bits ->
// 64-bit float), division always gives a 64-bit float, anything with a 64-bit
// float gives a 64-bit float, and empty counts as the whole number 0.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

namespace trova {

class Variant {
public:
    enum class Kind { Empty, Integer, Long, Double };

    constexpr Variant() = default;
    // A whole-number constant: 16-bit when it fits, else 32-bit.
    Variant(int whole);
    Variant(double real) : kind_(Kind::Double), real_(real) {}
    static Variant integer(std::int16_t value) { return Variant(int(value)); }
    static Variant longInt(std::int32_t value);

    Kind kind() const { return kind_; }
    bool isEmpty() const { return kind_ == Kind::Empty; }
    double toDouble() const { return kind_ == Kind::Double ? real_ : double(whole_); }
    // Conversion to a 32-bit float (to nearest).
    float toSingle() const { return float(toDouble()); }
    // Conversion to a colour component: ties to even into 16 bits; raises on overflow.
    std::int16_t toComponent() const;
    // Number display (locale's decimal sign); empty shows as "".
    std::string text() const;

    friend Variant operator+(const Variant& a, const Variant& b);
    friend Variant operator*(const Variant& a, const Variant& b);
    friend Variant operator/(const Variant& a, const Variant& b);
    // Same kind and same value.
    friend bool operator==(const Variant&, const Variant&) = default;

private:
    Kind kind_ = Kind::Empty;
    std::int32_t whole_ = 0;
    double real_ = 0;
};

// Rounds down; a 64-bit float stays a 64-bit float, whole numbers stay as they
// are, empty gives the 16-bit 0.
Variant Int(const Variant& value);

std::ostream& operator<<(std::ostream& out, const Variant& value);

}  // namespace trova
