/*
 * Turns a colour read back from the triangle into what the probe shows: whole-percent shares, "r =
 * …" captions and twenty bands that start at full brightness and dim by 0.93 per band. The running
 * gain is written into the caller's variable.
 */
#include "triangle_model.h"

namespace kelmora {

std::optional<ProbeReading> probeColour(common::Colour colour, float& gainFactor) {
    const std::optional<common::Components> parts = common::probeSplit(colour);
    // Returning here, before any write, leaves the caller's gainFactor untouched when there is no
    // colour.
    if (!parts) return std::nullopt;
    const double red = parts->red;
    const double green = parts->green;
    const double blue = parts->blue;

    ProbeReading reading;

    double total = red + green + blue;
    // For black all shares divide by 1, giving "0%" three times.
    if (total == 0) total = 1;
    auto shareText = [total](double part) {
        return common::Str(common::roundHalfUp(part / total * 100)) + "%";
    };
    reading.redShareText = shareText(red);
    reading.greenShareText = shareText(green);
    reading.blueShareText = shareText(blue);

    reading.redCaption = "r = " + common::Str(red);
    reading.greenCaption = "g = " + common::Str(green);
    reading.blueCaption = "b = " + common::Str(blue);

    float largest = float(red);
    if (green > largest) largest = float(green);
    if (blue > largest) largest = float(blue);
    if (largest == 0) largest = 1;
    // For example, with the largest component 127 the gain is 255/127, about 2.008, so that
    // component becomes 255 in band 0.
    gainFactor = float(255.0 / double(largest));

    for (common::Colour& band : reading.bandColours) {
        const double gain = gainFactor;
        band = common::RGB(common::CInt(gain * red), common::CInt(gain * green), common::CInt(gain * blue));
        // The gain shrinks in single precision, one rounding per band.
        gainFactor = float(gain * 0.93);
    }
    return reading;
}

}  // namespace kelmora
