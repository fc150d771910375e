#include "basic.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>

namespace common {

void raise(ErrorNumber number) {
    switch (number) {
        case InvalidCall:
            throw RuntimeError(5, "Invalid procedure call or argument");
        case Overflow:
            throw RuntimeError(6, "Overflow");
        case InvalidProperty:
            throw RuntimeError(380, "Invalid property value");
    }
    throw RuntimeError(int(number), "Application-defined or object-defined error");
}

Colour RGB(long red, long green, long blue) {
    if (red < 0 || green < 0 || blue < 0) raise(InvalidCall);
    auto clamp = [](long c) { return c > 255 ? 255L : c; };
    return Colour(clamp(red) + 256 * clamp(green) + 65536 * clamp(blue));
}

Components components(Colour colour) {
    auto u = std::uint32_t(colour);
    return {int(u & 0xFF), int((u >> 8) & 0xFF), int((u >> 16) & 0xFF)};
}

std::string hexColourCode(Colour colour) {
    std::string text = Hex(colour);
    while (text.size() < 6) text.insert(text.begin(), '0');
    return text;
}

Components hexSplit(Colour colour) {
    const std::string text = hexColourCode(colour);
    auto part = [](std::string_view two) { return int(Val("&H" + std::string(two))); };
    return {part(Right(text, 2)), part(Mid(text, 3, 2)), part(Left(text, 2))};
}

std::optional<Components> probeSplit(Colour colour) {
    if (colour == kNoColour) return std::nullopt;
    return hexSplit(colour);
}

namespace {

double roundTiesEven(double value) {
    // nearbyint follows the current rounding mode, which is to-nearest-even
    // unless something changed it; be explicit.
    double floor = std::floor(value);
    double diff = value - floor;
    if (diff > 0.5) return floor + 1;
    if (diff < 0.5) return floor;
    return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

}  // namespace

std::int16_t CInt(double value) {
    if (std::isnan(value)) raise(Overflow);
    double r = roundTiesEven(value);
    if (r < -32768.0 || r > 32767.0) raise(Overflow);
    return std::int16_t(r);
}

std::int32_t CLng(double value) {
    if (std::isnan(value)) raise(Overflow);
    double r = roundTiesEven(value);
    if (r < -2147483648.0 || r > 2147483647.0) raise(Overflow);
    return std::int32_t(r);
}

double Int(double value) {
    return std::floor(value);
}
float Int(float value) {
    return std::floor(value);
}
double roundHalfUp(double value) {
    return std::floor(value + 0.5);
}

Int16 Int16::checked(long long v) {
    if (v < -32768 || v > 32767) raise(Overflow);
    return Int16(std::int16_t(v));
}

// ---- Val ----

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

int digitValue(char c, int base) {
    int d = -1;
    if (c >= '0' && c <= '9')
        d = c - '0';
    else if (c >= 'a' && c <= 'f')
        d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        d = c - 'A' + 10;
    return d >= 0 && d < base ? d : -1;
}

// The power of ten of the first significant digit of a number read by Val
// ("0.05" gives -2, "120e3" gives 5), saturated far beyond any double.
long decimalExponent(const std::string& number) {
    const size_t e = number.find('e');
    const std::string mantissa = number.substr(0, e);
    long exponent = 0;
    if (e != std::string::npos) {
        size_t i = e + 1;
        bool negative = i < number.size() && number[i] == '-';
        if (i < number.size() && (number[i] == '-' || number[i] == '+')) ++i;
        for (; i < number.size(); ++i) exponent = std::min(exponent * 10 + (number[i] - '0'), 1000000000L);
        if (negative) exponent = -exponent;
    }
    // Digits before the point fix the power of the first one; each leading
    // zero lowers it by one.
    long position = -1;
    for (char c : mantissa) {
        if (c == '.') break;
        if (c >= '0' && c <= '9') ++position;
    }
    for (char c : mantissa) {
        if (c >= '1' && c <= '9') return position + exponent;
        if (c == '0') --position;
    }
    return -1000000000L;  // all zeros
}

}  // namespace

double Val(std::string_view text) {
    size_t i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && isBlank(text[i])) ++i;
    };
    skipBlanks();
    if (i + 1 < text.size() && text[i] == '&') {
        char kind = text[i + 1];
        int base = (kind == 'H' || kind == 'h') ? 16 : (kind == 'O' || kind == 'o') ? 8 : 0;
        if (base == 0) return 0;
        i += 2;
        std::uint64_t acc = 0;
        int digits = 0;
        for (; i < text.size(); ++i) {
            if (isBlank(text[i])) continue;
            int d = digitValue(text[i], base);
            if (d < 0) break;
            // Past 64 bits the digits would wrap round to a wrong small value.
            if (acc > (std::numeric_limits<std::uint64_t>::max() - d) / base) raise(Overflow);
            acc = acc * base + d;
            ++digits;
        }
        // Hex literals up to four digits are 16-bit, up to eight 32-bit, both
        // signed, as the text routines of the forms runtime read them.
        if (digits <= 4 && base == 16) return double(std::int16_t(std::uint16_t(acc)));
        if (digits <= 8 && base == 16) return double(std::int32_t(std::uint32_t(acc)));
        return double(acc);
    }
    std::string number;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        number += text[i];
        ++i;
    }
    bool anyDigit = false;
    bool seenPoint = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (isBlank(c)) continue;
        if (c >= '0' && c <= '9') {
            number += c;
            anyDigit = true;
        } else if (c == '.' && !seenPoint) {
            number += c;
            seenPoint = true;
        } else {
            break;
        }
    }
    if (!anyDigit) return 0;
    // Exponent: E or D, optional sign, digits.
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        size_t j = i + 1;
        std::string exponent = "e";
        if (j < text.size() && (text[j] == '-' || text[j] == '+')) exponent += text[j++];
        bool expDigit = false;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9') {
            exponent += text[j++];
            expDigit = true;
        }
        if (expDigit) number += exponent;
    }
    // strtod is locale-dependent for its decimal sign; from_chars is not.
    const char* begin = number.c_str();
    if (*begin == '+') ++begin;
    double result = 0;
    auto [ptr, ec] = std::from_chars(begin, number.c_str() + number.size(), result);
    if (ec == std::errc::result_out_of_range) {
        // Too large for a double is the runtime's overflow; too small is 0.
        if (decimalExponent(number) > 0) raise(Overflow);
        return 0;
    }
    (void)ptr;
    return result;
}

std::string Hex(std::int32_t value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%X", std::uint32_t(value));
    return buffer;
}

// ---- UTF-8 aware string routines ----

namespace {

// Byte offset of character number `index` (0-based), or size when beyond.
size_t byteOffset(std::string_view text, long index) {
    size_t i = 0;
    while (index > 0 && i < text.size()) {
        ++i;
        while (i < text.size() && (std::uint8_t(text[i]) & 0xC0) == 0x80) ++i;
        --index;
    }
    return i;
}

}  // namespace

long Len(std::string_view text) {
    long n = 0;
    for (char c : text)
        if ((std::uint8_t(c) & 0xC0) != 0x80) ++n;
    return n;
}

std::string Left(std::string_view text, long length) {
    if (length < 0) raise(InvalidCall);
    return std::string(text.substr(0, byteOffset(text, length)));
}

std::string Right(std::string_view text, long length) {
    if (length < 0) raise(InvalidCall);
    long n = Len(text);
    if (length >= n) return std::string(text);
    return std::string(text.substr(byteOffset(text, n - length)));
}

std::string Mid(std::string_view text, long start, long length) {
    if (start < 1) raise(InvalidCall);
    size_t from = byteOffset(text, start - 1);
    if (length < 0) return std::string(text.substr(from));
    size_t to = from + byteOffset(text.substr(from), length);
    return std::string(text.substr(from, to - from));
}

// ---- Number display ----

namespace {

// The digits are made without the C library's locale (snprintf would put the
// locale's decimal sign in and hide the point that the trimming looks for);
// the locale's sign goes in at the end.
std::string localise(std::string text) {
    const size_t point = text.find('.');
    if (point != std::string::npos) text.replace(point, 1, decimalSign());
    return text;
}

// Drops trailing zeros after a decimal point, and the point if nothing is
// left behind it.
void trimZeros(std::string& text) {
    if (text.find('.') == std::string::npos) return;
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
}

std::string formatSignificant(double value, int digits) {
    if (value == 0) return "0";
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Inf" : "-Inf";
    char buffer[400];  // a fixed double with 15 significant digits fits
    // Rounded to the significant digits first: the exponent of the rounded
    // value decides between fixed and exponent form (9999999.5f is "1E+07").
    auto scientific =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, digits - 1);
    std::string text(buffer, scientific.ptr);
    const size_t e = text.find('e');
    const int exponent = std::atoi(text.c_str() + e + 1);
    if (exponent >= digits || exponent < -digits) {
        // Mantissa without trailing zeros, exponent with sign and two digits.
        std::string mantissa = text.substr(0, e);
        trimZeros(mantissa);
        char exp[16];
        std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        return mantissa + exp;
    }
    const int decimals = std::max(digits - 1 - exponent, 0);
    auto fixed = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    text.assign(buffer, fixed.ptr);
    trimZeros(text);
    if (text == "-0") text = "0";
    return text;
}

}  // namespace

std::string decimalSign() {
    const char* point = std::localeconv()->decimal_point;
    return point && *point ? point : ".";
}

std::string Str(long long value) {
    return std::to_string(value);
}
std::string Str(int value) {
    return std::to_string(value);
}
std::string Str(std::int16_t value) {
    return std::to_string(value);
}
std::string Str(float value) {
    return localise(formatSignificant(value, 7));
}
std::string Str(double value) {
    return localise(formatSignificant(value, 15));
}

long floatLoopPasses(float from, float limit, float step) {
    long passes = 0;
    float counter = 0;
    floatLoop(counter, from, limit, step, [&] { ++passes; });
    return passes;
}

}  // namespace common
