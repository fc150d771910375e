/*
 * Tests of the runtime helpers in basic.h: colour packing and splitting, rounding, checked 16-bit
 * arithmetic, Val parsing, Hex, character-counting string functions, locale-dependent number
 * display and loops with a single-precision counter. Most tests run a table of cases through one
 * function and stream the input on failure, so a failing row names itself. The display tests
 * switch the C library locale with ScopedLocale, which restores the previous locale when it leaves
 * scope.
 */
#include "basic.h"

#include <common/testing/scoped_locale.h>
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <functional>
#include <optional>

using namespace common;

// Red takes the low byte, green the middle and blue the high one: RGB(1, 2, 3) is 1 + 512 + 196608
// = 197121. Components above 255 are capped at 255, and a negative component raises RuntimeError.
TEST(Colour, PacksAsBlueGreenRedAndCapsComponents) {
    EXPECT_EQ(RGB(255, 0, 0), 0x0000FF);
    EXPECT_EQ(RGB(0, 255, 0), 0x00FF00);
    EXPECT_EQ(RGB(1, 2, 3), 1 + 2 * 256 + 3 * 65536);
    EXPECT_EQ(RGB(300, 256, 1000), 0xFFFFFF);
    EXPECT_THROW(RGB(-1, 0, 0), RuntimeError);
    EXPECT_EQ(components(RGB(31, 63, 127)), (Components{31, 63, 127}));
}

// The colour 0xFF has only two hex digits, and the expected components show it read as "0000FF".
// -1 keeps its eight digits and is expected to read as white.
TEST(HexSplit, PadsToSixDigitsAndReadsOutsideAsWhite) {
    struct Case {
        Colour colour;
        Components expected;
    } cases[] = {
        {RGB(255, 0, 0), {255, 0, 0}},  // "FF": shorter than six digits
        {RGB(0, 0, 255), {0, 0, 255}},   {RGB(31, 63, 127), {31, 63, 127}}, {0, {0, 0, 0}},
        {-1, {255, 255, 255}},  // "FFFFFFFF" keeps eight digits
        {RGB(64, 64, 64), {64, 64, 64}},
    };
    for (const auto& c : cases) EXPECT_EQ(hexSplit(c.colour), c.expected) << c.colour;
}

// Only kNoColour gives nullopt; a real white of 255 in each component still yields components, so
// callers can tell the two apart.
TEST(ProbeSplit, ReadsEveryColourButNoneWhereThereIsNoColour) {
    struct Case {
        Colour colour;
        std::optional<Components> expected;
    } cases[] = {
        {RGB(255, 255, 255), Components{255, 255, 255}},  // real white still reads white
        {RGB(255, 0, 0), Components{255, 0, 0}},
        {0, Components{0, 0, 0}},
        {kNoColour, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(probeSplit(c.colour), c.expected) << c.colour;
}

// CInt rounds ties to the even neighbour: 0.5 gives 0, 1.5 and 2.5 give 2, 127.5 gives 128 and
// 222.5 gives 222. Int rounds down, and roundHalfUp sends ties up.
TEST(Rounding, CIntTiesToEvenIntDownHalfUp) {
    struct Case {
        double in;
        int cint;
    } cases[] = {{127.5, 128}, {222.5, 222}, {0.5, 0},     {1.5, 2},    {2.5, 2},
                 {-0.5, 0},    {-1.5, -2},   {254.4, 254}, {254.6, 255}};
    for (const auto& c : cases) EXPECT_EQ(CInt(c.in), c.cint) << c.in;
    // 2.55 is a little below 2.55 in binary, so 100 * 2.55 is 254.99999999999997, which rounds
    // down to 254.
    EXPECT_EQ(Int(100 * 2.55), 254);
    EXPECT_EQ(Int(-0.5), -1);
    EXPECT_EQ(roundHalfUp(2.5), 3);
    EXPECT_EQ(roundHalfUp(99.4999), 99);
    // 32767.5 ties to the even 32768, which is outside the 16-bit range. -32768.4 rounds to -32768
    // and fits. NaN raises an error as well.
    EXPECT_THROW(CInt(32767.5), RuntimeError);
    EXPECT_THROW(CInt(-32769), RuntimeError);
    EXPECT_EQ(CInt(-32768.4), -32768);
    EXPECT_THROW(CInt(NAN), RuntimeError);
    // The tie 70000.5 goes to the even 70000 in the 32-bit conversion too.
    EXPECT_EQ(CLng(70000.5), 70000);
}

// Every Int16 operation checks the 16-bit range: 32000 + 767 = 32767 fits, and one more raises.
// 200 * 200 = 40000 also raises.
TEST(Int16, OverflowRaisesTheRuntimeError) {
    Int16 a(32000);
    EXPECT_EQ(a + Int16(767), 32767);
    EXPECT_THROW(a + Int16(768), RuntimeError);
    EXPECT_THROW(Int16(-32768) - Int16(1), RuntimeError);
    EXPECT_THROW(Int16(200) * Int16(200), RuntimeError);
    Int16 b(32767);
    EXPECT_THROW(++b, RuntimeError);
    EXPECT_EQ(b, 32767);  // the failed step leaves the value alone
    try {
        Int16(32767) + Int16(1);
    } catch (const RuntimeError& e) {
        // The caught error must carry the number 6.
        EXPECT_EQ(e.number(), 6);
    }
}

// Val reads the longest number at the start and stops at the first character it cannot use: "12,5"
// gives 12 and "1.2.3" gives 1.2. Blanks inside are skipped ("1 2" gives 12), and D works as an
// exponent like E ("2D2" gives 200). "&HFFFF" is -1 as a 16-bit value. Empty, "abc", "&H" and "-"
// give 0.
TEST(Val, ReadsTheNumberAtTheStart) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"&H64", 100}, {"12,5", 12},      {"abc", 0},     {"", 0},       {"12.5", 12.5},
        {"  42", 42},  {"-7.25x", -7.25}, {"+3", 3},      {"&HFF", 255}, {"&hff", 255},
        {"1 2", 12},   {".5", 0.5},       {"1e3", 1000},  {"2D2", 200},  {"&HFFFF", -1},
        {"&H", 0},     {"-", 0},          {"1.2.3", 1.2}, {"&O17", 15},  {"5%", 5},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.value) << c.text;
    EXPECT_THROW(Val("1e999"), RuntimeError);
    // Beyond a double: large is an overflow, small is 0, whatever the spelling.
    EXPECT_EQ(Val("1e-999"), 0);
    EXPECT_EQ(Val("0." + std::string(400, '0') + "1"), 0);
    // The 401-digit mantissa is 1e400, and 1e400 * 1e-10 = 1e390 is still beyond a double, so Val
    // reports an overflow instead of rescaling.
    EXPECT_THROW(Val("1" + std::string(400, '0') + "e-10"), RuntimeError);
    EXPECT_THROW(Val("-1" + std::string(400, '0')), RuntimeError);
    // This reads as 5e-404 times 1e50, which is 5e-354, below the smallest double, so the result
    // is 0.
    EXPECT_EQ(Val("0.000" + std::string(400, '0') + "5e+50"), 0);
    // Hex and octal digits beyond 64 bits are an overflow, not a wrapped value.
    EXPECT_THROW(Val("&H1" + std::string(16, '0')), RuntimeError);
    EXPECT_THROW(Val("&O2" + std::string(21, '0')), RuntimeError);
    // Leading zeros do not count toward the 64-bit limit. Sixteen F digits fit and are read
    // unsigned as 2^64 - 1.
    EXPECT_EQ(Val("&H" + std::string(20, '0') + "64"), 100);
    EXPECT_EQ(Val("&HFFFFFFFFFFFFFFFF"), 18446744073709551615.0);
}

// A negative value shows as its eight-digit 32-bit pattern. A packed colour shows blue first,
// because blue is the high byte.
TEST(Hex, UpperCaseWithoutLeadingZeros) {
    EXPECT_EQ(Hex(510), "1FE");
    EXPECT_EQ(Hex(255), "FF");
    EXPECT_EQ(Hex(0), "0");
    EXPECT_EQ(Hex(-1), "FFFFFFFF");
    EXPECT_EQ(Hex(RGB(31, 63, 127)), "7F3F1F");
}

// Lengths and positions count UTF-8 characters, so "grün" has 4 although ü takes two bytes. Mid
// starts at 1, gives "" past the end and raises on start 0.
TEST(Strings, CountCharactersNotBytes) {
    EXPECT_EQ(Len("grün"), 4);
    EXPECT_EQ(Left("grün", 3), "grü");
    EXPECT_EQ(Right("0000FF", 2), "FF");
    EXPECT_EQ(Mid("7F3F1F", 3, 2), "3F");
    EXPECT_EQ(Mid("abc", 5, 2), "");
    EXPECT_EQ(Left("ab", 9), "ab");
    EXPECT_THROW(Mid("abc", 0, 1), RuntimeError);
}

// How numbers show, under the users' German system and under an English
// one: the same digits, the locale's decimal sign, the shortest form.
TEST(NumberDisplay, SameDigitsUnderEveryLocaleWithItsDecimalSign) {
    // Each case holds a function instead of a string, so Str runs again inside each locale's
    // scope.
    struct Case {
        std::function<std::string()> show;
        const char* german;
        const char* english;
    } cases[] = {
        // Whole numbers, also whole values held in floats and doubles.
        {[] { return Str(31); }, "31", "31"},
        {[] { return Str(std::int16_t(-3)); }, "-3", "-3"},
        {[] { return Str(16LL); }, "16", "16"},
        {[] { return Str(31.0); }, "31", "31"},
        {[] { return Str(155.0f); }, "155", "155"},
        {[] { return Str(1.0f); }, "1", "1"},
        {[] { return Str(-0.0); }, "0", "0"},
        // Fractions: no trailing zeros.
        {[] { return Str(2.5f); }, "2,5", "2.5"},
        {[] { return Str(1.25); }, "1,25", "1.25"},
        {[] { return Str(-12.5); }, "-12,5", "-12.5"},
        {[] { return Str(0.1f); }, "0,1", "0.1"},
        // Single precision keeps 7 significant digits, double 15.
        {[] { return Str(1.0f / 3.0f); }, "0,3333333", "0.3333333"},
        {[] { return Str(1.0 / 3.0); }, "0,333333333333333", "0.333333333333333"},
        {[] { return Str(254.99999f); }, "255", "255"},
        {[] { return Str(70.123456789); }, "70,123456789", "70.123456789"},
        // Small and large values: exponent form beyond the digits.
        {[] { return Str(0.00001); }, "0,00001", "0.00001"},
        {[] { return Str(1.5e-20); }, "1,5E-20", "1.5E-20"},
        {[] { return Str(1e15); }, "1E+15", "1E+15"},
        {[] { return Str(123456789.0f); }, "1,234568E+08", "1.234568E+08"},
        {[] { return Str(9999999.5f); }, "1E+07", "1E+07"},
        {[] { return Str(999999999999999.0); }, "999999999999999", "999999999999999"},
    };
    // Each pass sets its locale, and ScopedLocale puts the previous one back before the next pass.
    for (const char* locale : {common::testing::german, common::testing::english}) {
        common::testing::ScopedLocale use(locale);
        // The pointers are compared, not the texts. This works because the loop walks the very
        // constants it compares against.
        const bool german = locale == common::testing::german;
        for (const auto& c : cases) EXPECT_EQ(c.show(), german ? c.german : c.english) << locale;
    }
}

// Val ignores the locale's decimal sign: a comma stops the number even under German, and the point
// is read as decimal under every locale.
TEST(NumberDisplay, ValReadsOnlyThePointUnderEveryLocale) {
    for (const char* locale : {common::testing::german, common::testing::english, "C"}) {
        common::testing::ScopedLocale use(locale);
        EXPECT_EQ(Val("12,5"), 12) << locale;
        EXPECT_EQ(Val("12.5"), 12.5) << locale;
        EXPECT_EQ(Val(" 1.5E3"), 1500) << locale;
    }
}

// The counter adds the step in single precision. 0.002f is inexact, so 0 to 1 makes 501 passes.
// Counting down from 1 by -0.1f makes 10 passes instead of the 11 that exact decimals would give.
TEST(FloatLoop, PassCountsFollowSinglePrecision) {
    EXPECT_EQ(floatLoopPasses(0, 1, 0.002f), 501);
    EXPECT_EQ(floatLoopPasses(1, 0, -0.1f), 10);
    EXPECT_EQ(floatLoopPasses(0, 10, 1), 11);
    // floatLoop leaves the counter at the first value that failed the loop test, one step past the
    // end: 1.0019943 here.
    float counter = 0;
    floatLoop(counter, 0, 1, 0.002f, [] {});
    EXPECT_FLOAT_EQ(counter, 1.0019943f);  // the value that ended the loop
}
