/*
 * Unit tests of the window-free model: the four colour pairs, halving sequences with their pen
 * widths, the locale-dependent size text, and the exact blob lists that drawBlobPattern produces.
 * Recorder captures each plotted blob and can start one nested drawing from inside a chosen yield,
 * on the same BlobVars, to reproduce a click that runs during DoEvents. Expected lists are built
 * with grid() and append() in drawing order, so the nested-drawing tests compare whole sequences,
 * including the order of the blobs.
 */
#include "blob_model.h"

#include <common/testing/scoped_locale.h>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

namespace weldo {
namespace {

using common::Colour;

struct Blob {
    float x, y;
    Colour colour;
    friend bool operator==(const Blob&, const Blob&) = default;
};

// Records a drawing; `onYield` runs after the blob with the given index
// (0-based), once, as another click would run inside DoEvents.
struct Recorder {
    explicit Recorder(BlobVars& v) : vars(v) {}
    BlobVars& vars;
    std::vector<Blob> blobs;
    // Index of the blob whose yield runs onYield; yield only follows a plot, so blobs.size() - 1
    // is at least 0 and -1 never matches.
    long yieldAfter = -1;
    std::function<void()> onYield;

    void draw(Colour first, Colour second, std::optional<float> fixedSize) {
        drawBlobPattern(
            vars, first, second, fixedSize,
            [&](float x, float y, Colour c) {
                blobs.push_back({x, y, c});
            },
            [&] {
                // Nested drawings push onto the same vector, so the index keeps growing past
                // yieldAfter.
                if (onYield && long(blobs.size()) - 1 == yieldAfter) {
                    // Moving the callable out before clearing it keeps the running lambda alive;
                    // the cleared member also stops the nested drawing's yields from starting it
                    // again.
                    auto nested = std::move(onYield);
                    onYield = nullptr;
                    nested();
                }
            });
    }
};

// Fresh state with only blobSize set, drawn red then green with no nesting.
std::vector<Blob> pattern(float size, std::optional<float> fixedSize = {}) {
    BlobVars v;
    v.blobSize = size;
    Recorder r{v};
    r.draw(kRed, kGreen, fixedSize);
    return r.blobs;
}

// Blobs of a full grid, in drawing order.
std::vector<Blob> grid(float xFrom, float xTo, float xStep, float yStep, float shift, Colour c) {
    std::vector<Blob> out;
    // The direction of the loop follows the sign of xStep because the second grid walks left; both
    // ends are inclusive, like the model's loops.
    for (float x = xFrom; xStep > 0 ? x <= xTo : x >= xTo; x += xStep)
        for (float y = 0; y <= kLastRow; y += yStep) out.push_back({x + shift, y + shift, c});
    return out;
}

void append(std::vector<Blob>& to, const std::vector<Blob>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

TEST(ColourPairs, FourPairsAndNothingElse) {
    struct Case {
        std::int16_t mode;
        Colour first, second;
    };
    // Raw hex values rather than the constants, so a changed constant in the header shows up here.
    for (const Case& c : {Case{1, 0x0000FF, 0x00FF00}, Case{2, 0x0000FF, 0xFF0000},
                          Case{3, 0x00FF00, 0xFF0000}, Case{4, 0x00FFFF, 0xFF0000}}) {
        auto pair = colourPair(c.mode);
        ASSERT_TRUE(pair) << c.mode;
        EXPECT_EQ(pair->first, c.first) << c.mode;
        EXPECT_EQ(pair->second, c.second) << c.mode;
    }
    // Mode 0 is the state before the window first becomes active; 5 and -1 reach the default
    // branch.
    for (std::int16_t mode : {0, 5, -1}) EXPECT_FALSE(colourPair(mode)) << mode;
}

TEST(BlobSize, HalvingSequencesStopAtOne) {
    struct Case {
        float start;
        std::vector<float> sizes;
        std::vector<int> pens;
    };
    const Case cases[] = {
        {kStartBlobSize, {80, 40, 20, 10, 5, 2.5f, 1.25f, 1, 1}, {80, 40, 20, 10, 5, 2, 1, 1, 1}},
        {kButtonBlobSize, {8, 4, 2, 1, 1}, {8, 4, 2, 1, 1}},
        // Before the window first became active the size is still 0.
        {0, {1, 1}, {1, 1}},
    };
    for (const Case& c : cases) {
        float size = c.start;
        for (size_t i = 0; i < c.sizes.size(); ++i) {
            // Each result is fed back in, as repeated clicks do.
            size = halvedBlobSize(size);
            EXPECT_EQ(size, c.sizes[i]) << "from " << c.start << ", click " << i + 1;
            EXPECT_EQ(penWidth(size), c.pens[i]) << "from " << c.start << ", click " << i + 1;
        }
    }
}

TEST(BlobSize, TextUsesTheLocalesDecimalSign) {
    {
        // Whole numbers print without a decimal part in either locale; only fractions show the
        // locale's sign.
        common::testing::ScopedLocale german(common::testing::german);
        EXPECT_EQ(sizeText(16), "Klecksgröße = 16");
        EXPECT_EQ(sizeText(1), "Klecksgröße = 1");
        EXPECT_EQ(sizeText(2.5f), "Klecksgröße = 2,5");
        EXPECT_EQ(sizeText(1.25f), "Klecksgröße = 1,25");
    }
    common::testing::ScopedLocale english(common::testing::english);
    EXPECT_EQ(sizeText(16), "Klecksgröße = 16");
    EXPECT_EQ(sizeText(2.5f), "Klecksgröße = 2.5");
}

// Columns and rows of each grid for every size the program reaches.
TEST(BlobPattern, GridShapesForEverySize) {
    struct Case {
        float size;
        int columns, rows;
    };
    // For size 20 the step is 40: x runs 0 to 280 (8 columns) and y runs 0 to 240 (7 rows); the
    // second grid, 352 down to 72, also has 8 columns.
    const Case cases[] = {{80, 2, 2},     {40, 4, 4},  {20, 8, 7},       {16, 10, 8},
                          {10, 15, 13},   {8, 19, 16}, {5, 29, 25},      {4, 37, 31},
                          {2.5f, 58, 49}, {2, 73, 61}, {1.25f, 116, 97}, {1, 145, 121}};
    for (const Case& c : cases) {
        const auto blobs = pattern(c.size);
        std::set<float> xs[2], ys[2];
        int count[2] = {0, 0};
        for (const Blob& b : blobs) {
            // pattern() draws red then green, so the colour tells which grid a blob belongs to.
            const int g = b.colour == kRed ? 0 : 1;
            xs[g].insert(b.x);
            ys[g].insert(b.y);
            ++count[g];
        }
        for (int g = 0; g < 2; ++g) {
            EXPECT_EQ(int(xs[g].size()), c.columns) << "size " << c.size << " grid " << g;
            EXPECT_EQ(int(ys[g].size()), c.rows) << "size " << c.size << " grid " << g;
            EXPECT_EQ(count[g], c.columns * c.rows) << "size " << c.size << " grid " << g;
        }
        // The first grid is drawn whole before the second.
        EXPECT_EQ(blobs[size_t(c.columns * c.rows) - 1].colour, kRed);
        EXPECT_EQ(blobs[size_t(c.columns * c.rows)].colour, kGreen);
    }
}

TEST(BlobPattern, FixedSizeSixteenLaysOutTheInterleavedColumns) {
    // With a fixed size, step and shift ignore blobSize, so a size of 0 must give the same list as
    // an unfixed size 16.
    const auto fixed = pattern(0, kButtonBlobSize);  // the size variable plays no part
    EXPECT_EQ(fixed, pattern(kButtonBlobSize));
    std::set<float> first, second, firstRows, secondRows;
    for (const Blob& b : fixed) {
        (b.colour == kRed ? first : second).insert(b.x);
        (b.colour == kRed ? firstRows : secondRows).insert(b.y);
    }
    // 288 is 9 * 32, so the last column lands on the bound; the second grid's 352 down to 64,
    // shifted by 16, gives 368 down to 80.
    EXPECT_EQ(first, (std::set<float>{0, 32, 64, 96, 128, 160, 192, 224, 256, 288}));
    EXPECT_EQ(second, (std::set<float>{80, 112, 144, 176, 208, 240, 272, 304, 336, 368}));
    // Rows stop at 224 because 256 is past 240; the second grid's rows are shifted by 16.
    EXPECT_EQ(firstRows, (std::set<float>{0, 32, 64, 96, 128, 160, 192, 224}));
    EXPECT_EQ(secondRows, (std::set<float>{16, 48, 80, 112, 144, 176, 208, 240}));
    // The second grid starts at its right-hand column and walks left.
    EXPECT_EQ(fixed[80], (Blob{368, 16, kGreen}));
    EXPECT_EQ(fixed.back(), (Blob{80, 240, kGreen}));
}

TEST(BlobPattern, SizeOneCoversEvenPixelsWithTheFirstColourOddWithTheSecond) {
    for (const Blob& b : pattern(1)) {
        // Step 2 and shift 1 put the first grid on even pixels and the second on odd ones from 353
        // down to 65.
        const bool evenX = int(b.x) % 2 == 0, evenY = int(b.y) % 2 == 0;
        EXPECT_EQ(b.x, float(int(b.x)));
        if (b.colour == kRed) {
            EXPECT_TRUE(evenX && evenY && b.x <= 288) << b.x << "," << b.y;
        } else {
            EXPECT_TRUE(!evenX && !evenY && b.x >= 65 && b.x <= 353) << b.x << "," << b.y;
        }
    }
}

TEST(BlobPattern, OffMiddleSizesKeepTheirFractionalSpacingAndShift) {
    const auto blobs = pattern(2.5f);
    // Second grid: 352 + 2.5, then 5 further left each column; rows at 2.5 + 5k.
    EXPECT_EQ(blobs[58 * 49], (Blob{354.5f, 2.5f, kGreen}));
    EXPECT_EQ(blobs[58 * 49 + 49], (Blob{349.5f, 2.5f, kGreen}));
    // The last column is 352 - 57 * 5 = 67, plus the shift of 2.5.
    EXPECT_EQ(blobs.back(), (Blob{354.5f - 57 * 5, 242.5f, kGreen}));
    // Index 1 is the first column's second row: y = 0 + 5.
    EXPECT_EQ(blobs[1], (Blob{0, 5, kRed}));
}

// ---- drawings nested inside another drawing's yield ----

TEST(NestedDrawing, HalvingDuringAColourButtonDrawingResumesAfterTheNestedColumns) {
    BlobVars v;
    v.blobSize = kButtonBlobSize;
    Recorder r{v};
    // The nested halving runs right after the blob at (0, 0).
    r.yieldAfter = 0;  // while the first blob's events run
    r.onYield = [&] {
        v.blobSize = halvedBlobSize(v.blobSize);
        r.draw(kRed, kGreen, std::nullopt);
    };
    r.draw(kRed, kGreen, kButtonBlobSize);

    std::vector<Blob> expected{{0, 0, kRed}};
    // The nested drawing is unfixed at size 8: step 16 and shift 8.
    append(expected, grid(0, 288, 16, 16, 0, kRed));  // the nested size-8 drawing
    append(expected, grid(352, 64, -16, 16, 8, kGreen));
    // The nested drawing left blobX at 48: the next column is 48 + 32. The
    // fixed step and shift stay 32 and 16.
    append(expected, grid(80, 288, 32, 32, 0, kRed));
    append(expected, grid(352, 64, -32, 32, 16, kGreen));
    EXPECT_EQ(r.blobs, expected);
    // The halved size stays after the outer drawing has finished.
    EXPECT_EQ(v.blobSize, 8);
}

TEST(NestedDrawing, ColourButtonDuringAHalvingDrawingChangesItsLaterStepsAndShifts) {
    BlobVars v;
    v.blobSize = 80;
    Recorder r{v};
    r.yieldAfter = 0;
    r.onYield = [&] {
        // The nested fixed-16 drawing leaves blobX at 64 - 32 = 32 and blobY at 256; the
        // interrupted column adds its start-time step 160, and 416 is past 240.
        v.pairMode = 4;
        v.blobSize = kButtonBlobSize;
        r.draw(kYellow, kBlue, kButtonBlobSize);
    };
    r.draw(kRed, kGreen, std::nullopt);

    std::vector<Blob> expected{{0, 0, kRed}};
    append(expected, grid(0, 288, 32, 32, 0, kYellow));
    append(expected, grid(352, 64, -32, 32, 16, kBlue));
    // blobX was left at 32; the outer column step stays 160, but the new
    // column and the second grid take 2 * 16 and a shift of 16.
    append(expected, grid(192, 192, 160, 32, 0, kRed));
    append(expected, grid(352, 64, -32, 32, 16, kGreen));
    EXPECT_EQ(r.blobs, expected);
}

TEST(NestedDrawing, InterruptedSecondGridEndsWithTheNestedDrawing) {
    BlobVars v;
    v.blobSize = kButtonBlobSize;
    Recorder r{v};
    r.yieldAfter = 80;  // the second grid's first blob
    r.onYield = [&] {
        v.blobSize = halvedBlobSize(v.blobSize);
        r.draw(kRed, kBlue, std::nullopt);
    };
    r.draw(kRed, kGreen, kButtonBlobSize);
    // 81 blobs up to the interruption, then the nested size-8 drawing: 19 columns (0 to 288 by 16)
    // of 16 rows (0 to 240 by 16) in each grid.
    ASSERT_EQ(r.blobs.size(), 81u + 2 * 19 * 16);
    EXPECT_EQ(r.blobs[80], (Blob{368, 16, kGreen}));
    // The nested drawing's last blob: column 64 plus shift 8, row 240 plus shift 8.
    EXPECT_EQ(r.blobs.back(), (Blob{72, 248, kBlue}));
    EXPECT_EQ(v.blobX, 16);  // 48 - 32: below the second grid's bound
    // 256, left by the nested loop, plus the outer step 32 ends the interrupted column at once.
    EXPECT_EQ(v.blobY, 288);
}

}  // namespace
}  // namespace weldo
