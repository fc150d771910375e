/*
 * Builds and runs the colour cube program's two windows: the main form, whose controls, scales and
 * layout come from its design and from Load, and an information form that has a design and no
 * code. The constructor connects control events to private handlers. Load then fits the window to
 * the screen, lays out the controls from values read back, sets the reference colour 180, 150, 160
 * and draws the cube once into Picture4's kept image. After that the timer moves the observer, the
 * sliders move or resize the cage, and the buttons toggle the frame, the observer and the
 * information window or end the program. The cube state lives in the CubeVars base, which the
 * handlers read and write either directly or through the model's functions.
 */
#include "cube_window.h"

namespace nelbat {

namespace {

using common::RGB;
using forms::Align;
using forms::button;
using forms::hScrollBar;
using forms::label;
using forms::pictureBox;
using forms::sans;
using forms::textBox;
using forms::timer;
using forms::vScrollBar;
using forms::windowBackground;
using forms::windowText;

// Colours keep red in the low byte and blue in the high byte, so 0x0000FF is pure red and 0xFF0000
// is pure blue.
constexpr Colour kBlack = 0x000000;
constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kGrey = 0x808080;   // RGB(128, 128, 128)
constexpr Colour kRed = 0x0000FF;    // RGB(255, 0, 0)
constexpr Colour kGreen = 0x00FF00;  // RGB(0, 255, 0)
constexpr Colour kBlue = 0xFF0000;   // RGB(0, 0, 255)
constexpr Colour kPink = 0xFF80FF;   // RGB(255, 128, 255)

const char* const kCaption =
    "Spion im Farbwürfel    (Wie viele unterscheidbare Farben kann der Computer darstellen?)";
const char* const kExplanation =
    "Im Innern des Farbwürfels befindet sich ein würfelförmiger Käfig, in welchem sich ein Beobachter "
    "(\"Spion\") nach einem Zufallsprogramm bewegt. Die dabei beobachteten Farben meldet er nach außen, wo "
    "wir sie mit jener Farbe vergleichen können, die zu der linken vorderen Ecke unten des Würfels gehört "
    "(\"Referenzfarbe\").  Je kleiner der Käfig gemacht wird, desto weniger unterscheiden sich diese Farben "
    "von der Referenzfarbe. Aber erst wenn  die Kantenlänge 1 ist, der Spion also nur die Wahl zwischen 8 "
    "Punkten, den Käfigecken hat, können wir keine Unterschiede mehr erkennen. Die 8 Farben sind also für "
    "das Auge identisch. Ähnliche Verhältnisse treffen wir (fast) überall im Farbwürfel an, so dass der "
    "Computer uns  nur 16 Millionen :8 Farben zeigen kann   ";

// A sum of values read back, handed over as a float.
float sum(double a, double b, double c = 0) {
    // The sum is taken in double and narrowed to float once, so a chained place such as Text5.Left
    // + Text5.Width + 150 is rounded only at the end and not after each term.
    return float(a + b + c);
}

}  // namespace

// ------------------------------------------------------------------ Form1 --

Form1::Form1() : Form(design()) {
    // Only Picture4, Timer1, the four sliders and the four buttons get handlers; the text boxes
    // and labels react to nothing.
    Picture4.Paint = [this] { Picture4_Paint(); };
    Timer1.Tick = [this] { Timer1_Timer(); };
    HScroll1.Change = [this] { HScroll1_Change(); };
    VScroll1.Change = [this] { VScroll1_Change(); };
    VScroll2.Change = [this] { VScroll2_Change(); };
    VScroll3.Change = [this] { VScroll3_Change(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
}

forms::FormDesign Form1::design() {
    forms::FormDesign d;
    d.name = "form1";
    d.caption = kCaption;
    d.left = 2430;
    d.top = 1605;
    d.insideWidth = 15075;
    d.insideHeight = 10845;
    d.back = kGrey;
    d.fore = windowText;
    d.font = sans(8.25f, true);
    d.flat = true;
    // Text boxes, slider headings and the panel buttons get these fonts; controls without withFont
    // keep the window's 8.25 points, which is why Command3 and Command4 come out 11 pixels high
    // while Command1 is 16.
    const forms::Font small = sans(12, true);
    const forms::Font large = sans(13.5f, true);
    // Design places are in twips, 15 to the pixel on the test platform, so Label7 at (480, 120)
    // lands at pixel (32, 8) inside Picture4's border, and Text5's 615 x 495 gives 41 x 33 pixels.
    d.controls = {
        // The cube picture and its title.
        pictureBox("Picture4").place(9720, 0, 5580, 4200).backColor(kGrey).foreColor(kWhite).tab(19),
        label("Label7")
            .in("Picture4")
            .place(480, 120, 4695, 495)
            .text("Farbwürfel mit fahrbarem Käfig")
            .backColor(kWhite)
            .foreColor(kWhite)
            .withFont(large)
            .seeThrough()
            .align(Align::Center)
            .tab(25),

        // The reference panel with the frame, the observer window and the
        // frame and stop buttons.
        pictureBox("Picture1")
            .place(120, 90, 9615, 7130)
            .backColor(windowBackground)
            .foreColor(windowText)
            .tab(8),
        label("Label2")
            .in("Picture1")
            .place(2160, 600, 5535, 375)
            .text(" Farbe am Ort der Referenzecke des Käfigs")
            .backColor(kBlack)
            .foreColor(kWhite)
            .withFont(small)
            .seeThrough()
            .align(Align::Center)
            .tab(15),
        pictureBox("Picture2")
            .in("Picture1")
            .place(2760, 1560, 4335, 4215)
            .backColor(kWhite)
            .foreColor(windowText)
            .tab(9),
        pictureBox("Picture3")
            .in("Picture2")
            .place(1080, 840, 2175, 2055)
            .backColor(kPink)
            .foreColor(windowText)
            .tab(10),
        label("Label3")
            .in("Picture2")
            .place(600, 3000, 3015, 1095)
            .text("Farben, die der Spion bei der Wanderung im Käfig sieht")
            .backColor(kBlack)
            .foreColor(kWhite)
            .withFont(small)
            .seeThrough()
            .align(Align::Center)
            .tab(16),
        button("Command1")
            .in("Picture1")
            .place(120, 6480, 1935, 495)
            .text("Rahmen")
            .backColor(windowBackground)
            .withFont(small)
            .tab(20),
        button("Command2")
            .in("Picture1")
            .place(7320, 6480, 1935, 495)
            .text("Spion Halt")
            .backColor(windowBackground)
            .withFont(small)
            .tab(21),

        // The reference sliders with their boxes.
        label("Label1")
            .place(10388, 4278, 4335, 615)
            .text("Ort  des Käfigs (Referenzecke)")
            .backColor(kGrey)
            .foreColor(kWhite)
            .withFont(large)
            .tab(14),
        textBox("Text5")
            .place(10773, 4634, 615, 495)
            .text("180")
            .backColor(kRed)
            .foreColor(kWhite)
            .withFont(small)
            .tab(11),
        textBox("Text6")
            .place(11880, 4680, 615, 495)
            .text("150")
            .backColor(kGreen)
            .foreColor(kBlack)
            .withFont(small)
            .tab(12),
        textBox("Text7")
            .place(13080, 4680, 615, 495)
            .text("160")
            .backColor(kBlue)
            .foreColor(kWhite)
            .withFont(small)
            .tab(13),
        vScrollBar("VScroll1").place(10773, 5280, 615, 1575).range(0, 255).steps(1, 5).startValue(75).tab(2),
        vScrollBar("VScroll2").place(11880, 5280, 615, 1575).range(0, 255).steps(1, 5).startValue(105).tab(3),
        vScrollBar("VScroll3").place(13080, 5280, 615, 1575).range(0, 255).steps(1, 5).startValue(95).tab(4),

        // The edge slider with its box.
        label("Label4")
            .place(10560, 6960, 3495, 375)
            .text("Kantenlänge des Käfigs")
            .backColor(kGrey)
            .foreColor(kWhite)
            .withFont(large)
            .tab(17),
        hScrollBar("HScroll1").place(10560, 7440, 2535, 495).range(1, 50).steps(1, 1).startValue(25).tab(0),
        textBox("Text1")
            .place(13200, 7440, 495, 495)
            .text("25")
            .backColor(windowBackground)
            .foreColor(windowText)
            .withFont(small)
            .tab(1),

        // The observer's steps.
        label("Label5")
            .place(10560, 8160, 3375, 855)
            .text("Ort des Spions im Käfig Schritte von Refer.ecke")
            .backColor(kGrey)
            .foreColor(kWhite)
            .withFont(large)
            .tab(18),
        textBox("Text2")
            .place(10920, 9000, 615, 495)
            .text("Text2")
            .backColor(kRed)
            .foreColor(kWhite)
            .withFont(small)
            .tab(5),
        textBox("Text3")
            .place(12000, 9000, 615, 495)
            .text("Text3")
            .backColor(kGreen)
            .foreColor(windowText)
            .withFont(small)
            .tab(6),
        textBox("Text4")
            .place(13080, 9000, 615, 495)
            .text("Text4")
            .backColor(kBlue)
            .foreColor(kWhite)
            .withFont(small)
            .tab(7),

        // Information and end.
        button("Command3").place(12240, 9720, 1575, 495).text("Info On").backColor(windowBackground).tab(22),
        button("Command4").place(10560, 9720, 1575, 495).text("Ende").backColor(windowBackground).tab(23),

        label("Label6")
            .place(90, 7320, 10005, 3135)
            .text(kExplanation)
            .backColor(kGrey)
            .foreColor(windowText)
            .withFont(small)
            .tab(24),

        timer("Timer1").every(1000),
    };
    return d;
}

// Runs after the design is built. Afterwards the window's scale is 4000 by 3000, and each place
// below is in that scale or in the scale of the picture that contains the control.
void Form1::Load() {
    // Window fit: as high as the screen, a third wider than high.
    setHeight(forms::Screen.Height());
    // With a screen 11520 twips high this gives 1.33 x 11520 = 15321.6 twips, which the window
    // shows as 1021 pixels.
    setWidth(float(double(Height()) * 1.33));
    setScaleWidth(4000);
    setScaleHeight(3000);

    // The layout, each value read back from the control it refers to.
    Picture1.setLeft(25);
    Picture1.setTop(25);
    Picture1.setWidth(2500);
    Picture1.setHeight(2000);
    // Picture1's scale equals its size, so Picture2, Label2, Command1 and Command2 inside it are
    // measured in units the same size as the window's; Picture2 does the same for Picture3 and
    // Label3.
    Picture1.setScaleWidth(2500);
    Picture1.setScaleHeight(2000);
    Picture1.setScaleTop(0);
    Picture1.setScaleLeft(0);

    Picture2.setLeft(720);
    Picture2.setTop(440);
    Picture2.setWidth(1131);
    Picture2.setHeight(1188);
    Picture2.setScaleWidth(1131);
    Picture2.setScaleHeight(1188);
    Picture2.setScaleTop(0);
    Picture2.setScaleLeft(0);

    // Picture3 gets no scale of its own, because nothing is placed in it; only its back colour
    // changes.
    Picture3.setLeft(284);
    Picture3.setTop(239);
    Picture3.setWidth(571);
    Picture3.setHeight(583);

    Picture4.setLeft(2530);
    Picture4.setTop(0);
    Picture4.setWidth(1512);
    Picture4.setHeight(1200);
    // The tests read these back as left -150, top 400, width 530 and height -450, so x runs from
    // -150 to 380 and y from 400 down to -50, with larger y drawn higher. 2530 + 1512 = 4042 also
    // puts a strip of the picture past the window's 4000.
    Picture4.setScaleWidth(kScaleWidth);
    Picture4.setScaleHeight(kScaleHeight);
    Picture4.setScaleTop(kScaleTop);
    Picture4.setScaleLeft(kScaleLeft);

    Label1.setLeft(2700);
    Label1.setTop(1200);
    Text5.setLeft(2800);
    Text5.setTop(1300);
    // Each control is placed after the controls it reads from; moving a line above its source
    // would read that source's design place instead. The widths used here are design widths,
    // because the layout never sizes the text boxes.
    Text6.setLeft(sum(Text5.Left(), Text5.Width(), 150));
    Text6.setTop(Text5.Top());
    Text7.setLeft(sum(Text6.Left(), Text5.Width(), 150));
    Text7.setTop(Text5.Top());

    // Only the height of the sliders is set. VScroll2 and VScroll3 copy VScroll1's top and height,
    // so the three line up under Text5, Text6 and Text7.
    VScroll1.setLeft(Text5.Left());
    VScroll1.setTop(sum(Text5.Top(), Text5.Height(), 10));
    VScroll1.setHeight(440);
    VScroll2.setLeft(Text6.Left());
    VScroll2.setTop(VScroll1.Top());
    VScroll2.setHeight(VScroll1.Height());
    VScroll3.setLeft(Text7.Left());
    VScroll3.setTop(VScroll1.Top());
    VScroll3.setHeight(VScroll1.Height());

    Label4.setLeft(Text5.Left());
    // The column continues downward: Label4 sits 50 below the sliders, HScroll1 10 below Label4,
    // Label5 50 below HScroll1, Text2 10 below Label5, and Command3 100 below Text2.
    Label4.setTop(sum(VScroll1.Top(), VScroll1.Height(), 50));
    HScroll1.setLeft(Text5.Left());
    HScroll1.setTop(sum(Label4.Top(), Label4.Height(), 10));
    Text1.setLeft(sum(HScroll1.Left(), HScroll1.Width(), 10));
    Text1.setTop(HScroll1.Top());

    Label5.setLeft(Label4.Left());
    Label5.setTop(sum(HScroll1.Top(), HScroll1.Height(), 50));
    Text2.setLeft(Text5.Left());
    Text2.setTop(sum(Label5.Top(), Label5.Height(), 10));
    Text3.setLeft(Text6.Left());
    Text3.setTop(Text2.Top());
    Text4.setLeft(Text7.Left());
    Text4.setTop(Text3.Top());

    Command3.setLeft(Text2.Left());
    Command3.setTop(sum(Text2.Top(), Text2.Height(), 100));
    // Command4 goes to the right of Command3 and leaves its design place, so Ende ends up to the
    // right of Info On.
    Command4.setLeft(sum(Command3.Left(), Command3.Width(), 50));
    Command4.setTop(Command3.Top());

    Label2.setLeft(550);
    Label2.setTop(169);
    Label2.setWidth(1444);
    Label2.setHeight(106);
    Label3.setLeft(158);
    Label3.setTop(852);
    Label3.setWidth(792);
    Label3.setHeight(311);
    Command1.setLeft(31);
    Command1.setTop(1827);
    Command1.setWidth(505);
    Command1.setHeight(140);
    Command2.setLeft(1909);
    Command2.setTop(1827);
    Command2.setWidth(505);
    Command2.setHeight(140);
    Label6.setLeft(25);
    Label6.setTop(2053);
    Label6.setWidth(2601);
    Label6.setHeight(879);

    // Five ticks a second; this replaces the design's 1000 ms.
    Timer1.setInterval(200);
    // With a range of 1 to 50, the edge length that the paint, tick and change handlers read is at
    // least 1.
    HScroll1.setMin(1);
    HScroll1.setMax(50);

    // These match the design's texts 180, 150 and 160 and the inverted slider starts: 255 - 75 =
    // 180, 255 - 105 = 150, 255 - 95 = 160.
    refRed = 180;
    refGreen = 150;
    refBlue = 160;
    Move(1, 1);

    // referenceColour reads the components set just above, so these two lines must follow them.
    Picture1.setBackColor(referenceColour(*this));
    Picture2.setBackColor(referenceColour(*this));
    Timer1.setEnabled(true);

    // The cube goes into the picture's kept image, once.
    Picture4.replay(cubeDrawing());
    // In mode 1 the frame Picture2 takes the reference colour on each slider move; Command1
    // switches it to 0, which makes the frame black.
    frameMode = 1;
}

// The cube picture was uncovered: the runtime has brought back the kept cube;
// the cage comes anew, at the slider's edge length.
void Form1::Picture4_Paint() {
    // The edge length is read here as well, since before the first repaint it is still 0.
    edgeLength = HScroll1.Value();
    DrawCage();
}

void Form1::DrawCage() {
    // The cage shows over the kept cube but is not written into the kept image; the kept pixel
    // under its front face stays grey. Each uncovering therefore loses the cage, and
    // Picture4_Paint must draw it again. When the edge changes, the old cage disappears at once.
    Picture4.replay(drawCage(*this));
}

// The observer jumps to a random point of the cage and reports its colour.
void Form1::Timer1_Timer() {
    edgeLength = HScroll1.Value();
    Text1.setText(common::Str(edgeLength));
    // The raw slider values and Rnd go in. With edge 25, the first red step of an unseeded run is
    // 0.7055475 x 25, shown as 18, followed by 13 and 14.
    takeObserverStep(*this, VScroll1.Value(), VScroll2.Value(), VScroll3.Value(), Rnd);
    Text2.setText(common::Str(stepRed));
    Text3.setText(common::Str(stepGreen));
    Text4.setText(common::Str(stepBlue));
    // The colour is the reference plus the steps, so steps 18, 13, 14 on 180, 150, 160 give
    // RGB(198, 163, 174). At edge 1 the steps are 0 or 1, yet the colour shown equals the
    // reference.
    Picture3.setBackColor(observerColour(*this));
    // Events that are waiting run inside the tick, including an edge change or the end button,
    // which unloads this form. That is why this call is the last step.
    forms::DoEvents();
}

void Form1::HScroll1_Change() {
    // The timer waits while the cage is redrawn; a stopped observer stays
    // stopped.
    const bool running = Timer1.Enabled();
    Timer1.setEnabled(false);
    edgeLength = HScroll1.Value();
    Text1.setText(common::Str(edgeLength));
    DrawCage();
    // Only a running timer is restarted, so an observer stopped with Command2 stays stopped and
    // Command2's caption stays correct.
    if (running) Timer1.setEnabled(true);
}

void Form1::VScroll1_Change() {
    // All three slider values are passed, not only the moved one, so the reference is rebuilt
    // whole. The red lower arrow takes VScroll1 from 75 to 76, which makes refRed 179.
    setReference(*this, VScroll1.Value(), VScroll2.Value(), VScroll3.Value());
    referenceMoved(Text5, refRed);
}

void Form1::VScroll2_Change() {
    setReference(*this, VScroll1.Value(), VScroll2.Value(), VScroll3.Value());
    referenceMoved(Text6, refGreen);
}

void Form1::VScroll3_Change() {
    setReference(*this, VScroll1.Value(), VScroll2.Value(), VScroll3.Value());
    referenceMoved(Text7, refBlue);
}

// Only the box of the moved slider is rewritten, so text typed into another box stays until that
// box's own slider moves.
void Form1::referenceMoved(forms::TextBox& box, Int16 component) {
    Picture1.setBackColor(referenceColour(*this));
    box.setText(common::Str(component));
    // In frame mode 0 the frame keeps its black, and only the outer panel follows the reference.
    if (frameMode == 1) Picture2.setBackColor(referenceColour(*this));
    DrawCage();
}

void Form1::Command1_Click() {
    // The mode flips first and the colour is read afterwards. From mode 1 the first press gives
    // black, and the next press gives the reference colour of that moment.
    toggleFrame(*this);
    Picture2.setBackColor(frameColour(*this));
}

void Form1::Command2_Click() {
    // This toggle goes by the timer's state, not by the caption, so it cannot get out of step with
    // the observer.
    if (!Timer1.Enabled()) {
        Timer1.setEnabled(true);
        Command2.setCaption("Spion halt");
    } else {
        Timer1.setEnabled(false);
        Command2.setCaption("Spion weiter");
    }
}

// The toggle goes by the caption: after the information window was closed
// with its close box the next press only turns the caption back.
void Form1::Command3_Click() {
    if (Command3.Caption() == "Info On") {
        // Loads the information window if it is not loaded, then shows it.
        forms::form<FrmInfoSpion>().Show();
        Command3.setCaption("Info Off");
    } else {
        forms::unload<FrmInfoSpion>();
        Command3.setCaption("Info On");
    }
}

void Form1::Command4_Click() {
    // The information window is unloaded first, because closing the main window while it is open
    // does not end the program. End is also reached when that window was never opened.
    forms::unload<FrmInfoSpion>();
    forms::Unload(*this);
    forms::End();
}

// ----------------------------------------------------------- FrmInfoSpion --

forms::FormDesign FrmInfoSpion::design() {
    // Inside 9825 x 6990 twips gives 655 x 466 pixels at 15 twips to the pixel. The labels sit at
    // left 120 and left 4920, each 4575 wide.
    forms::FormDesign d;
    d.name = "frmInfoSpion";
    d.caption = "Info zum Programm \"Gorvinel\".";
    d.left = 1950;
    d.top = 3615;
    d.insideWidth = 9825;
    d.insideHeight = 6990;
    d.back = windowBackground;
    d.fore = windowText;
    d.font = sans(8.25f, true);
    d.flat = true;
    // Two columns, read down the left one and then down the right one.
    d.controls = {
        label("Label1")
            .place(120, 120, 4575, 1575)
            .text("Im True Color Modus kann der Bildschirm des Computers 256*256*256 = 16.777.219  Farben "
                  "darstellen, die im Innern des Farbwürfels als Farbpunkte angeordent sind. Es stellt sich "
                  "aber die Frage, ob jedem Farbpunkt wirklich eine andere Vintaskel  des Auges entspricht, "
                  "ob die Farben also wirklich als \"verschieden\" bezeichnet werden können.")
            .backColor(RGB(255, 192, 192))
            .foreColor(windowText)
            .tab(0),
        label("Label6")
            .place(120, 1800, 4575, 1455)
            .text("Um dies Frage experimentell zu entscheiden, setzen wir einen \"Spion\" in einem kleinen "
                  "würfelförmigen Käfig ins Innere des Farbwürfels. Der Käfig kann im Farbwürfel "
                  "herumgefahren werden. Dazu dienen die Schieber \"Ort des Käfigs\"; angezeigt werden die "
                  "Koordinaten der Referenzecke des Käfigs, das ist die Ecke vorn links unten.")
            .backColor(RGB(255, 192, 128))
            .foreColor(windowText)
            .tab(5),
        label("Label7")
            .place(120, 3360, 4575, 1095)
            .text("Der Spion wandert nach einem Zufallsprogramm im Käfig ständig umher und meldet uns die "
                  "jeweils angetroffene Farbe nach außen in das kleine quadratische Fenster, das ringsum von "
                  "jener Farbe umgeben wird, die der Referenzecke zukommt.")
            .backColor(RGB(255, 128, 255))
            .foreColor(windowText)
            .tab(6),
        label("Label2")
            .place(120, 4560, 4575, 2295)
            .text("Zunächst  leuchten in dem kleinen Fenster ständig in rascher Folge neue Farben auf, die "
                  "sich von der Referenzfarbe außen kräftig unterscheiden. Der Käfig kann mit dem Schieber "
                  "\"Kantenlänge des Käfigs\" in der Größe verändert werden. Je kleiner der Käfig, desto "
                  "weniger weichen die vom Spion beobachteten Farben von der Referenzfarbe ab. Aber erst bei "
                  "der Kantenlänge 1 ist kein Flackern der vom Spion beobachteten Farben mehr zu erkennen. "
                  "Das bedeutet, dass die 8 Farben an den Ecken des Käfigs nicht zu unterscheiden sind.")
            .backColor(RGB(192, 255, 192))
            .foreColor(kBlack)
            .tab(1),
        label("Label3")
            .place(4920, 120, 4575, 1575)
            .text("Die Verhältnisse ändern sich wenig, wenn wir den Käfig an eine andere Stelle im Innern "
                  "des Farbwürfels fahren (was mit den vertikal angeordneten Schiebern geschehen kann). Nur "
                  "in der \"finsteren Ecke\" des Farbwürfels, in der die dunklen Farben liegen, sind es mehr "
                  "als 8 Farben, die dem Auge als gleich erscheinen.   ")
            .backColor(RGB(255, 255, 128))
            .foreColor(windowText)
            .tab(2),
        label("Label4")
            .place(4920, 1800, 4575, 1335)
            .text("Gemessen an dem Gesamtvolumen des Farbwürfels ist der Teil mit mehr als 8 nicht "
                  "unterscheidbaren Farben zu vernachlässigen. Von den über 16 Millionen  Farbpunkten des "
                  "Farbwürfels liefern also nur etwa der 8.Teil, das sind ca. 2 Millionen,  tatsächlich "
                  "unterscheidbare Farbempfindungen .")
            .backColor(RGB(128, 255, 255))
            .foreColor(windowText)
            .tab(3),
        label("Label5")
            .place(4920, 3240, 4575, 2655)
            .text(
                "Die Feststellung dass zwei Farben unterscheidbar sind, hängt allerdings entscheidend davon "
                "ab, ob unserem Auge die Farben direkt aneinander grenzend dargeboten bekommt. Drückt man "
                "die Taste \"Rahmen\", so wird die Referenzfarbe  außen durch einen schwarzen Rahmen "
                "abgetrennt. Dass der Spion ständig andere Farben sieht verrät sich nun immer noch durch ein "
                "Flackern, das unterbleibt, wenn man den Spion anhält. Auch relativ weit voneinander "
                "entfernte Farbpunkte werden als gleich empfunden, wenn die Farben räumlich getrennt sind.  "
                "Hier stellt man allerdings große Unterschiede zwischen einzelnen Testpersonen fest.")
            .backColor(RGB(255, 255, 128))
            .foreColor(windowText)
            .tab(4),
    };
    return d;
}

}  // namespace nelbat
