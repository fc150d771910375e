#include "variant.h"

#include <basic.h>

#include <cmath>
#include <limits>
#include <ostream>

namespace trova {

namespace {

// Empty counts as whole here, so empty + 5 takes the whole path and gives the 16-bit 5.
bool isWhole(const Variant& v) {
    return v.kind() != Variant::Kind::Double;
}

// A whole result keeps the wider operand's size, widening on overflow.
Variant wholeResult(long long value, bool anyLong) {
    // Two 16-bit operands 30000 + 10000 give 40000, outside 16 bits, so the result is 32-bit. A
    // sum past 2^31 becomes a double. With anyLong set, a small result stays 32-bit: Long 5 +
    // Integer 1 is Long 6.
    if (!anyLong && value >= std::numeric_limits<std::int16_t>::min() &&
        value <= std::numeric_limits<std::int16_t>::max())
        return Variant::integer(std::int16_t(value));
    if (value >= std::numeric_limits<std::int32_t>::min() &&
        value <= std::numeric_limits<std::int32_t>::max())
        return Variant::longInt(std::int32_t(value));
    return Variant(double(value));
}

}  // namespace

Variant::Variant(int whole) : whole_(whole) {
    kind_ =
        whole >= std::numeric_limits<std::int16_t>::min() && whole <= std::numeric_limits<std::int16_t>::max()
            ? Kind::Integer
            : Kind::Long;
}

// The int constructor would pick Integer for a small value, so the kind is forced afterwards;
// longInt(5) stays 32-bit.
Variant Variant::longInt(std::int32_t value) {
    Variant v{int(value)};
    v.kind_ = Kind::Long;
    return v;
}

std::int16_t Variant::toComponent() const {
    return common::CInt(toDouble());
}

std::string Variant::text() const {
    switch (kind_) {
        case Kind::Empty:
            return "";
        case Kind::Integer:
        case Kind::Long:
            // Both whole kinds print through long long; Double falls out of the switch to the real
            // formatting below.
            return common::Str(static_cast<long long>(whole_));
        case Kind::Double:
            break;
    }
    return common::Str(real_);
}

Variant operator+(const Variant& a, const Variant& b) {
    if (isWhole(a) && isWhole(b))
        return wholeResult(static_cast<long long>(a.whole_) + b.whole_,
                           a.kind_ == Variant::Kind::Long || b.kind_ == Variant::Kind::Long);
    return Variant(a.toDouble() + b.toDouble());
}

Variant operator*(const Variant& a, const Variant& b) {
    if (isWhole(a) && isWhole(b))
        return wholeResult(static_cast<long long>(a.whole_) * b.whole_,
                           a.kind_ == Variant::Kind::Long || b.kind_ == Variant::Kind::Long);
    return Variant(a.toDouble() * b.toDouble());
}

Variant operator/(const Variant& a, const Variant& b) {
    // Even 6 / 3 gives Double 2, and a zero divisor yields an IEEE infinity or NaN, not an error.
    return Variant(a.toDouble() / b.toDouble());
}

Variant Int(const Variant& value) {
    switch (value.kind()) {
        case Variant::Kind::Empty:
            return Variant::integer(0);
        case Variant::Kind::Integer:
        case Variant::Kind::Long:
            return value;
        case Variant::Kind::Double:
            break;
    }
    // floor keeps the double kind: -2.5 gives Double -3.
    return Variant(std::floor(value.toDouble()));
}

std::ostream& operator<<(std::ostream& out, const Variant& value) {
    // Indexed by the enum's value, so this order must match Kind: Empty, Integer, Long, Double.
    static const char* const names[] = {"Empty", "Integer", "Long", "Double"};
    return out << names[int(value.kind())] << '(' << (value.isEmpty() ? "" : value.text()) << ')';
}

}  // namespace trova
