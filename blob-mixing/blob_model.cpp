/*
 * Pure helpers of the blob model: pair mode to its two colours, halving a blob size, and a size's
 * pen width and box text.
 */
#include "blob_model.h"

namespace weldo {

std::optional<ColourPair> colourPair(common::Int16 mode) {
    switch (mode.value()) {
        case 1:
            return ColourPair{kRed, kGreen};
        case 2:
            return ColourPair{kRed, kBlue};
        case 3:
            return ColourPair{kGreen, kBlue};
        case 4:
            return ColourPair{kYellow, kBlue};
        default:
            return std::nullopt;
    }
}

float halvedBlobSize(float size) {
    float half = size / 2.0f;
    // From 1.25 the half 0.625 is raised to 1, and an unset size of 0 also gives 1.
    if (half < 1.0f) half = 1.0f;
    return half;
}

std::int16_t penWidth(float size) {
    return common::CInt(size);
}

std::string sizeText(float size) {
    return "Klecksgröße = " + common::Str(size);
}

}  // namespace weldo
