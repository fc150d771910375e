/*
 * Implements the Variant number kinds and their arithmetic. The constructors and factories pick a
 * kind, and the sum and product of two whole numbers go through wholeResult, which picks the
 * narrowest kind that holds the exact result. Mixed operands follow the float rules, and division
 * always produces a Double. text and Int switch on the kind so that Singles keep single-precision
 * display and stay Singles when rounded down.
 */
#include "variant.h"

#include <cmath>
#include <limits>
#include <ostream>

#include "basic.h"

namespace common {

namespace {

// A whole result keeps the wider operand's size, widening on overflow.
Variant wholeResult(long long value, bool anyLong) {
    // The Integer kind is kept only when neither operand was Long and the result fits 16 bits.
    // Example: 10000 * 100 = 1000000 becomes Long, and 1000000 * 1000000 = 1e12 becomes Double.
    // The product of two 32-bit values cannot overflow a long long.
    if (!anyLong && value >= std::numeric_limits<std::int16_t>::min() &&
        value <= std::numeric_limits<std::int16_t>::max())
        return Variant::integer(std::int16_t(value));
    if (value >= std::numeric_limits<std::int32_t>::min() &&
        value <= std::numeric_limits<std::int32_t>::max())
        return Variant::longInt(std::int32_t(value));
    return Variant(double(value));
}

bool isLong(const Variant& v) {
    return v.kind() == Variant::Kind::Long;
}
bool isDouble(const Variant& v) {
    return v.kind() == Variant::Kind::Double;
}

}  // namespace

// Example: 40000 is beyond 16 bits, so it becomes Long.
Variant::Variant(int whole) : whole_(whole) {
    kind_ =
        whole >= std::numeric_limits<std::int16_t>::min() && whole <= std::numeric_limits<std::int16_t>::max()
            ? Kind::Integer
            : Kind::Long;
}

// The kind is forced to Long even for a small value, so sums and products with it stay at least
// 32-bit.
Variant Variant::longInt(std::int32_t value) {
    Variant v{int(value)};
    v.kind_ = Kind::Long;
    return v;
}

Variant Variant::single(float value) {
    Variant v;
    v.kind_ = Kind::Single;
    v.real_ = value;
    return v;
}

// The value goes through the double, so Singles and Doubles share CInt's ties-to-even rounding and
// its overflow error. A Long of 40000 raises.
std::int16_t Variant::toInteger() const {
    return CInt(toDouble());
}

// A Single is cast back to float so that Str shows single precision (7 significant digits) instead
// of a Double's 15.
std::string Variant::text() const {
    switch (kind_) {
        case Kind::Empty:
            return "";
        case Kind::Integer:
        case Kind::Long:
            return Str(static_cast<long long>(whole_));
        case Kind::Single:
            return Str(float(real_));
        case Kind::Double:
            break;
    }
    return Str(real_);
}

// Empty counts as whole because whole_ stays 0. The sum is taken in long long so it cannot
// overflow before wholeResult chooses a kind.
Variant operator+(const Variant& a, const Variant& b) {
    if (a.isWhole() && b.isWhole())
        return wholeResult(static_cast<long long>(a.whole_) + b.whole_, isLong(a) || isLong(b));
    // A Double operand makes the result a Double. Otherwise at least one operand is a Single, and
    // the operation runs in float.
    if (isDouble(a) || isDouble(b)) return Variant(a.toDouble() + b.toDouble());
    return Variant::single(a.toSingle() + b.toSingle());
}

Variant operator*(const Variant& a, const Variant& b) {
    if (a.isWhole() && b.isWhole())
        return wholeResult(static_cast<long long>(a.whole_) * b.whole_, isLong(a) || isLong(b));
    if (isDouble(a) || isDouble(b)) return Variant(a.toDouble() * b.toDouble());
    return Variant::single(a.toSingle() * b.toSingle());
}

// Even 100 / 100 gives the Double 1.0.
Variant operator/(const Variant& a, const Variant& b) {
    return Variant(a.toDouble() / b.toDouble());
}

// Rounding down keeps the kind: a Single 2.75 gives the Single 2.0, and a whole number comes back
// unchanged.
Variant Int(const Variant& value) {
    switch (value.kind()) {
        case Variant::Kind::Empty:
            return Variant::integer(0);
        case Variant::Kind::Integer:
        case Variant::Kind::Long:
            return value;
        case Variant::Kind::Single:
            return Variant::single(std::floor(value.toSingle()));
        case Variant::Kind::Double:
            break;
    }
    return Variant(std::floor(value.toDouble()));
}

std::ostream& operator<<(std::ostream& out, const Variant& value) {
    // The names are indexed by the enum's value, so their order must follow Kind.
    static const char* const names[] = {"Empty", "Integer", "Long", "Single", "Double"};
    return out << names[int(value.kind())] << '(' << value.text() << ')';
}

}  // namespace common
