// Shared number, colour and text routines of the colour programs.
// Plain C++ without Qt, so that every model computation can be tested alone.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace common {

// The runtime's standard error: an overflow, an invalid argument or a failed
// property call. Handlers never catch it; the forms runtime reports it and
// ends the program.
class RuntimeError : public std::runtime_error {
public:
    RuntimeError(int number, const std::string& message) : std::runtime_error(message), number_(number) {}
    int number() const { return number_; }

private:
    int number_;
};

enum ErrorNumber { InvalidCall = 5, Overflow = 6, InvalidProperty = 380 };

[[noreturn]] void raise(ErrorNumber number);

// ---- Colour value: red + 256 * green + 65536 * blue (00BBGGRR). ----
using Colour = std::int32_t;

// A component above 255 counts as 255; a negative one is an invalid call.
Colour RGB(long red, long green, long blue);

struct Components {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Components&, const Components&) = default;
};

// Components read straight from the packed value (no hex text involved).
Components components(Colour colour);

// The hexadecimal colour code: Hex of the value, padded with "0" to six
// digits (BBGGRR); -1 gives "FFFFFFFF".
std::string hexColourCode(Colour colour);

// The hex split: Hex of the value, padded with "0" to six digits, then
// Val("&H" + two digits) from the right (red), middle (green) and left (blue).
// -1 gives "FFFFFFFF", which splits into 255, 255, 255.
Components hexSplit(Colour colour);

// What Point gives where a surface shows no colour (outside it).
inline constexpr Colour kNoColour = -1;

// The pixel probe's reading of what Point gave: the hex split of the colour,
// or none where there was no colour. Outside a picture there is nothing to
// read, and the hex split of -1 would pass for white.
std::optional<Components> probeSplit(Colour colour);

// ---- Whole-number rounding. ----
// CInt: to nearest, ties to even, into a 16-bit integer (overflow raises).
std::int16_t CInt(double value);
// CLng: to nearest, ties to even, into a 32-bit integer (overflow raises).
std::int32_t CLng(double value);
// Int: rounds down, keeps the type.
double Int(double value);
float Int(float value);
// Int(x + 0.5): halves round up.
double roundHalfUp(double value);

// ---- 16-bit whole numbers whose overflow raises the runtime's error. ----
class Int16 {
public:
    constexpr Int16() = default;
    constexpr Int16(std::int16_t v) : value_(v) {}
    static Int16 checked(long long v);
    // Assigning a floating value rounds like CInt.
    static Int16 fromDouble(double v) { return Int16(CInt(v)); }

    constexpr std::int16_t value() const { return value_; }
    constexpr operator std::int16_t() const { return value_; }

    Int16& operator+=(Int16 o) { return *this = checked(long(value_) + o.value_); }
    Int16& operator-=(Int16 o) { return *this = checked(long(value_) - o.value_); }
    Int16& operator*=(Int16 o) { return *this = checked(long(value_) * o.value_); }
    friend Int16 operator+(Int16 a, Int16 b) { return a += b; }
    friend Int16 operator-(Int16 a, Int16 b) { return a -= b; }
    friend Int16 operator*(Int16 a, Int16 b) { return a *= b; }
    Int16& operator++() { return *this += Int16(1); }
    Int16& operator--() { return *this -= Int16(1); }

private:
    std::int16_t value_ = 0;
};

// ---- Text routines. ----
// Val: the number at the start of the text. Leading blanks are skipped, a
// sign is read, "." is the only decimal point, "&H" (or "&O") introduces
// hexadecimal (octal) digits, an exponent "E" or "D" is read; text that does
// not begin with a number gives 0. Blanks inside the digits are skipped.
double Val(std::string_view text);

// Hex: upper case, no leading zeros; negative values in 32-bit two's
// complement (-1 gives "FFFFFFFF").
std::string Hex(std::int32_t value);

// Left, Mid (1-based start), Right and Len on UTF-8 text, counted in
// characters.
std::string Left(std::string_view text, long length);
std::string Right(std::string_view text, long length);
std::string Mid(std::string_view text, long start, long length = -1);
long Len(std::string_view text);

// ---- Number display (the locale's decimal sign). ----
// Whole numbers without decimals; 32-bit floats with at most 7 significant
// digits, 64-bit floats with at most 15; trailing zeros dropped; large and
// small values in exponent form ("1E+15").
std::string Str(long long value);
std::string Str(int value);
std::string Str(std::int16_t value);
std::string Str(float value);
std::string Str(double value);

// The decimal sign of the C library's current numeric locale (the system's
// once the application has started).
std::string decimalSign();

// ---- Single-precision counting loops. ----
// A loop whose counter is a 32-bit float: the step is added in single
// precision and the loop stops when the counter passes the limit. The counter
// is the caller's variable (window-level loop counters stay visible).
template <class Body>
void floatLoop(float& counter, float from, float limit, float step, Body body) {
    for (counter = from; step >= 0 ? counter <= limit : counter >= limit; counter = counter + step) {
        body();
    }
}

// Number of passes of such a loop (for tests and benchmarks).
long floatLoopPasses(float from, float limit, float step);

}  // namespace common
