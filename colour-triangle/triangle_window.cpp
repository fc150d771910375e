/*
 * Builds the program's two windows from design descriptions and runs their event handlers.
 * FrmKelmora's constructor binds each button and Picture1's pointer moves to member handlers. Load
 * then replaces the design layout with one fitted to the screen, in scale units derived from the
 * window's own size. Start and the brightness toggle clear Picture1 and redraw the triangle
 * through drawTriangleDots, using the state inherited from TriangleVars. Each pointer move reads
 * the pixel under it, shows its shares and components, and paints Picture2's bands. FrmFdreiInf
 * holds only static texts and a chart, and the Info button loads and unloads it.
 */
#include "triangle_window.h"

namespace kelmora {

using common::RGB;
using forms::Align;
using forms::sans;

namespace {

constexpr common::Colour darkGrey = 0x404040;  // RGB(64, 64, 64)
constexpr common::Colour white = 0xFFFFFF;
constexpr common::Colour black = 0x000000;

}  // namespace

// ------------------------------------------------------------ frmKelmora --

FrmKelmora::FrmKelmora() : Form(design()) {
    // Each event slot gets a lambda that captures this, so the bindings last only as long as the
    // form. The controls already exist here, because Form(design()) has built them before the body
    // runs.
    cmdStartG.Click = [this] { cmdStartG_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    Picture1.MouseMove = [this](int button, int shift, float x, float y) {
        Picture1_MouseMove(button, shift, x, y);
    };
    cmdInfo.Click = [this] { cmdInfo_Click(); };
    cmdEnde.Click = [this] { cmdEnde_Click(); };
}

// Static, so it can be handed to the Form base before any member exists. Places and sizes are in
// twips; the window test reads them as pixels by dividing by 15.
forms::FormDesign FrmKelmora::design() {
    using namespace forms;
    FormDesign d;
    d.name = "frmKelmora";
    d.caption = "Kelmora";
    // Place and size are replaced at load, from the screen.
    d.insideWidth = 13995;
    d.insideHeight = 10785;
    d.back = darkGrey;
    d.fore = white;
    d.font = sans(12, true);
    // Controls marked in("Picture1") are placed relative to that picture box. Load later moves all
    // of them into scale units.
    d.controls = {
        button("cmdInfo").place(11700, 8985, 1125, 450).text("Info On"),
        pictureBox("Picture2")
            .place(9795, 1275, 3735, 4050)
            .backColor(windowBackground)
            .withFont(sans(18, true)),
        button("cmdEnde").place(10860, 8985, 1125, 450).text("Ende"),
        button("cmdStartG").place(9795, 8985, 1125, 450).text("Start"),
        textBox("txtBlau")
            .place(12285, 225, 1170, 450)
            .text(" ")
            .backColor(RGB(128, 128, 255))
            .withFont(sans(18, true))
            .align(Align::Center),
        textBox("txtGrün")
            .place(11040, 225, 1170, 450)
            .text(" ")
            .backColor(RGB(0, 255, 0))
            .withFont(sans(18, true))
            .align(Align::Center),
        textBox("txtRot")
            .place(9795, 225, 1170, 450)
            .text("    ")
            .backColor(RGB(255, 0, 0))
            .foreColor(black)
            .withFont(sans(18, false))
            .align(Align::Center),
        pictureBox("Picture1").place(90, 225, 9330, 8985).backColor(darkGrey).withFont(sans(8.25f)),
        button("Command1").in("Picture1").place(2790, 7650, 3735, 495).text("Helligkeit verstärken"),
        // No font of its own, and its white text comes from the load.
        label("Label4").in("Picture1").place(90, 7950, 1245, 495).backColor(darkGrey),
        label("Label3")
            .in("Picture1")
            .place(4200, 150, 1245, 450)
            .backColor(darkGrey)
            .foreColor(white)
            .withFont(sans(18, true)),
        label("Label2")
            .in("Picture1")
            .place(7980, 7950, 1245, 450)
            .backColor(darkGrey)
            .foreColor(white)
            .withFont(sans(18, true)),
        label("Label1")
            .in("Picture1")
            .place(6150, 150, 3090, 450)
            .text("r+g+b = 255")
            .backColor(darkGrey)
            .foreColor(white)
            .withFont(sans(18, true))
            .align(Align::Center),
        imageBox("Image1").place(10050, 5565, 3915, 3405).image(":/kelmora/exp_log_chart.png"),
    };
    return d;
}

void FrmKelmora::Load() {
    // Window fit: the screen's height, a fixed aspect, 3000 units across.
    Move(1, 1);
    // Height and Width read back are pixel-rounded. On a 11520-twip screen, 0.98 gives 11289.6
    // twips, which is 753 pixels or 11295 twips; the width becomes 941 pixels (14115 twips).
    setHeight(forms::Screen.Height() * 0.98);
    setWidth(1.25f * Height());
    setScaleWidth(3000);
    // With the rounded values above this is 11295 * 3000 / 14115, about 2400, so one scale unit is
    // nearly square.
    setScaleHeight(Height() * 3000 / Width());

    Picture1.setWidth(2000);
    Picture1.setHeight(2000);
    Picture1.setLeft(20);
    Picture1.setTop(50);
    Picture1.setScaleWidth(300);
    // A negative height with ScaleTop 300 turns the y axis upwards: y = 0 is the bottom edge and y
    // = 300 the top. The corner places (20, 30), (148, 260) and (275, 30) rely on this.
    Picture1.setScaleHeight(-300);
    Picture1.setScaleLeft(0);
    Picture1.setScaleTop(300);

    // The right-hand column is chained from the values read back.
    txtRot.setWidth(250);
    txtRot.setHeight(100);
    txtRot.setLeft(2100);
    txtRot.setTop(Picture1.Top());

    txtGruen.setWidth(250);
    txtGruen.setHeight(100);
    // Each place builds on values read back after rounding, so gaps of 25 units stay even between
    // the boxes.
    txtGruen.setLeft(txtRot.Left() + txtRot.Width() + 25);
    txtGruen.setTop(Picture1.Top());

    txtBlau.setWidth(250);
    txtBlau.setHeight(100);
    txtBlau.setLeft(txtGruen.Left() + txtGruen.Width() + 25);
    txtBlau.setTop(Picture1.Top());

    Picture2.setWidth(800);
    Picture2.setHeight(900);
    Picture2.setLeft(2100);
    Picture2.setTop(txtRot.Top() + txtRot.Height() + 25);
    Picture2.setScaleWidth(100);
    Picture2.setScaleHeight(200);
    Picture2.setScaleTop(0);
    Picture2.setScaleLeft(0);

    // The picture keeps its size in twips; the button row follows its bottom.
    Image1.setTop(Picture2.Top() + Picture2.Height() + 80);
    // Image1 has no size set here, so it keeps its design size in twips at any scale.
    Image1.setLeft(2200);

    cmdStartG.setWidth(240);
    cmdStartG.setHeight(100);
    cmdStartG.setLeft(Picture2.Left());
    cmdStartG.setTop(Image1.Top() + Image1.Height() + 80);

    cmdEnde.setWidth(240);
    cmdEnde.setHeight(100);
    cmdEnde.setLeft(cmdStartG.Left() + cmdStartG.Width() + 30);
    cmdEnde.setTop(cmdStartG.Top());

    cmdInfo.setWidth(240);
    cmdInfo.setHeight(100);
    cmdInfo.setLeft(cmdEnde.Left() + cmdEnde.Width() + 30);
    cmdInfo.setTop(cmdStartG.Top());

    // Inside Picture1 (y upwards): the value labels beside the corners.
    Label1.setWidth(100);
    Label1.setHeight(15);
    Label1.setLeft(200);
    Label1.setTop(290);

    Label2.setTop(20);
    Label2.setLeft(260);
    Label2.setWidth(40);
    Label2.setHeight(15);

    Label3.setTop(290);
    Label3.setLeft(140);
    Label3.setWidth(40);
    Label3.setHeight(15);

    Label4.setTop(20);
    Label4.setLeft(10);
    Label4.setWidth(40);
    // Label4 gets no height, so it keeps its design height. Its white text is set only here,
    // because the design gives it no fore colour.
    Label4.setForeColor(RGB(255, 255, 255));

    // Centred below the triangle's base, whatever its design width.
    Command1.setLeft(150 - Command1.Width() / 2);
    Command1.setTop(20);
}

void FrmKelmora::DrawTriangle() {
    // The width is set on every draw, so a width left by other drawing on Picture1 can't change
    // the dots.
    Picture1.setDrawWidth(kDotWidth);
    // The cast reaches the privately inherited state that holds the current mode. The lambda plots
    // each dot at its place in Picture1's scale.
    drawTriangleDots(static_cast<TriangleVars&>(*this),
                     [this](float x, float y, common::Colour colour) { Picture1.PSet(x, y, colour); });
}

void FrmKelmora::cmdStartG_Click() {
    // Clearing first removes any earlier dots or marks; without it the new triangle would be drawn
    // over them.
    Picture1.Cls();
    DrawTriangle();
}

void FrmKelmora::Command1_Click() {
    // brightenMode takes only 0 and 1. The button caption and Label1's visibility always follow
    // it, and both branches redraw on a cleared picture.
    if (brightenMode == 0) {
        brightenMode = 1;
        Command1.setCaption("Helligkeit wie vorher");
        Label1.setVisible(false);
    } else {
        brightenMode = 0;
        Command1.setCaption("Helligkeit verstärken");
        Label1.setVisible(true);
    }
    Picture1.Cls();
    DrawTriangle();
}

void FrmKelmora::Picture1_MouseMove(int /*button*/, int /*shift*/, float x, float y) {
    // The reading is empty when Point finds no colour, for example beyond the picture's edge
    // during a drag. gainFactor comes from the inherited state.
    const std::optional<ProbeReading> reading = probeColour(Picture1.Point(x, y), gainFactor);
    // Dragged out of the picture with the button held: no colour there, so
    // the last reading stays.
    if (!reading) return;

    // Example from the window test: a pixel of (31, 63, 127) gives 14%, 29% and 57%, and captions
    // "r = 31", "g = 63" and "b = 127".
    txtRot.setText(reading->redShareText);
    txtGruen.setText(reading->greenShareText);
    txtBlau.setText(reading->blueShareText);
    Label2.setCaption(reading->redCaption);
    Label3.setCaption(reading->greenCaption);
    Label4.setCaption(reading->blueCaption);

    // Ten overlapping 10-pixel lines per band make one closed column.
    Picture2.setDrawWidth(kBandLineWidth);
    // Picture2's scale runs 0 to 200 from the top. Each band's lines start at bandCounter(band)
    // and step one unit at a time. A later band covers the lower lines of the one before, and no
    // gap is left. For (31, 63, 127), band 0 shows (62, 126, 255) and band 19 shows (16, 32, 64).
    for (int band = 0; band < kBandCount; ++band) {
        const std::int16_t counter = bandCounter(band);
        for (int line = 0; line < kLinesPerBand; ++line) {
            const float y = float(counter + line);
            Picture2.Line(0, y, 100, y, reading->bandColours[band]);
        }
    }
}

void FrmKelmora::cmdInfo_Click() {
    // The caption alone tells the state: the information window may have
    // been closed with its own close box meanwhile.
    if (cmdInfo.Caption() == "Info On") {
        // form<> loads the information window when it isn't loaded yet.
        forms::form<FrmFdreiInf>().Show();
        cmdInfo.setCaption("Info Off");
    } else {
        // Unloading a window that its own close box already closed unloads nothing; only the
        // caption and the redraw take effect.
        forms::unload<FrmFdreiInf>();
        cmdInfo.setCaption("Info On");
        // Over the old picture, to bring back what the window covered.
        DrawTriangle();
    }
}

void FrmKelmora::cmdEnde_Click() {
    // Only the main window: an open information window stays until closed.
    forms::Unload(*this);
}

// ----------------------------------------------------------- frmFdreiInf --

namespace {

// The padding runs of 51 and 33 blanks around the equation are part of the text. The window test
// checks those runs and a hash of the whole caption, so any change to spacing or wording fails it.
std::string text1() {
    return std::string(
               "Das dargestellte Dreieck zeigt einen ebenen Schnitt durch den Farbwürfel, der "
               "die drei Ecken R(255,0,0), G(0,255,0) und B(0,0,255) enthält. Die Gleichung "
               "der Ebene ist:") +
           std::string(51, ' ') + "r  +  g  +  b  =  255." + std::string(33, ' ') +
           "Die Ecken des Dreiecks zeigen die Primärfarben des Bildschirmes in ihrer höchsten "
           "Helligkeit. Für die Farbpunkte der drei Seiten ist jeweil eine Farbkoordinate "
           "0, während die beiden anderen sich zu 255 ergänzen. Daraus folgt, dass diese "
           "Punkte die höchste (für den Bildschirm erreichbare) Sättigung aufweisen. In "
           "ihrer Gesamtheit zeigen sie alle Farbtöne des Farbkreises.";
}

// The trailing blank belongs to the text; the window test checks that the caption ends with it.
const char* const text2 =
    "Die Punkte im Innern des Dreiecks haben einen umso größeren Weißanteil und somit "
    "umso geringere Sättigung, je näher sie der Mitte W liegen. Für diese ist  r "
    "=  g  =  b  = 85; W hat die Farbe \"grau\" - einen geringeren Helligkeitsgrad "
    "von \"weiß\". W heißt daher Weißpunkt. ";

const char* const text3 =
    "Die Farbkoordinaten eines jeden Punktes lassen sich mit dem Mauszeiger erkunden. "
    "Rechts oben im Bild wird für jede Primärfarbe der prozentuale Anteil angegeben, "
    "darunter wird die Farbe in verschiedenen Helligkeitsstufen dargestellt.";

const char* const text4 =
    "Obwohl die Farben der Randpunkte des Dreiecks aussehen wie Spektralfarben, sind "
    "es eben keine solchen; sie werden ja aus zwei Primärlichtern additiv gemischt. "
    "Besonders auffällig wird dis auf der grün-blauen Seite des Dreiecks beim Türkisgrün, "
    "das deutlich blasser wirkt als die entsprechende Spektralfarbe. Alle echten "
    "Spektralfarben wirken noch stärker gesättigt als die Randfarben unseres Dreiecks, "
    "sind also weiter vom Weißpunkt entfernt anzusiedeln  als die entsprechenden "
    "Randfarben des Dreieecks. Dies kommt in der unten wiedergegebenen (farblich "
    "leider sehr schlechten) Darstellung der Farbnormtafel zum Ausdruck.";

const char* const text5 =
    "Obwohl für alle Punkte des Dreiecks die Summe der drei Farbkoordinaten konstant "
    "= 255 bleibt, werden die Farben nach der Mitte hin dunkler empfunden und der "
    "Farbton  schlechter erkennbar.  Drückt man die Taste \"Helligkeit verstärken\" "
    "so werden für jeden Punkt die Farbkoordinaten so weit vergrößert, bis eine den "
    "Maximalwert erreicht; die Verhältnisse der Farbkoordinaten bleiben aber dabei "
    "gewahrt. So findet man das Farbdreieck meist in Lehrbüchen.";

}  // namespace

FrmFdreiInf::FrmFdreiInf() : Form(design()) {}

forms::FormDesign FrmFdreiInf::design() {
    using namespace forms;
    FormDesign d;
    d.name = "frmFdreiInf";
    d.caption = "Form1";
    d.insideWidth = 12735;
    d.insideHeight = 10365;
    // Left to the window system by the design; Load puts it in the corner.
    d.systemPlaces = true;
    // A single 12-point, non-bold font is shared by the five text labels.
    const Font textFont = sans(12);
    d.controls = {
        label("Label1")
            .place(0, 0, 6375, 3375)
            .text(text1())
            .backColor(RGB(255, 192, 192))
            .withFont(textFont),
        label("Label3")
            .place(0, 3360, 6375, 1575)
            .text(text3)
            .backColor(RGB(192, 255, 192))
            .withFont(textFont),
        label("Label2")
            .place(0, 4920, 6375, 1695)
            .text(text2)
            .backColor(RGB(255, 224, 192))
            .withFont(textFont),
        label("Label5")
            .place(0, 6600, 6375, 3015)
            .text(text5)
            .backColor(RGB(255, 192, 192))
            .withFont(textFont),
        label("Label4")
            .place(6360, 0, 6375, 3855)
            .text(text4)
            .backColor(RGB(192, 255, 192))
            .withFont(textFont),
        imageBox("Image1").place(6360, 3600, 6450, 6045).image(":/kelmora/chromaticity_chart.png"),
        // Later in the design, so above the chart: they hide its axis titles.
        label("Label6").place(6720, 6000, 375, 855).backColor(RGB(255, 255, 255)),
        label("Label7").place(9600, 9360, 1095, 255).backColor(RGB(255, 255, 255)),
    };
    return d;
}

void FrmFdreiInf::Load() {
    // Puts the top-left corner at one twip, in place of wherever the window system would have put
    // it.
    Move(1, 1);
}

}  // namespace kelmora
