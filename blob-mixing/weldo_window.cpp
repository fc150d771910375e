/*
 * Builds the blob window from its design and runs its handlers. The four colour buttons restart
 * the pattern at size 16 with their pair, the halving button halves the shared size and redraws
 * with the stored pair, and the info button toggles the two labels. All handlers work on the
 * BlobVars the form inherits, and a drawing calls DoEvents after every blob. A click can therefore
 * run a whole handler nested inside a drawing and change the counters, size and pair that drawing
 * goes on with. Activate has to run before a halving draws anything, since pairMode stays 0 until
 * then.
 */
#include "weldo_window.h"

namespace weldo {

using common::RGB;
using forms::sans;

namespace {

constexpr common::Colour lightGrey = 0xC0C0C0;  // RGB(192, 192, 192)
constexpr common::Colour lightPink = 0xC0C0FF;  // RGB(255, 192, 192)
constexpr common::Colour black = 0x000000;

// The two explanations laid over the picture.
constexpr const char* kInfoText1 =
    "Das Programm zeigt die additive Mischung von Rot, Grün, Blau und Gelb. Zu diesem Zweck werden "
    "Farbkleckse in diesen Grundfarben eng nebeneinander gesetzt. Falls die Kleckse so klein sind, daß das "
    "Auge sie nicht mehr auflösen kann, entsteht der Farbeindruck einer einheitlichen Mischfarbe. Sie ist "
    "Gelb für die Mischung von Rot und Grün,  Blaugrün (Zyan) für die Mischung von Blau und Grün, Purpur "
    "(Magenta) für die Mischung von Rot und Blau und Unbunt für die Mischung von Gelb und Blau. ";
constexpr const char* kInfoText2 =
    "Die Helligkeit der Mischfarbe ist allerdings stark reduziert; denn der kleinste  Farbklecks in einer "
    "Grundfarbe R,G, B (Klecksgröße 1) besteht in Wirklichkeit aus einem Pixel dieser GrundFarbe und zwei "
    "weiteren Farbpixeln für die beiden anderen Grundfarben, wobei deren Helligkeit auf Schwarz gesetzt ist.";

}  // namespace

FrmWeldo::FrmWeldo() : Form(design()) {
    // 15 twips to the unit from the top left corner: 640 x 453 units.
    setScaleLeft(0);
    setScaleTop(0);
    setScaleWidth(640);
    setScaleHeight(453);

    // Each Click hook calls its private handler; the four colour hooks end in ColourButton_Click
    // with modes 1 to 4.
    R_G_Button.Click = [this] { R_G_Button_Click(); };
    R_B_Button.Click = [this] { R_B_Button_Click(); };
    G_B_Button.Click = [this] { G_B_Button_Click(); };
    RGB_Button.Click = [this] { RGB_Button_Click(); };
    Klecks_halb.Click = [this] { Klecks_halb_Click(); };
    Info_Button.Click = [this] { Info_Button_Click(); };
    END_Button.Click = [this] { END_Button_Click(); };
}

forms::FormDesign FrmWeldo::design() {
    using namespace forms;
    FormDesign d;
    d.name = "weldo";
    d.caption = "Additive Mischung";
    // The place is replaced when the window becomes active; the size stays.
    d.insideWidth = 9600;
    d.insideHeight = 6795;
    d.back = lightGrey;
    d.font = sans(8.25f, true);
    d.flat = true;
    const Font buttonFont = sans(9.75f, true);
    d.controls = {
        textBox("Text1").place(3840, 360, 2415, 495).text("").withFont(sans(12, true)),
        // The pattern is kept, so it comes back wherever the window was covered.
        pictureBox("Picture1")
            .place(2280, 1080, 5295, 3615)
            .backColor(black)
            .scale(ScaleMode::Pixels)
            .keepDrawing(),
        label("Label1")
            .in("Picture1")
            .place(0, 0, 5295, 1935)
            .text(kInfoText1)
            .backColor(lightPink)
            .foreColor(windowText)
            .hidden(),
        label("Label2")
            .in("Picture1")
            .place(0, 1920, 5295, 1695)
            .text(kInfoText2)
            .backColor(lightPink)
            .foreColor(windowText)
            .hidden(),
        button("R_G_Button")
            .place(240, 5880, 1095, 495)
            .text("Rot-Grün")
            .backColor(windowBackground)
            .withFont(buttonFont),
        button("R_B_Button")
            .place(1440, 5880, 1095, 495)
            .text("Rot-Blau")
            .backColor(windowBackground)
            .withFont(buttonFont),
        button("G_B_Button")
            .place(2640, 5880, 1215, 495)
            .text("Grün-Blau")
            .backColor(windowBackground)
            .withFont(buttonFont),
        button("RGB_Button")
            .place(3960, 5880, 1215, 495)
            .text("Gelb-Blau")
            .backColor(windowBackground)
            .withFont(buttonFont),
        button("Klecks_halb")
            .place(5280, 5880, 1215, 495)
            .text("Klecks  : 2")
            .backColor(windowBackground)
            .withFont(buttonFont),
        button("Info_Button").place(6600, 5880, 1095, 495).text("INFO ON").backColor(windowBackground),
        button("END_Button").place(7800, 5880, 975, 495).text("ENDE").backColor(windowBackground),
    };
    return d;
}

// Runs once, when the window first becomes the active one; draws nothing.
void FrmWeldo::Activate() {
    // Move(1, 1) is in twips and rounds to the screen's corner. Size 160 makes the first halving
    // draw red and green at 80.
    Move(1, 1);
    pairMode = 1;
    blobSize = kStartBlobSize;
}

void FrmWeldo::DrawBlobPattern(common::Colour first, common::Colour second, std::optional<float> fixedSize) {
    // Passing the form's own BlobVars makes a nested drawing move this drawing's counters. Each
    // blob uses Picture1's current DrawWidth, and DoEvents after it lets any click, End included,
    // run before the next blob.
    drawBlobPattern(
        static_cast<BlobVars&>(*this), first, second, fixedSize,
        [this](float x, float y, common::Colour colour) { Picture1.PSet(x, y, colour); },
        [] { forms::DoEvents(); });
}

void FrmWeldo::ColourButton_Click(common::Int16 mode) {
    Move(2, 2);
    pairMode = mode;
    // Resetting the back colour leaves the picture black, so no blob of an earlier pattern
    // survives.
    Picture1.setBackColor(RGB(0, 0, 0));
    blobSize = kButtonBlobSize;
    Text1.setText(sizeText(blobSize));
    Picture1.setDrawWidth(16);
    // The dereference holds because only the four private wrappers call this method, and they pass
    // modes 1 to 4, all of which have a pair.
    const ColourPair pair = *colourPair(mode);
    // Mode, size, text and pen are set before drawing, so a halving clicked during this drawing
    // halves 16 to 8 and draws this pair.
    DrawBlobPattern(pair.first, pair.second, kButtonBlobSize);
}

void FrmWeldo::Klecks_halb_Click() {
    blobSize = halvedBlobSize(blobSize);
    // The pen follows the rounded size: 2.5 gives 2 and 1.25 gives 1, while the text keeps the
    // fraction.
    Picture1.setDrawWidth(penWidth(blobSize));
    Text1.setText(sizeText(blobSize));
    Picture1.setBackColor(RGB(0, 0, 0));
    // Only before the window first became active is there no pair to draw.
    if (const auto pair = colourPair(pairMode)) DrawBlobPattern(pair->first, pair->second, std::nullopt);
}

void FrmWeldo::Info_Button_Click() {
    // infoVisible only takes the values 0 and 1 here, and the caption names the next action.
    if (infoVisible == 0) {
        Label1.setVisible(true);
        Label2.setVisible(true);
        infoVisible = 1;
        Info_Button.setCaption("INFO OFF");
    } else {
        Label1.setVisible(false);
        Label2.setVisible(false);
        infoVisible = 0;
        Info_Button.setCaption("INFO ON");
    }
}

void FrmWeldo::END_Button_Click() {
    // This can run from inside a drawing's DoEvents; the window tests show that the drawing under
    // way stops there.
    forms::End();
}

}  // namespace weldo
