/*
 * Builds the mixer window and its information window and ties the window's controls to the colour
 * model, with Form1 itself holding the model's fields, reached through the member pointers in its
 * channel table. A component slider runs ComponentChanged, which derives the brightness, white
 * share, stroke, pure colour and hue from the three components. The brightness and saturation
 * sliders run ApplyPistons, and a hue circle click or drag runs PickHue. Both of these end by
 * setting the component sliders, whose Change handlers then run ComponentChanged again. Every
 * component slider is upside down: value 0 at the top is component 255. Load must run first,
 * because it fits the window, sets the start values and draws the ring.
 */
#include "mixer_window.h"

#include <cmath>

namespace zaphel {

namespace {

using common::RGB;
using forms::button;
using forms::label;
using forms::pictureBox;
using forms::sans;
using forms::textBox;
using forms::vScrollBar;
using forms::windowBackground;
using forms::windowText;

constexpr Colour kBlack = 0x000000;
constexpr Colour kWhite = 0xFFFFFF;

// The hue circle's drawings go straight to the picture box.
class SurfaceCanvas : public Canvas {
public:
    // Holds only a reference, so each canvas is made on the stack for one drawing call and must
    // not outlive the picture box it wraps.
    explicit SurfaceCanvas(forms::Surface& surface) : surface_(surface) {}
    void Cls() override { surface_.Cls(); }
    void setAutoRedraw(bool on) override { surface_.setAutoRedraw(on); }
    void setDrawWidth(int width) override { surface_.setDrawWidth(width); }
    void PSet(float x, float y, Colour colour) override { surface_.PSet(x, y, colour); }
    void Circle(float x, float y, float radius, Colour colour) override {
        surface_.Circle(x, y, radius, colour);
    }

private:
    forms::Surface& surface_;
};

}  // namespace

// ------------------------------------------------------------------ Form1 --

Form1::Form1()
    : Form(design()),
      channels_{{{&VScroll1, &Text1, &Picture3, &MixerVars::mixRed, &RedArmColour},
                 {&VScroll2, &Text2, &Picture4, &MixerVars::mixGreen, &GreenArmColour},
                 {&VScroll3, &Text3, &Picture5, &MixerVars::mixBlue, &BlueArmColour}}} {
    // The hue circle's own scale: origin at the centre, 13.5 twips a unit, y down.
    Picture2.setScaleLeft(-110);
    Picture2.setScaleTop(-110);
    Picture2.setScaleWidth(220);
    Picture2.setScaleHeight(220);

    // Each component slider has three handlers: Change for a step or a release, Scroll while its
    // thumb is dragged, and LostFocus, which moves the brightness and saturation sliders to match.
    VScroll1.Change = [this] { VScroll1_Change(); };
    VScroll1.Scroll = [this] { VScroll1_Scroll(); };
    VScroll1.LostFocus = [this] { VScroll1_LostFocus(); };
    VScroll2.Change = [this] { VScroll2_Change(); };
    VScroll2.Scroll = [this] { VScroll2_Scroll(); };
    VScroll2.LostFocus = [this] { VScroll2_LostFocus(); };
    VScroll3.Change = [this] { VScroll3_Change(); };
    VScroll3.Scroll = [this] { VScroll3_Scroll(); };
    VScroll3.LostFocus = [this] { VScroll3_LostFocus(); };
    // The brightness takes effect when the thumb is released: no Scroll handler.
    VScroll4.Change = [this] { VScroll4_Change(); };
    VScroll5.Change = [this] { VScroll5_Change(); };
    VScroll5.Scroll = [this] { VScroll5_Scroll(); };
    // The handlers receive the button, the shift state and the pointer position in the scale set
    // above, so x and y run from -110 to 110 with the centre at 0,0.
    Picture2.MouseDown = [this](int b, int s, float x, float y) { Picture2_MouseDown(b, s, x, y); };
    Picture2.MouseMove = [this](int b, int s, float x, float y) { Picture2_MouseMove(b, s, x, y); };
    Command4.Click = [this] { Command4_Click(); };
    Command3.Click = [this] { Command3_Click(); };
}

forms::FormDesign Form1::design() {
    forms::FormDesign d;
    d.name = "Form1";
    d.caption = "Ostrimel";
    // Load sizes the window from the screen.
    d.insideWidth = 14400;
    d.insideHeight = 11100;
    d.back = kBlack;
    d.fore = windowText;
    d.font = sans(8.25f, true);
    d.flat = true;
    const forms::Font big = sans(24, true);
    const forms::Font caption = sans(12, true);
    // The component sliders start at 255, which is component 0, to match the "0" in their boxes.
    // The brightness slider starts at 0, which is full brightness. The saturation slider runs 0 to
    // 100 as a white percentage, so 0 at the top means no white.
    d.controls = {
        // The cross of colour fields; Load closes the gaps between them.
        pictureBox("Picture4").place(1680, 240, 7575, 1095).backColor(kBlack).tab(11),
        pictureBox("Picture3").place(480, 1320, 1215, 9015).backColor(kBlack).tab(10),
        pictureBox("Picture1").place(1680, 1320, 7605, 9015).backColor(kBlack).tab(0),
        pictureBox("Picture5").place(9240, 1320, 1215, 9015).backColor(kBlack).tab(12),

        // Component boxes and sliders.
        textBox("Text1").place(10680, 240, 975, 675).text("0").backColor(RGB(255, 0, 0)).withFont(big).tab(4),
        textBox("Text2").place(11880, 240, 975, 675).text("0").backColor(RGB(0, 255, 0)).withFont(big).tab(5),
        textBox("Text3")
            .place(13080, 240, 975, 675)
            .text("0")
            .backColor(RGB(128, 128, 255))
            .withFont(big)
            .tab(6),
        vScrollBar("VScroll1").place(10920, 1080, 495, 2175).range(0, 255).steps(1, 5).startValue(255).tab(1),
        vScrollBar("VScroll2").place(12120, 1080, 495, 2175).range(0, 255).steps(1, 5).startValue(255).tab(2),
        vScrollBar("VScroll3").place(13320, 1080, 495, 2175).range(0, 255).steps(1, 5).startValue(255).tab(3),

        // Hue circle.
        pictureBox("Picture2").place(11040, 3480, 3000, 3000).backColor(kBlack).foreColor(windowText).tab(7),
        label("Label1")
            .place(11040, 6600, 3135, 735)
            .text("Farbton : Mit Maus auf den Farbkreis klicken!")
            .backColor(kBlack)
            .foreColor(kWhite)
            .withFont(caption),

        // Brightness.
        vScrollBar("VScroll4").place(11520, 7440, 615, 1935).range(0, 255).steps(1, 2).startValue(0).tab(8),
        label("Label4")
            .place(11160, 7440, 375, 495)
            .text("+")
            .backColor(kBlack)
            .foreColor(kWhite)
            .withFont(big),
        label("Label6")
            .place(11160, 8880, 255, 615)
            .text("-")
            .backColor(kBlack)
            .foreColor(kWhite)
            .withFont(sans(36, true)),
        label("Label2")
            .place(10920, 9480, 1335, 375)
            .text("Helligkeit ")
            .backColor(kBlack)
            .foreColor(kWhite)
            .withFont(caption),

        // Saturation: the top is full saturation, no white.
        vScrollBar("VScroll5").place(13080, 7440, 615, 2055).range(0, 100).steps(1, 1).startValue(0).tab(9),
        label("Label5")
            .place(12720, 7440, 375, 495)
            .text("+")
            .backColor(kBlack)
            .foreColor(kWhite)
            .withFont(big),
        label("Label7")
            .place(12720, 8880, 255, 615)
            .text("-")
            .backColor(kBlack)
            .foreColor(kWhite)
            .withFont(sans(36, true)),
        label("Label3")
            .place(12720, 9480, 1335, 375)
            .text("Sättigung")
            .backColor(kBlack)
            .foreColor(kWhite)
            .withFont(caption),

        button("Command4").place(11280, 10200, 1095, 615).text("Info On").withFont(caption).tab(14),
        button("Command3").place(12720, 10200, 1095, 615).text("Ende").withFont(caption).tab(13),
    };
    return d;
}

void Form1::Load() {
    // Window fit from both the screen's width and its height.
    setWidth(float(double(forms::Screen.Width()) * 0.95));
    setHeight(float(double(forms::Screen.Height()) * 0.95));
    Move(10, 10);

    // The arms touch the centre field along whole sides; nothing is scaled.
    Picture3.setTop(Picture4.Top() + Picture4.Height());
    Picture1.setLeft(Picture3.Left() + Picture3.Width());
    Picture1.setTop(Picture3.Top());
    Picture5.setTop(Picture3.Top());
    Picture5.setLeft(Picture1.Left() + Picture1.Width());
    Picture4.setLeft(Picture1.Left());
    Picture4.setWidth(Picture1.Width());
    Picture5.setWidth(Picture3.Width());

    // Form1 is passed as its own MixerVars, so the model functions read and write the form's
    // fields directly.
    SetStartValues(*this);
    // The ring drawing uses the model's working fields as loop variables, and what it leaves there
    // (hue just above 360, ringRadius 31) is the state the window starts with. For this reason it
    // runs after SetStartValues rather than before.
    DrawHueRing();
}

// ---- component sliders: Change on a step or release, Scroll while dragging

void Form1::VScroll1_Change() {
    // Change passes the circle's fore colour for the centre marker and Scroll passes white. The
    // colour is used only when the mix is black or grey, because only then is the marker drawn at
    // the centre.
    ComponentChanged(channels_[0], Picture2.ForeColor());
}
void Form1::VScroll1_Scroll() {
    ComponentChanged(channels_[0], kWhite);
}
void Form1::VScroll1_LostFocus() {
    // When a component slider loses focus, the brightness and saturation sliders are brought back
    // to the positions of the mix it produced.
    ShowMixOnSliders();
}
void Form1::VScroll2_Change() {
    ComponentChanged(channels_[1], Picture2.ForeColor());
}
void Form1::VScroll2_Scroll() {
    ComponentChanged(channels_[1], kWhite);
}
void Form1::VScroll2_LostFocus() {
    ShowMixOnSliders();
}
void Form1::VScroll3_Change() {
    ComponentChanged(channels_[2], Picture2.ForeColor());
}
void Form1::VScroll3_Scroll() {
    ComponentChanged(channels_[2], kWhite);
}
void Form1::VScroll3_LostFocus() {
    ShowMixOnSliders();
}

void Form1::ComponentChanged(const Channel& channel, Colour centreMarker) {
    // The slider is inverted: value 0 gives component 255 and value 255 gives 0. For example, a
    // value of 250 stores and shows 5.
    const common::Int16 component = common::Int16(255) - channel.slider->Value();
    // The member pointer picks this channel's component field on the form, so one routine serves
    // all three channels.
    this->*channel.component = float(component.value());
    channel.text->setText(common::Str(component.value()));
    // DeriveFromComponents refreshes the derived state from the three components. A coloured mix
    // moves the marker to its hue. A black or grey mix keeps the last hue and pure colour, so the
    // marker goes to the centre instead.
    if (DeriveFromComponents(*this) == MixKind::Coloured)
        DrawMarker();
    else
        DrawMarker(centreMarker);
    // Only this channel's arm is recoloured here, along with the centre field.
    Picture1.setBackColor(MixColour(*this));
    channel.arm->setBackColor(channel.armColour(*this));
}

// The brightness and saturation sliders take the places of the current mix;
// each move raises its Change, which recomputes the mix from them.
void Form1::ShowMixOnSliders() {
    // Both positions come from the state DeriveFromComponents left, for example brightness 130
    // gives 125 and a white share of 0.246 gives 25.
    VScroll4.setValue(BrightnessSliderValue(*this));
    VScroll5.setValue(SaturationSliderValue(*this));
}

// ---- brightness and saturation sliders

void Form1::VScroll4_Change() {
    // The brightness comes from the slider as 255 minus its value, with 0 taken as 1, and the
    // pistons are then rebuilt with the current white share.
    BrightnessFromSlider(*this, VScroll4.Value());
    ApplyPistons();
}

// The saturation slider sets the white share from its percentage, and a full 100 is held at 0.99.
void Form1::VScroll5_Change() {
    WhiteShareFromSlider(*this, VScroll5.Value());
    ApplyPistons();
}

// The saturation follows the thumb while it is dragged.
void Form1::VScroll5_Scroll() {
    WhiteShareFromSlider(*this, VScroll5.Value());
    ApplyPistons();
}

void Form1::ApplyPistons() {
    // ComputePistons rebuilds all three components from the brightness, the white share and the
    // pure colour. The lower limit is brightness times white share, and each component adds its
    // pure share of the stroke.
    ComputePistons(*this);
    // Each slider that moves runs its Change at once and rounds its own
    // component; the later sliders go on with the components computed above.
    Text1.setText(common::Str(common::Int(mixRed)));
    VScroll1.setValue(ComponentSliderValue(mixRed));
    Text2.setText(common::Str(common::Int(mixGreen)));
    VScroll2.setValue(ComponentSliderValue(mixGreen));
    Text3.setText(common::Str(common::Int(mixBlue)));
    VScroll3.setValue(ComponentSliderValue(mixBlue));
    // The fields are recoloured only after all three sliders have moved, so they show the
    // components that the sliders' Change handlers left.
    Picture1.setBackColor(MixColour(*this));
    Picture3.setBackColor(RedArmColour(*this));
    Picture4.setBackColor(GreenArmColour(*this));
    Picture5.setBackColor(BlueArmColour(*this));
}

// ---- hue circle

void Form1::DrawHueRing() {
    SurfaceCanvas canvas(Picture2);
    // The qualified name is needed because inside a member function the unqualified DrawHueRing
    // would find this member, not the model's free function.
    zaphel::DrawHueRing(*this, canvas);
}

void Form1::DrawMarker() {
    SurfaceCanvas canvas(Picture2);
    // The marker is drawn at the model's current hue on the ring, in the circle's fore colour.
    DrawMarkerAtHue(*this, canvas, Picture2.ForeColor());
}

void Form1::DrawMarker(Colour centreMarker) {
    SurfaceCanvas canvas(Picture2);
    // Draws the marker at the centre of the circle; the model's mark position is left untouched.
    DrawMarkerAtCentre(canvas, centreMarker);
}

bool Form1::PickHue(int button, float x, float y) {
    // HueFromPointer acts only for the left button strictly inside radius 99. A click at the
    // centre acts but keeps the old hue, so the mix is then rebuilt from the hue it already had.
    if (!HueFromPointer(*this, button, x, y)) return false;
    // MixFromHue keeps the brightness, white share and stroke and recomputes only the components
    // from the hue.
    MixFromHue(*this);
    // Each setValue raises that slider's Change, which stores the rounded component, re-derives
    // the state and moves the marker.
    VScroll1.setValue(ComponentSliderValue(mixRed));
    VScroll2.setValue(ComponentSliderValue(mixGreen));
    VScroll3.setValue(ComponentSliderValue(mixBlue));
    return true;
}

void Form1::Picture2_MouseDown(int button, int, float x, float y) {
    // A press recolours the centre field and all three arms once the sliders have settled.
    if (!PickHue(button, x, y)) return;
    Picture1.setBackColor(MixColour(*this));
    Picture3.setBackColor(RedArmColour(*this));
    Picture4.setBackColor(GreenArmColour(*this));
    Picture5.setBackColor(BlueArmColour(*this));
}

// While dragging only the centre field follows; the arms change through the
// sliders' own handlers.
void Form1::Picture2_MouseMove(int button, int, float x, float y) {
    if (!PickHue(button, x, y)) return;
    Picture1.setBackColor(MixColour(*this));
}

// ---- buttons

void Form1::Command4_Click() {
    // The caption tells whether the window is meant to be open, so a window
    // closed by its close box costs one press that only resets the caption.
    if (Command4.Caption() == "Info On") {
        // Gets the information window, showing it near the screen's top-left corner.
        auto& info = forms::form<KurbInf>();
        info.Show();
        info.Move(1, 1);
        Command4.setCaption("Info Off");
    } else {
        // Closes the information window, and the next press opens a fresh one.
        forms::unload<KurbInf>();
        Command4.setCaption("Info On");
    }
}

void Form1::Command3_Click() {
    // The window is unloaded before the program is ended, so no form stays loaded after End.
    forms::Unload(*this);
    forms::End();
}

// ---------------------------------------------------------------- KurbInf --

forms::FormDesign KurbInf::design() {
    forms::FormDesign d;
    d.name = "KurbInf";
    d.caption = "Info zum Ostrimel";
    // The information window keeps a fixed inside size, whereas Load refits the main window from
    // the screen.
    d.insideWidth = 10380;
    d.insideHeight = 8325;
    d.back = windowBackground;
    d.fore = windowText;
    d.font = sans(8.25f, true);
    d.flat = true;
    d.controls = {
        // Left column.
        label("Label1")
            .place(120, 120, 4935, 2055)
            .backColor(RGB(192, 255, 192))
            .text("Das Programm zeigt, wie sich durch additive Mischung der drei Grundfarben Rot, Grün "
                  "und Blau in jeweils 256 Helligkeitsstufen nahezu alle Farben herstellen lassen.           "
                  "  Ausserdem "
                  "erlaubt es, den Zusammenhang zwischen den trichromatischen Koordinaten des Farbraums "
                  "(r, g, b) und seinen sog. \"natürlichen Koordinaten\" zu studieren.   "),
        label("Label3")
            .place(120, 2160, 4935, 2295)
            .backColor(RGB(255, 192, 192))
            .text("Die natürlichen Koordinaten sind:                         erstens der Farbton "
                  "(repräsentiert "
                  "durch die Spektralfarben in ihrer natürlichen Reihenfolge und die Purpurtöne, die "
                  "sich aus der Mischung von Rot und Blau ergeben),                     zweitens die "
                  "Helligkeit                                        und drittens die Sättigung, die "
                  "sich definieren lässt  durch den Anteil an weißem Licht, der dem spektralen Farbtonlich "
                  "beigemischt ist."),
        label("Label2")
            .place(120, 4440, 4935, 1815)
            .backColor(RGB(192, 255, 255))
            .text("Die drei Schieber rechts oben steuern die Helligkeit von drei rechteckigen, sich "
                  "teilweise überlappenden Feldern. In dem Bereich, in welchem sich alle drei Felder "
                  "überdecken ist die Mischfarbe zu sehen; rechts, links und oben darüber  sind noch "
                  "die Farbkomponenten erkennbar."),
        label("Label4")
            .place(120, 6240, 4935, 1935)
            .backColor(RGB(255, 224, 192))
            .text("Gleichzeitig bemerkt man auf dem Farbkreis unter den R, G, B- Schiebern eine kreisförmige "
                  "Markierung, die jeweils jenen Farbton markiert, der gerade im Mischungsfeld zu sehen "
                  "ist. Allerdings unterscheidet sich die Mischfarbe von dem markierten Farbton i. a. "
                  "durch ihre Helligkeit und ihre mehr oder weniger große Sättigung."),
        // Right column.
        label("Label5")
            .place(5280, 120, 4935, 1815)
            .backColor(RGB(255, 255, 128))
            .text("Setzt man den Mauszeiger auf den Farbkreis und drückt die linke Taste, so springt "
                  "die Markierung dort hin und gleichzeitig stellt sich im Mischungsfeld und an den "
                  "Schiebern eine Mischfarbe des gleichen Farbtons, aber mit jener Helligkeit und Sättigung "
                  "ein, die an den beiden Schiebern unten eingestellt ist."),
        label("Label6")
            .place(5280, 1920, 4935, 1575)
            .backColor(RGB(255, 192, 255))
            .text("Führt man den Mauszeiger mit gedrückter linker Taste im Farbkreis herum, so folgt "
                  "die Markierung  und gleichzeitig durchläuft das Mischungsfeld alle dem Farton "
                  "entsprechenden "
                  "Farben, jeweils mit der eingestellten Helligkeit und Sättigung."),
        label("Label7")
            .place(5280, 3480, 4935, 2175)
            .backColor(RGB(192, 255, 192))
            .text("Die R,G,B-Schieber gehen daben auf und ab wie die Kolben eines Motors, aber nur zwischen "
                  "einer oberen Grenze, die durch die Einstellung der Helligkeit gegeben ist und einer "
                  "unteren, die durch den Weiß-Anteil gegeben ist, der durch die eingestellte Sättigung "
                  "bestimmt ist. Je geringer die Sättigung, desto größer ist der Weiß-Anteil und desto "
                  "höher liegt die untere Grenze der R,G,B-Schieber."),
        label("Label8")
            .place(5280, 5640, 4935, 1935)
            .backColor(RGB(255, 192, 255))
            .text("Markiert man im Farbkreis einen Farbton, so kann man durch Betätigung der Schieber "
                  "für Helligkeit und Sättigung studieren, wie sich die zu dem Farbton gehörige Farbe "
                  "mit Helligkeit und Sättigung ändert.  Bei Geringer Sättigung wird der Farbton der "
                  "Mischfarbe schließlich kaum erkennbar, auch wenn die Helligkeit groß eingestellt "
                  "ist."),
    };
    // Each label in the list is given the 9.75-point bold sans font and the window text colour
    // here rather than one by one.
    for (auto& c : d.controls) c.withFont(sans(9.75f, true)).foreColor(windowText);
    return d;
}

}  // namespace zaphel
