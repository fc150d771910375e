#include "wheel_window.h"

namespace pastrevo {

using common::RGB;
using forms::Align;
using forms::sans;

namespace {

// The drawings paint onto the main window itself.
class WindowCanvas : public WheelCanvas {
public:
    WindowCanvas(forms::Form& window, forms::CommandButton& stopButton)
        : window_(window), stop_(stopButton) {}
    void setDrawWidth(int pixels) override { window_.setDrawWidth(pixels); }
    void Cls() override { window_.Cls(); }
    void PSet(float x, float y, common::Colour colour) override { window_.PSet(x, y, colour); }
    // Does not come back when the window was unloaded meanwhile: the runtime
    // unwinds the drawing, so it draws nothing more and changes no caption.
    void DoEvents() override { forms::DoEvents(); }
    void setStopCaption(const std::string& caption) override { stop_.setCaption(caption); }

private:
    forms::Form& window_;
    forms::CommandButton& stop_;
};

// Places a control in the window's user scale, in the order Left, Width,
// Height, Top.
void place(forms::Control& control, float left, float top, float width, float height) {
    control.setLeft(left);
    control.setWidth(width);
    control.setHeight(height);
    control.setTop(top);
}

constexpr char kLabel1Text[] =
    "Der Farbkreis wird mit Start1 aufgerufen. Er zeigt alle Farbtöne des Spektrumsvon Blau "
    "bis Rot in der dem Computer maximal möglichen Sättigung und schließt sich über die "
    "Purpurtöne, die im Spektrum nicht vor- kommen. Benachbarte Farben sind auch "
    "empfindungs- gemäß benachbart. Ein singulärer Punkt tritt allerdings in der Mitte auf, "
    "wo alle Farbtöne aufeinandertreffen. Diametral gegenüberliegende Farbtöne sind komple- "
    "mentär, ergänzen sich also zu Weiß.";

constexpr char kLabel2Text[] =
    "Setzt man den Mauszeiger auf irgend einen Farbpunkt des Kreises, so erscheinen in den "
    "drei Fenstern Rot, Grün und Blau die Werte des Farbpunktes im RGB-Code. Man erkennt so, "
    "wie der Computer den jeweiligen Farbton aus den Grundfarben Rot, Grün und Blau additiv "
    "zusammenmischt. ";

constexpr char kLabel3Text[] =
    "Mit Start2 wird die zunächst eindimensionale Mannig- faltikeit der Farbtöne auf zwei "
    "Dimensionen erweitert: Die Sättigung der Farben nimmt zur Mitte hin ab bis zum Weiß im "
    "Mittelpunkt. Mit dem Mauszeiger läßt sich nun wieder erkunden, wie der Computer die "
    "ungesättigteren Farbvalenzen erzeugt. Während im Farbkreis der (für den Computer) "
    "maximal gesättigten Farbtöne jeweil nur zwei Farbkomponenten von 0 verschiedene Werte "
    "hatten kommt nun eine dritte Komponente hinzu, so dass ein Weißanteil entsteht.";

constexpr char kLabel4Text[] =
    "Mit Start3 wird schließlich die dritte Dimension der Farbwelt erschlossen: Man denke "
    "sich viele Farbkreise, wie sie mit Start2  erzeugt werden, zu einem Stapel auf- "
    "einandergelegt. Dabei soll die Helligkeit der Farbkreise in dem Stapel nach unten hin "
    "abnehmen. So entsteht ein Pastrevo, auf dessen Achse die unbunten Farben vom Schwarz "
    "(unten) bis zum hellsten Weiß oben liegen. Auf dem Zylindermantel liegen die maximal "
    "gesättigten Farben, von oben nach unten in der Helligkeit ab- nehmend.";

}  // namespace

// ---------------------------------------------------------- frmFarbkreis --

FrmFarbkreis::FrmFarbkreis() : Form(design()) {
    Start1.Click = [this] { Start1_Click(); };
    Start2.Click = [this] { Start2_Click(); };
    start3.Click = [this] { start3_Click(); };
    cmdStop.Click = [this] { cmdStop_Click(); };
    MouseMove = [this](int button, int shift, float x, float y) { Form_MouseMove(button, shift, x, y); };
    cmdInfo.Click = [this] { cmdInfo_Click(); };
    cmdEnde.Click = [this] { cmdEnde_Click(); };
}

forms::FormDesign FrmFarbkreis::design() {
    using namespace forms;
    FormDesign d;
    d.name = "frmFarbkreis";
    d.caption = "Farbkreis und Pastrevo";
    // Place, size and the controls' places are replaced at load.
    d.insideWidth = 13995;
    d.insideHeight = 10785;
    d.back = RGB(64, 64, 64);
    d.font = sans(13.5f, true);
    // The drawings are kept, so that what another window covered comes back
    // when it is uncovered; Cls clears the kept image too.
    d.autoRedraw = true;
    const Font boxFont = sans(24);
    d.controls = {
        button("Start1").place(11205, 1350, 930, 450).text("Start1").tab(0),
        button("Start2").place(12600, 1350, 930, 450).text("Start2").tab(1),
        button("start3").place(11205, 2250, 930, 450).text("Start3").tab(2),
        button("cmdStop").place(12600, 2250, 930, 450).text("Halt").withFont(sans(13.5f)).tab(3),
        textBox("Text1")
            .place(11205, 3150, 2325, 900)
            .text("Text1")
            .backColor(RGB(255, 128, 128))
            .foreColor(windowText)
            .withFont(boxFont)
            .align(Align::Center)
            .tab(4),
        textBox("Text2")
            .place(11205, 4500, 2325, 900)
            .text("Text2")
            .backColor(RGB(0, 255, 0))
            .foreColor(windowText)
            .withFont(boxFont)
            .align(Align::Center)
            .tab(5),
        textBox("Text3")
            .place(11205, 5850, 2325, 900)
            .text("Text3")
            .backColor(RGB(128, 128, 255))
            .foreColor(windowText)
            .withFont(boxFont)
            .align(Align::Center)
            .tab(6),
        button("cmdEnde").place(11205, 7200, 930, 450).text("Ende").tab(7),
        button("cmdInfo").place(12600, 7200, 930, 450).text("Info On").tab(8),
    };
    return d;
}

void FrmFarbkreis::Load() {
    // Window fit: nearly the screen's height, a fixed aspect.
    setHeight(float(0.98 * double(forms::Screen.Height())));
    setWidth(float(1.25 * double(Height())));
    Move(1, 1);

    // 3000 units across; the origin, the disc's centre, as far from the left
    // edge as from the top.
    setScaleMode(forms::ScaleMode::User);
    setScaleWidth(3000);
    setScaleHeight(Height() * 3000.0f / Width());
    setScaleTop(-ScaleHeight() / 2.0f);
    setScaleLeft(ScaleTop());

    place(Start1, 1200, -900, 200, 100);
    place(Start2, 1500, -900, 200, 100);
    place(start3, 1200, -700, 200, 100);
    place(cmdStop, 1500, -700, 200, 100);
    place(cmdEnde, 1200, -500, 200, 100);
    place(cmdInfo, 1500, -500, 200, 100);
    place(Text1, 1200, -300, 500, 200);
    place(Text2, 1200, 0, 500, 200);
    place(Text3, 1200, 300, 500, 200);

    setAngles(*this);
}

void FrmFarbkreis::Start1_Click() {
    WindowCanvas canvas(*this, cmdStop);
    DrawWheel(*this, canvas);
}

void FrmFarbkreis::Start2_Click() {
    WindowCanvas canvas(*this, cmdStop);
    DrawSaturationDisc(*this, canvas);
}

void FrmFarbkreis::start3_Click() {
    WindowCanvas canvas(*this, cmdStop);
    DrawBrightnessDiscs(*this, canvas);
}

void FrmFarbkreis::cmdStop_Click() {
    // Takes effect at the end of the ring under way, where the drawings look.
    cmdStop.setCaption(TogglePause(*this));
}

void FrmFarbkreis::Form_MouseMove(int /*button*/, int /*shift*/, float x, float y) {
    const std::optional<ProbeTexts> texts = probeTexts(Point(x, y));
    // Dragged out over the window's edge with the button held: no colour
    // there, so the last reading stays.
    if (!texts) return;
    Text1.setText(texts->red);
    Text2.setText(texts->green);
    Text3.setText(texts->blue);
}

void FrmFarbkreis::cmdInfo_Click() {
    // The caption tells the state: the information window may have been
    // closed with its own close box meanwhile.
    if (cmdInfo.Caption() == "Info On") {
        forms::form<FrmInfoFarbkreis>().Show();
        cmdInfo.setCaption("Info Off");
    } else {
        forms::unload<FrmInfoFarbkreis>();
        cmdInfo.setCaption("Info On");
    }
}

void FrmFarbkreis::cmdEnde_Click() {
    // With no window left the program ends; a drawing that yielded ends with
    // its window.
    forms::Unload(*this);
    forms::unload<FrmInfoFarbkreis>();
}

// ------------------------------------------------------ frmInfoFarbkreis --

FrmInfoFarbkreis::FrmInfoFarbkreis() : Form(design()) {}

forms::FormDesign FrmInfoFarbkreis::design() {
    using namespace forms;
    FormDesign d;
    d.name = "frmInfoFarbkreis";
    d.caption = "Informationen zum Farbreis";
    // Wherever the window system puts a new window, at every showing.
    d.systemPlaces = true;
    d.insideWidth = 12450;
    d.insideHeight = 6600;
    d.back = RGB(192, 192, 192);
    const Font textFont = sans(12);
    d.controls = {
        label("Label1")
            .place(240, 120, 5895, 3015)
            .text(kLabel1Text)
            .backColor(RGB(255, 224, 192))
            .withFont(textFont),
        label("Label3")
            .place(6360, 120, 6015, 3015)
            .text(kLabel3Text)
            .backColor(RGB(192, 255, 192))
            .withFont(textFont),
        label("Label2")
            .place(240, 3240, 5895, 3135)
            .text(kLabel2Text)
            .backColor(RGB(255, 255, 192))
            .withFont(textFont),
        label("Label4")
            .place(6360, 3240, 6015, 3135)
            .text(kLabel4Text)
            .backColor(RGB(192, 255, 255))
            .withFont(textFont),
    };
    return d;
}

}  // namespace pastrevo
