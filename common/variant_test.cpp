/*
 * Tests that Variant arithmetic picks the kinds the header promises, that conversion to 16 bits
 * rounds ties to even and raises on overflow, and that Single and Double show the locale's decimal
 * sign.
 */
#include "variant.h"

#include <common/testing/scoped_locale.h>
#include <gtest/gtest.h>

#include "basic.h"

using common::Variant;

TEST(VariantArithmetic, WholeNumbersWidenAndFloatsTakeOver) {
    Variant hundred = 100;
    EXPECT_EQ(hundred * hundred, Variant::integer(10000));
    EXPECT_EQ(hundred * hundred * hundred, Variant::longInt(1000000));  // 16-bit overflow widens
    EXPECT_EQ(Variant(1000000) * Variant(1000000), Variant(1e12));      // 32-bit overflow: a float
    EXPECT_EQ(hundred / 100, Variant(1.0));                             // division is always a float
    // 100 * 2.55 is the Double 254.99999999999997, so Int gives the Double 254.0, not an Integer.
    EXPECT_EQ(Int(hundred * 2.55), Variant(254.0));
    EXPECT_EQ(Variant() * hundred, Variant::integer(0));  // empty counts as 0
    EXPECT_EQ(Int(Variant()), Variant::integer(0));
    EXPECT_EQ(Variant().text(), "");
}

TEST(VariantArithmetic, SinglesStaySingleUnlessADoubleJoins) {
    Variant third = Variant::single(1.0f / 3.0f);
    EXPECT_EQ(third + Variant(1), Variant::single(1.0f / 3.0f + 1.0f));
    EXPECT_EQ(third * Variant(3), Variant::single(1.0f / 3.0f * 3.0f));
    EXPECT_EQ((third + Variant(0.5)).kind(), Variant::Kind::Double);
    EXPECT_EQ((third / Variant(1)).kind(), Variant::Kind::Double);
    EXPECT_EQ(Int(Variant::single(2.75f)), Variant::single(2.0f));
    // The German locale stays in force until the end of the test, so the remaining expectations
    // show a comma.
    common::testing::ScopedLocale german(common::testing::german);
    EXPECT_EQ(Variant::single(0.1f).text(), "0,1");  // seven digits of a single
    EXPECT_EQ(Variant(0.1).text(), "0,1");
}

TEST(VariantArithmetic, ToIntegerRoundsTiesToEvenAndRaisesOnOverflow) {
    // Ties go to the even neighbour: 76.5 gives 76, 25.5 gives 26, and 254.5 gives 254.
    EXPECT_EQ(Variant(76.5).toInteger(), 76);
    EXPECT_EQ(Variant(25.5).toInteger(), 26);
    EXPECT_EQ(Variant::single(254.5f).toInteger(), 254);
    EXPECT_EQ(Variant::integer(-7).toInteger(), -7);
    EXPECT_THROW(Variant(40000.0).toInteger(), common::RuntimeError);
    EXPECT_THROW(Variant::longInt(40000).toInteger(), common::RuntimeError);
}
