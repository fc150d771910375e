/*
 * Builds the perception main window, Form1, and its information window, frmmurtinf, and connects
 * the main window to the durve model. The constructor builds the controls from design() and binds
 * the scroll bars' Change and the buttons' Click to member handlers. Load fits the window to the
 * screen and places every control from the outer size or from the edges of controls placed
 * earlier, so its statements depend on their order. Paint and the handlers pass scroll values and
 * adaptation choices to durve functions that take the form itself, replay the drawings those
 * return into Picture1 and Picture2, and copy the read-out texts and tile colours. frmmurtinf only
 * supplies a design of coloured text labels.
 */
#include "durve_window.h"

namespace {

using common::RGB;
using forms::Align;
using forms::button;
using forms::hScrollBar;
using forms::label;
using forms::pictureBox;
using forms::sans;
using forms::textBox;
using forms::windowBackground;
using forms::windowText;

constexpr common::Colour kBlack = 0x000000;
constexpr common::Colour kWhite = 0xFFFFFF;
constexpr common::Colour kGrey = 0xE0E0E0;         // RGB(224, 224, 224)
// Colours are written blue-green-red from the high byte down, so the low byte is red: 0xC0C0FF is
// red 255, green 192, blue 192, and 0xE0FFFF is red 255, green 255, blue 224.
constexpr common::Colour kLightRed = 0xC0C0FF;     // RGB(255, 192, 192)
constexpr common::Colour kLightYellow = 0xE0FFFF;  // RGB(255, 255, 224)

}  // namespace

// ------------------------------------------------------------------ Form1 --

Form1::Form1() : Form(design()) {
    // Each handler captures this, so it calls this form's members; the bindings are made after the
    // base Form has built the controls from design().
    HScroll1.Change = [this] { HScroll1_Change(); };
    HScroll2.Change = [this] { HScroll2_Change(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Command5.Click = [this] { Command5_Click(); };
}

// Design places are twips, and controls marked in() are placed inside their picture in twips too.
// Load later rescales the window and most controls, but some keep the sizes given here: the labels
// and texts inside the pictures, which it only moves, and Label3's width.
forms::FormDesign Form1::design() {
    forms::FormDesign d;
    d.name = "Form1";
    d.caption = "Farbfilter und Vintaskel, erklärt nach der Dreifarbentheorie";
    d.left = 2655;
    d.top = 3675;
    // Left, top and inside size only hold until Load sizes the window from the screen and Paint
    // moves it to (2, 2).
    d.insideWidth = 15420;
    d.insideHeight = 10245;
    d.back = kBlack;
    d.fore = windowText;
    d.font = sans(8.25f, true);
    d.flat = true;
    const forms::Font heading = sans(9.75f, true);
    // HScroll1 runs from 300 to 1000 nm in steps of 2 and pages of 20, starting at 850. HScroll2
    // sets the width from 30 to 140 in steps of 1 and pages of 10, starting at 60. Text1 has no
    // design text because Paint writes the peak into it.
    d.controls = {
        // The wavelength chart and the labels inside it (nm across, chart
        // units down once Load has set the scale).
        pictureBox("Picture1").place(75, 105, 15225, 4305).backColor(kWhite).foreColor(windowText).border(),
        label("Label5")
            .in("Picture1")
            .place(2175, 3540, 735, 375)
            .text("400nm")
            .backColor(kWhite)
            .foreColor(kBlack),
        label("Label6")
            .in("Picture1")
            .place(8700, 3540, 735, 375)
            .text("700nm")
            .backColor(kWhite)
            .foreColor(windowText),
        label("Label11")
            .in("Picture1")
            .place(5880, 3540, 975, 255)
            .text("sichtbar")
            .backColor(windowBackground)
            .foreColor(windowText),
        label("Label12").in("Picture1").place(9135, 300, 4350, 3045).backColor(kGrey).foreColor(windowText),
        label("Label13").in("Picture1").place(435, 300, 2175, 3045).backColor(kGrey).foreColor(windowText),
        // The caption of the light curve moves with the peak over the grey
        // fields and stays readable on top of them.
        label("Label7")
            .in("Picture1")
            .place(11130, 0, 2535, 495)
            .text("Spektrale Verteilung des einfallenden Lichtes")
            .backColor(windowBackground)
            .foreColor(windowText)
            .border()
            .align(Align::Center),
        label("Label14")
            .in("Picture1")
            .place(13710, 300, 855, 495)
            .text("S=100%")
            .backColor(windowBackground)
            .foreColor(windowText),
        label("Label15")
            .in("Picture1")
            .place(13710, 1845, 975, 495)
            .text("S=50%")
            .backColor(windowBackground)
            .foreColor(windowText),
        label("Label16")
            .in("Picture1")
            .place(13710, 3225, 855, 495)
            .text("S=0%")
            .backColor(windowBackground)
            .foreColor(windowText),

        // The bar box and its percentages.
        pictureBox("Picture2").place(1560, 5700, 3105, 3225).backColor(kWhite).foreColor(windowText).border(),
        textBox("Text2")
            .in("Picture2")
            .place(420, 3015, 615, 375)
            .text("Text2")
            .border(false)
            .backColor(windowBackground)
            .foreColor(windowText),
        textBox("Text3")
            .in("Picture2")
            .place(1455, 3015, 495, 375)
            .text("Text3")
            .border(false)
            .backColor(windowBackground)
            .foreColor(windowText),
        textBox("Text4")
            .in("Picture2")
            .place(2475, 3015, 615, 375)
            .text("Text4")
            .border(false)
            .backColor(windowBackground)
            .foreColor(windowText),

        // The light's peak and width.
        label("Label10")
            .place(4200, 4575, 4665, 435)
            .text("Maximum des einfallenden Lichtes")
            .backColor(kBlack)
            .foreColor(kWhite)
            .withFont(heading)
            .align(Align::Center),
        label("Label2")
            .place(11655, 4575, 3105, 435)
            .text(" Halbwertsbreite")
            .backColor(kBlack)
            .foreColor(kWhite)
            .withFont(heading),
        hScrollBar("HScroll1").place(1560, 4950, 7770, 540).range(300, 1000).steps(2, 20).startValue(850),
        textBox("Text1")
            .place(9330, 4950, 615, 540)
            .border(false)
            .backColor(windowBackground)
            .foreColor(windowText),
        label("Label8")
            .place(9945, 4950, 465, 540)
            .text(" nm")
            .backColor(windowBackground)
            .foreColor(windowText),
        hScrollBar("HScroll2").place(10875, 4950, 3105, 540).range(30, 140).steps(1, 10).startValue(60),

        // The colour tiles.
        label("Label1").place(4980, 5700, 1035, 3225).backColor(windowBackground).foreColor(windowText),
        label("Label20").place(6000, 5700, 510, 3225).backColor(windowBackground).foreColor(windowText),
        label("Label21").place(6495, 5700, 510, 3225).backColor(windowBackground).foreColor(windowText),
        label("Label22").place(6990, 5700, 510, 3225).backColor(windowBackground).foreColor(windowText),
        label("Label23").place(7485, 5700, 510, 3225).backColor(windowBackground).foreColor(windowText),
        label("Label24").place(7980, 5700, 540, 3225).backColor(windowBackground).foreColor(windowText),
        label("Label25").place(8505, 5700, 510, 3225).backColor(windowBackground).foreColor(windowText),
        label("Label26").place(9000, 5700, 510, 3225).backColor(windowBackground).foreColor(windowText),
        label("Label27").place(9495, 5700, 510, 3225).backColor(windowBackground).foreColor(windowText),
        label("Label28").place(9990, 5700, 510, 3225).backColor(windowBackground).foreColor(windowText),

        label("Label4")
            .place(1560, 9030, 3105, 645)
            .text("% Erregung der Rezeptoren")
            .backColor(kBlack)
            .foreColor(kWhite)
            .withFont(heading),

        // Adaptation, information and end.
        label("Label3")
            .place(10815, 6240, 1695, 435)
            .text("Umstimmung")
            .backColor(kBlack)
            .foreColor(kWhite)
            .withFont(heading),
        button("Command3").place(10815, 6780, 540, 435).text("Blau").backColor(RGB(0, 0, 255)),
        button("Command2").place(11430, 6780, 540, 435).text("Grün").backColor(windowBackground),
        button("Command1").place(12045, 6780, 540, 435).text("Rot").backColor(windowBackground),
        button("Command4").place(10815, 8535, 930, 435).text("Info On").backColor(windowBackground),
        button("Command5").place(11895, 8535, 930, 435).text("Ende").backColor(windowBackground),

        label("Label9")
            .place(4980, 9030, 6525, 645)
            .text("Farbeindruck erzeugt bei verschiedenen Helligkeiten")
            .backColor(kBlack)
            .foreColor(kWhite)
            .withFont(heading),
    };
    return d;
}

// Order matters. The outer size is set first because every rule reads it back, and each later
// control is placed from the rounded edges of controls set before it, so moving a block can change
// its inputs.
void Form1::Load() {
    // Window fit: most of the screen's height, a fixed aspect.
    setHeight(float(double(forms::Screen.Height()) * 0.95));
    setWidth(float(double(Height()) * 1.25));

    // The outer size, read back for every value.
    auto W = [this] { return double(Width()); };
    // W and H re-read the stored size on each call, and f narrows the double results for the float
    // setters.
    auto H = [this] { return double(Height()); };
    auto f = [](double v) { return float(v); };

    // Picture1 is sized in the window's twips before its user scale is set, so the scale below
    // maps its new inner area.
    Picture1.setWidth(f(0.98 * W()));
    Picture1.setHeight(f(0.4 * H()));
    Picture1.setLeft(f(0.005 * W()));
    Picture1.setTop(f(0.01 * H()));

    // Nanometres across, chart units growing downwards.
    Picture1.setScaleMode(forms::ScaleMode::User);
    Picture1.setScaleLeft(280);
    Picture1.setScaleWidth(700);
    Picture1.setScaleHeight(140);
    Picture1.setScaleTop(-110);

    // Labels 5, 6 and 11 are only moved, to near the chart's top at 380, 680 and 550 nm; their
    // sizes stay the design twips.
    Label5.setLeft(380);
    Label5.setTop(5);
    Label6.setLeft(680);
    Label6.setTop(5);
    Label11.setLeft(550);
    Label11.setTop(5);
    // Grey field from 700 to 900 nm, running from -100 down to -1 in chart units; Label13 below is
    // the 300 to 400 nm field with the same height.
    Label12.setLeft(700);
    Label12.setTop(-100);
    Label12.setWidth(200);
    Label12.setHeight(99);
    Label13.setLeft(300);
    Label13.setTop(-100);
    Label13.setWidth(100);
    Label13.setHeight(99);
    // The S=100%, S=50% and S=0% captions sit right of the 900 nm field, at chart heights -100,
    // -50 and -5.
    Label14.setTop(-100);
    Label14.setLeft(910);
    Label15.setTop(-50);
    Label15.setLeft(910);
    Label16.setTop(-5);
    Label16.setLeft(910);

    // Percentages are taken of the stored outer size. On the 768-pixel screen Label10 gets 0.27 ×
    // 13695 ≈ 3697.7, read back as 3705.
    Label10.setLeft(f(0.27 * W()));
    Label10.setTop(f(0.425 * H()));
    Label10.setWidth(f(0.3 * W()));
    Label10.setHeight(f(0.04 * H()));

    Label2.setLeft(f(0.75 * W()));
    // Label2 copies Label10's read-back top and height, so the two headings share a row exactly
    // despite rounding.
    Label2.setTop(Label10.Top());
    Label2.setWidth(f(0.2 * W()));
    Label2.setHeight(Label10.Height());

    HScroll1.setLeft(f(0.1 * W()));
    HScroll1.setTop(f(0.46 * H()));
    HScroll1.setWidth(f(0.5 * W()));
    HScroll1.setHeight(f(0.05 * H()));

    // Text1, and then Label8, start at the previous control's read-back right edge: 1365 + 6855 =
    // 8220 on the 768-pixel screen.
    Text1.setLeft(f(double(HScroll1.Left()) + HScroll1.Width()));
    Text1.setTop(HScroll1.Top());
    Text1.setWidth(f(0.04 * W()));
    Text1.setHeight(HScroll1.Height());

    Label8.setLeft(f(double(Text1.Left()) + Text1.Width()));
    Label8.setTop(Text1.Top());
    Label8.setWidth(f(0.03 * W()));
    Label8.setHeight(Text1.Height());

    HScroll2.setLeft(f(0.7 * W()));
    HScroll2.setTop(HScroll1.Top());
    HScroll2.setWidth(f(0.2 * W()));
    HScroll2.setHeight(HScroll1.Height());

    Picture2.setLeft(HScroll1.Left());
    // The bar box starts two percent of the height below the scroll row: 5040 + 555 + 219 = 5814,
    // read back as 5820.
    Picture2.setTop(f(double(HScroll2.Top()) + HScroll2.Height() + 0.02 * H()));
    Picture2.setWidth(f(0.2 * W()));
    Picture2.setHeight(f(0.3 * H()));

    // Bars grow upwards from 0 at the bottom edge to 300 at the top.
    Picture2.setScaleMode(forms::ScaleMode::User);
    Picture2.setScaleWidth(300);
    Picture2.setScaleHeight(-300);
    Picture2.setScaleLeft(0);
    Picture2.setScaleTop(300);
    // Text2, Text3 and Text4 are moved in these units to x 40, 140 and 240 at y 20, low in the
    // box; their sizes stay the design twips.
    Text2.setTop(20);
    Text2.setLeft(40);
    Text3.setTop(20);
    Text3.setLeft(140);
    Text4.setTop(20);
    Text4.setLeft(240);

    // Label1 starts 2% of the width right of the bar box and is a third of the box's width: 2745 /
    // 3 = 915 on the 768-pixel screen.
    Label1.setLeft(f(double(Picture2.Left()) + Picture2.Width() + 0.02 * W()));
    Label1.setTop(Picture2.Top());
    Label1.setWidth(f(double(Picture2.Width()) / 3));
    Label1.setHeight(Picture2.Height());

    // Each tile overlaps the one before by 10 twips; Label24 is a little wider.
    for (size_t k = 1; k < tiles.size(); ++k) {
        forms::Label& before = *tiles[k - 1];
        forms::Label& tile = *tiles[k];
        // Only Label24 divides by 1.9, so on the 768-pixel screen it gets 915 / 1.9 ≈ 481.6, read
        // back as 480, while the other tiles get 457.5, read back as 465.
        const double divisor = &tile == &Label24 ? 1.9 : 2.0;
        // The left edge comes from the tile before as read back, so each tile's rounding carries
        // into the next. Label20 gets 4380 + 915 - 10 = 5285, read back as 5280.
        tile.setLeft(f(double(before.Left()) + before.Width() - 10));
        tile.setTop(Label1.Top());
        tile.setWidth(f(double(Label1.Width()) / divisor));
        tile.setHeight(Label1.Height());
    }

    Label4.setLeft(Picture2.Left());
    // Label4 sits one percent of the height below the bar box and takes its width.
    Label4.setTop(f(double(Picture2.Top()) + Picture2.Height() + 0.01 * H()));
    Label4.setWidth(Picture2.Width());
    Label4.setHeight(f(0.06 * H()));

    // Label3 depends on Label28's right edge, so it must follow the tile loop. Its width is never
    // set and stays at the design 1695 twips.
    Label3.setLeft(f(double(Label28.Left()) + Label28.Width() + 0.02 * W()));
    Label3.setTop(f(double(Picture2.Top()) + 0.05 * H()));
    Label3.setHeight(f(0.04 * H()));

    Command3.setLeft(Label3.Left());
    // The three adaptation buttons sit a percent of the height below Label3 and share Command3's
    // width, each half a percent of the window width apart.
    Command3.setTop(f(double(Label3.Top()) + Label3.Height() + 0.01 * H()));
    Command3.setWidth(f(0.035 * W()));
    Command3.setHeight(f(0.04 * H()));

    Command2.setLeft(f(double(Command3.Left()) + Command3.Width() + 0.005 * W()));
    Command2.setTop(Command3.Top());
    Command2.setWidth(Command3.Width());
    Command2.setHeight(f(0.04 * H()));

    Command1.setLeft(f(double(Command2.Left()) + Command2.Width() + 0.005 * W()));
    Command1.setTop(Command2.Top());
    Command1.setWidth(Command3.Width());
    Command1.setHeight(f(0.04 * H()));

    Command4.setLeft(Command3.Left());
    // The second button row is 12.3% of the height below the first row's bottom: 6915 + 435 +
    // 1346.85 ≈ 8696.9, read back as 8700.
    Command4.setTop(f(double(Command3.Top()) + Command2.Height() + 0.123 * H()));
    Command4.setWidth(f(0.06 * W()));
    Command4.setHeight(Command3.Height());

    // Command5 is computed from Command3's left rather than from Command4's read-back left, adding
    // Command4's width and 1% of the window width.
    Command5.setLeft(f(double(Command3.Left()) + Command4.Width() + 0.01 * W()));
    Command5.setTop(f(double(Command3.Top()) + Command2.Height() + 0.123 * H()));
    Command5.setWidth(Command4.Width());
    Command5.setHeight(Command3.Height());

    // Label9 uses Label4's height, so Label4 must be placed before it.
    Label9.setLeft(Label1.Left());
    Label9.setTop(f(double(Label1.Top()) + Label1.Height() + 0.01 * H()));
    Label9.setWidth(f(0.42 * W()));
    Label9.setHeight(Label4.Height());
}

// Every repaint puts the window back in the corner and starts the model
// afresh; the adaptation flags and the scroll bars stay as they are.
void Form1::Paint() {
    // The window is shown and moved to (2, 2). The model's amplitudes are reset before the start
    // chart is built from them and replayed into Picture1, and SetStartLight resets the light, so
    // after Paint Text1 reads the start peak even when HScroll1 shows another value.
    Show();
    Move(2, 2);
    durve::SetStartAmplitudes(*this);
    Picture1.replay(durve::DrawStartChart(*this));
    durve::SetStartLight(*this);
    Text1.setText(durve::PeakText(*this));
    // Label7 follows the peak: its left comes from the model's current peak and its own width.
    Label7.setLeft(durve::CaptionLeft(*this, Label7.Width()));
    // The light curve and the excitation read the state just set, so they come last.
    DrawLightCurve();
    UpdateExcitation();
    // Only from here on: the very first bars are drawn with the design's pen.
    Picture2.setDrawWidth(durve::kBarDrawWidth);
}

void Form1::HScroll1_Change() {
    // Only the peak changes here. The read-out and the caption follow the new value, the old curve
    // is cleared, and the bars, texts and tile colours are recomputed.
    durve::SetLightPeak(*this, HScroll1.Value());
    Text1.setText(durve::PeakText(*this));
    Label7.setLeft(durve::CaptionLeft(*this, Label7.Width()));
    Picture1.Cls();  // the previous light curve; the kept chart stays
    DrawLightCurve();
    UpdateExcitation();
}

void Form1::HScroll2_Change() {
    // A width change leaves the peak, Text1 and Label7 as they are; only the curve and the
    // excitation are redrawn, with the new width.
    durve::SetLightWidth(*this, HScroll2.Value());
    Picture1.Cls();
    DrawLightCurve();
    UpdateExcitation();
}

void Form1::Command1_Click() {
    adapt(durve::Receptor::Red);
}

void Form1::Command2_Click() {
    adapt(durve::Receptor::Green);
}

void Form1::Command3_Click() {
    adapt(durve::Receptor::Blue);
}

// The three colour buttons share this method and differ only in the receptor passed. The model's
// adaptation state changes first, so the chart, light curve and excitation replayed after it all
// reflect the change.
void Form1::adapt(durve::Receptor kind) {
    durve::ToggleAdaptation(*this, kind);
    Picture1.replay(durve::DrawAdaptationChart(*this));
    DrawLightCurve();
    UpdateExcitation();
}

void Form1::Command4_Click() {
    // The caption tells whether the window is meant to be open, so a window
    // closed by its close box costs one press that only resets the caption.
    if (Command4.Caption() == "Info On") {
        auto& info = forms::form<frmmurtinf>();
        // The information window is moved to (3, 3) before it is shown, so it opens at the
        // screen's corner; the smoke tests expect it to lie over the main window's chart.
        info.Move(3, 3);
        info.Show();
        Command4.setCaption("Info Off");
    } else {
        forms::unload<frmmurtinf>();
        Command4.setCaption("Info On");
    }
}

// The main form is unloaded first, then the information window, and End is called last; the smoke
// test expects no form to be left loaded afterwards.
void Form1::Command5_Click() {
    forms::Unload(*this);
    forms::unload<frmmurtinf>();
    forms::End();
}

void Form1::DrawLightCurve() {
    // Picture1 replays the drawing list the model returns; the scroll handlers call Cls first so
    // the previous curve goes.
    Picture1.replay(durve::DrawLightCurve(*this));
}

void Form1::UpdateExcitation() {
    // One model call yields the bar drawing for Picture2, the blue, green and red percentages for
    // Text2, Text3 and Text4, and one colour per tile. Colours are assigned by index, so
    // readout.tiles must hold at least as many entries as tiles.
    const durve::ExcitationReadout readout = durve::UpdateExcitation(*this);
    Picture2.replay(readout.bars);
    Text2.setText(readout.blueText);
    Text3.setText(readout.greenText);
    Text4.setText(readout.redText);
    for (size_t k = 0; k < tiles.size(); ++k) tiles[k]->setBackColor(readout.tiles[k]);
}

// ------------------------------------------------------------- frmmurtinf --

forms::FormDesign frmmurtinf::design() {
    // The information window's design is fixed coloured text labels in two columns, alternating
    // light red and light yellow fields.
    forms::FormDesign d;
    d.name = "frmmurtinf";
    d.caption = "Informationen zum Modell für die Vintaskel nach der Dreifarbentheorie";
    d.left = 1815;
    d.top = 1995;
    d.insideWidth = 9360;
    d.insideHeight = 6045;
    d.back = windowBackground;
    d.fore = windowText;
    d.font = sans(8.25f, true);
    d.flat = true;
    d.controls = {
        // Left column.
        label("Label1")
            .place(120, 0, 4215, 1695)
            .backColor(kLightRed)
            .text("Nach der Dreifarbentheorie, die auf Young und Helmholtz zurückgeht und die heute durch "
                  "physiologische Untersuchungen weitestgehend gesichert ist, kommt die Vintaskel durch "
                  "Farbrezeptoren (sog. Zäpfchen) auf der Netzhaut zustande. Von diesen Rezeptoren gibt es "
                  "drei Sorten mit unterschiedlicher spektraler Empfind- lichkeit."),
        label("Label2")
            .place(120, 1680, 4215, 1815)
            .backColor(kLightYellow)
            .text(
                "Das Bild oben zeigt die relative Empfindlichkeit der drei Rezeptorarten (blaue, grüne und "
                "rote Kurve), aufgetragen über der Wellenlänge des erregenden Lichtes. Die Maxima liegen bei "
                "Wellenlängen, die dem blauen, dem grünen und dem roten Licht entsprechen, etwa jenen "
                "Farben, die auch von den Farbmonitoren zur Darstellung der Farben durch additive Mischung "
                "verwendet werden. "),
        label("Label3")
            .place(120, 3480, 4215, 1695)
            .backColor(kLightRed)
            .text("Die spektrale Verteilung des erregenden Lichtes ist durch die schwarze Glockenkurve "
                  "gegeben. Das Maximum dieser Kurve liegt zunächst bei 850 nm; es kann durch den Schieber "
                  "darunter über den sichtbaren Wellenlängenbereich ver- schoben werden. Die Breite der "
                  "Glockenkurve läßt sich ebenfalls durch einen Schieber ein- stellen."),
        label("Label4")
            .place(120, 5160, 4215, 855)
            .backColor(kLightYellow)
            .text("Das einfallende Licht erregt die drei Rezeptor- arten mehr oder weniger starke, je nach "
                  "Intensität und Lage der Glockenkurve."),
        // Right column.
        label("Label5")
            .place(4800, 0, 4455, 1695)
            .backColor(kLightYellow)
            .text("Der jeweilige Erregungszustand der Zäpfchen wird in dem Bild links unten durch drei "
                  "senkrechte Balken in den entsprechenden Farben dargestellt. Mathematisch wird der "
                  "Erregungszustand durch Integration über das Produkt aus relativer Empfindlichkeit und "
                  "Intensität des erregenden Lichtes berechnet."),
        label("Label6")
            .place(4800, 1680, 4455, 1335)
            .backColor(kLightRed)
            .text(
                "Die Folge von Farbtafeln unten in der Mitte gibt annähernd den Farbeindruck wieder, den das "
                "erregende Licht im Auge hervorruft, und zwar abgestuft in der Helligkeit, je nach "
                "Intensität des einfallenden Lichtes. ."),
        label("Label7")
            .place(4800, 3000, 4455, 1455)
            .backColor(kLightYellow)
            .text(
                "Auch negative Nachbilder und Umstimmung des Auges können mit dem Modell demonstriert "
                "werden: Wird die Empfindlichkeit für eine Rezeptorart durch länger einwirkende starke Reize "
                "herabgesetzt, so wird weißes Licht farbig gesehen. Weißes Licht erhält man durch eine sehr "
                "breite Glockenkurve mit Maximum in der Mitte des sichtbaren Bereiches."),
    };
    // The fore colour windowText is set on every control after the list is built, so the labels
    // above need no foreColor of their own.
    for (auto& c : d.controls) c.foreColor(windowText);
    return d;
}
