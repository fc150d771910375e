/*
 * Builds both windows and connects the filter window to the model. Form2 is a fixed information
 * window of coloured text fields. Form1 lays out the spectra, percentage boxes, beam, palette and
 * buttons, then binds the event handlers in its constructor. Form1 itself is passed as the
 * FilterVars state to every model function. Each handler asks the model for results and writes
 * them to controls in a fixed order: filter colour first, because a new BackColor erases the
 * picture, then spectrum and axes, with the beam refreshed once the filters are current.
 */
#include "trova_window.h"

namespace trova {

using common::RGB;
using forms::ScaleMode;

namespace {

// Form1's background, the heading text, and the band and option fields.
constexpr common::Colour black = 0x000000, white = 0xFFFFFF, darkGrey = 0x404040;

}  // namespace

// ------------------------------------------------------------------ Form2 --

forms::FormDesign Form2::design() {
    using namespace forms;
    // The fill colours of Form2's text fields. Labels 8 to 11 use cyan, magenta, yellow and light
    // grey, matching the dye each one describes.
    const Colour lightYellow = RGB(255, 255, 224), lightOrange = RGB(255, 224, 192),
                 cyan = RGB(128, 255, 255), magenta = RGB(255, 192, 255), yellow = RGB(255, 255, 128),
                 lightGrey = RGB(224, 224, 224);
    // Every text is a field of its own colour, 2655 twips wide, wrapped at blanks.
    auto text = [](const char* name, int left, int top, int height, Colour back, const char* caption) {
        // All fields share one width, so Form2 falls into three columns at left 240, 3240 and
        // 6240.
        return label(name)
            .place(left, top, 2655, height)
            .text(caption)
            .backColor(back)
            .foreColor(windowText)
            .flatLook()
            .border(false);
    };
    FormDesign d;
    d.name = "Form2";
    d.caption = "Informationen zu Trova";
    d.insideWidth = 9240;
    d.insideHeight = 6435;
    d.back = windowBackground;
    d.fore = windowText;
    d.font = sans(8.25f, true);
    d.flat = true;
    d.controls = {
        text("Label1", 240, 240, 735, lightYellow,
             "Das Programm simuliert den Durchgang von weißem oder farbigem Licht durch Farbfilter."),
        text("Label2", 240, 960, 2055, lightOrange,
             "Die Filter sind in ihrer Wirkung auf das durchgehende Licht einstellbar: In drei Wellen- "
             "längenbereichen (blau, grün, rot)  kann ihre Transmission in Prozenten vorgegeben werden "
             "(Eintrag der gewünschten Pro- zentzahlen  0 - 100  in die dafür vorgesehen Fenster, "
             "abschließen mit Return)."),
        text("Label3", 240, 3000, 1095, lightYellow,
             "Das zunächst weiße Licht kommt von links und durch- setzt nacheinander vier  Filter, wobei "
             "sich seine Farbe jedes- mal entsprechend ändert."),
        text("Label4", 240, 4080, 2055, lightOrange,
             "Die Änderungen in der Zusam- mensetzung des Lichtes kön- nen auch an einem vereinfach- ten "
             "Intensitätsspektrum abge- lesen werden, das die Intensi- täten des Lichtes in drei Berei- chen "
             "(blau, grün, rot) darstellt (Mauszeiger auf die zu analy- sierende Farbe setzen und klicken)."),
        text(
            "Label5", 3240, 240, 1695, lightOrange,
            "Da das auf dem Monitor sichtbare Licht durch additive Mischung der drei Primärfarben blau, grün "
            "und rot zustande kommt, ist die vereinfachte Darstellung des Spektrums durchaus angemessen."),
        text("Label6", 3240, 1920, 1095, lightYellow,
             "Das Programm zeigt, wie man im Vierfarbendruck (z.B. mit dem Farbdrucker) in weiten Grenzen "
             "nahezu  jede Farbe darstellen kann. "),
        text("Label7", 3240, 3000, 2175, lightOrange,
             "Die dabei benutzten Grund- farben werden in dünner Schicht auf den Farbträger (z.B. Papier) "
             "gesprüht und wirken wie Farbfilter. Diese Farbstoffschichten können durch ihre "
             "Tranmissionsgrade  in den Wellenlängenbereichen blau, grün, rot wie folgt be- schrieben "
             "werden:           Name       blau      grün     rot"),
        text("Label8", 3240, 5160, 255, cyan, "cyan        100       100      0"),
        text("Label9", 3240, 5400, 255, magenta, "magenta   100       0       100"),
        text("Label10", 3240, 5640, 255, yellow, "gelb          0         100    100"),
        text("Label11", 3240, 5880, 255, lightGrey, "schwarz     0         0        0"),
        text("Label12", 6240, 240, 1815, lightYellow,
             "Die Transmissionsgrade hän- gen natürlich auch von der Dicke der aufgetragenen Schicht ab. Ist "
             "sie sehr dünn, so steigen die mit 0 angege- ben Werte bis auf 100 (Dicke 0!).  Umgekehrt "
             "sinken die mit 100 angegebenen Werte mit steigender Dicke etwas ab."),
        text("Label13", 6240, 2040, 855, lightOrange,
             "Mit der Filterkombination   cyan       100     100      z     magenta  100      y       100    "
             "gelb          x       100    100"),
        text("Label14", 6240, 2880, 855, lightOrange,
             "ergibt sich für die durchgelas- sene Farbe das Intensitäts- spektrum:   x         y          z "
             "                    blau   grün      rot"),
        text("Label15", 6240, 3720, 975, lightYellow,
             "Eine für die Demonstration dieser Tatsache geeignete Filtereinstellung mird mit der Taste "
             "\"AUSWAHL2\" ausge- löst."),
        text("Label16", 6240, 4680, 1455, lightOrange,
             "Mit den Tasten AUSWAHL 1-4 lassen sich andere interessan- te Filtereinstellung  vorgeben, die "
             "den Einfluß von dicken Filterschichten (mehrere glei- che Filter in Serie) auf das "
             "durchgehende Licht zeigen."),
    };
    return d;
}

// Places the information window at the screen's top-left, just like the main window.
void Form2::Load() {
    Move(1, 1);
}

// ------------------------------------------------------------------ Form1 --

forms::FormDesign Form1::design() {
    using namespace forms;
    const Font text12 = sans(12, true);
    auto heading = [&](const char* name, int left, int top, int width, int height, const char* caption) {
        return label(name)
            .place(left, top, width, height)
            .text(caption)
            .backColor(black)
            .foreColor(white)
            .withFont(text12)
            .flatLook()
            .border(false);
    };
    // All five spectrum boxes share one top and size and differ only in left edge. The design
    // BackColors of Picture1 to Picture4 are replaced by the filter colour at the first Paint.
    auto picture = [&](const char* name, int left, Colour back, int tab) {
        return pictureBox(name)
            .place(left, 1560, 2535, 2295)
            .backColor(back)
            .foreColor(windowText)
            .withFont(text12)
            .flatLook()
            .border(true)
            .scale(ScaleMode::User)
            .tab(tab);
    };
    // Band captions at the same height, each sitting above its percentage box.
    auto band = [&](const char* name, int left, const char* caption, int width = 615, int height = 255) {
        return label(name)
            .place(left, 3960, width, height)
            .text(caption)
            .backColor(darkGrey)
            .foreColor(white)
            .withFont(text12)
            .flatLook()
            .border(false);
    };
    // Percentage boxes on one row. Their left-to-right order is set in the control list below.
    auto box = [&](const char* name, int left, int tab) {
        return textBox(name)
            .place(left, 4320, 615, 420)
            .backColor(darkGrey)
            .foreColor(white)
            .withFont(text12)
            .flatLook()
            .border(false)
            .tab(tab);
    };
    // Beam pieces get a border. Their colour is set only by UpdateBeam and UpdateFilterColour.
    auto beam = [&](const char* name, int left, int top, int width, int height) {
        return label(name)
            .place(left, top, width, height)
            .backColor(windowBackground)
            .withFont(text12)
            .flatLook()
            .border(true);
    };
    // The five segments share top 5160, and the filter strips start higher at 4800, so each strip
    // covers the join between two segments.
    auto segment = [&](const char* name, int left, int width) { return beam(name, left, 5160, width, 1815); };
    auto strip = [&](const char* name, int left) { return beam(name, left, 4800, 495, 2295); };
    auto option = [&](const char* name, int left, const char* caption, int width, int height, int tab) {
        return optionButton(name)
            .place(left, 7200, width, height)
            .text(caption)
            .backColor(darkGrey)
            .foreColor(white)
            .withFont(text12)
            .flatLook()
            .tab(tab);
    };
    // Swatches have no colour in the design. Load gives each one its kPalette colour.
    auto swatch = [&](const char* name, int left, int top) {
        return label(name).place(left, top, 615, 495).withFont(text12).flatLook().border(false);
    };
    auto command = [&](const char* name, int left, int top, const char* caption, int tab) {
        return button(name)
            .place(left, top, 1215, 495)
            .text(caption)
            .backColor(windowBackground)
            .flatLook()
            .tab(tab);
    };

    FormDesign d;
    d.name = "Form1";
    d.caption = "Subtraktive Farbmischung";
    d.insideWidth = 15420;
    d.insideHeight = 10380;
    d.back = black;
    d.fore = windowText;
    d.font = sans(8.25f, true);
    d.flat = true;
    // The window is laid out in twips. Only the picture boxes switch to a user scale.
    d.scaleMode = ScaleMode::Twips;
    // The boxes run Text3, Text2, Text1 from left to right. So each filter's blue box stands under
    // "blau" at the left and its red box under "rot" at the right, matching the x order of the
    // step curve.
    d.controls = {
        // Headings.
        heading("Label33", 480, 120, 10335, 735,
                "Vier aufeinander folgende einstellbare Filter werden von weißem Licht durchsetzt.  Das  "
                "durchgehende  Licht kann mit dem Mauszeiger analysiert werden."),
        heading("Label34", 11880, 120, 2055, 975, " Spektrum  des   durchgehenden         Lichtes"),
        heading("Label5", 240, 1080, 2535, 375, " Transmission in %"),
        heading("Label6", 3000, 1080, 2415, 375, "Transmission in %"),
        heading("Label10", 5760, 1080, 2295, 375, "Transmission in %"),
        heading("Label21", 8400, 1080, 2535, 255, "Transmission in %"),
        heading("Label24", 11760, 1080, 2295, 375, " Intensität in %"),
        heading("Label56", 6360, 7920, 4815, 495, "Palette der Filterfarben").withFont(sans(18, true)),

        // Spectra of filters 1 to 4 and of the probed light.
        picture("Picture1", 120, windowBackground, 0),
        picture("Picture2", 2880, windowBackground, 1),
        picture("Picture3", 5640, RGB(255, 255, 255), 2),
        picture("Picture4", 8400, windowBackground, 12),
        picture("Picture5", 11640, windowBackground, 16),

        // Band names and percentage boxes: blue, green, red from left to right.
        band("Label1", 360, "blau"),
        band("Label2", 1200, "grün"),
        band("Label3", 1920, "rot", 495),
        band("Label7", 3240, "blau"),
        band("Label8", 3960, "grün"),
        band("Label9", 4800, "rot"),
        band("Label12", 6000, "blau"),
        band("Label13", 6720, "grün", 615, 375),
        band("Label14", 7440, "rot"),
        band("Label25", 8760, "blau"),
        band("Label26", 9480, "grün", 615, 375),
        band("Label27", 10320, "rot"),
        band("Label28", 12000, "blau"),
        band("Label31", 12720, "grün", 615, 375),
        band("Label32", 13440, "rot"),
        box("Text3", 360, 5),
        box("Text2", 1080, 4),
        box("Text1", 1800, 3),
        box("Text6", 3120, 8),
        box("Text5", 3840, 7),
        box("Text4", 4560, 6),
        box("Text9", 6000, 11),
        box("Text8", 6720, 10),
        box("Text7", 7440, 9),
        box("Text12", 8760, 15),
        box("Text11", 9480, 14),
        box("Text10", 10200, 13),
        box("Text15", 12000, 19),
        box("Text14", 12720, 18),
        box("Text13", 13440, 17),

        // The beam; the filter strips come after the segments so that they
        // stand in front where they overlap.
        segment("Label17", 0, 1095),
        segment("Label18", 1560, 2295),
        segment("Label19", 4320, 2175),
        segment("Label20", 6960, 2415),
        segment("Label23", 9840, 5175),
        strip("Label15", 1080),
        strip("Label16", 3840),
        strip("Label4", 6480),
        strip("Label22", 9360),

        // Filter selector.
        option("Option1", 840, "Filter 1", 1215, 375, 26).checked(),
        option("Option2", 3600, "Filter 2", 1215, 375, 27),
        option("Option3", 6360, "Filter 3", 1095, 495, 28),
        option("Option4", 9240, "Filter 4", 1215, 495, 29),

        // Palette: eight columns of three shades; colours are set at load.
        swatch("Label35", 5280, 8520),
        swatch("Label36", 5280, 9120),
        swatch("Label37", 5280, 9720),
        swatch("Label38", 6120, 8520),
        swatch("Label39", 6120, 9120),
        swatch("Label40", 6120, 9720),
        swatch("Label41", 6960, 8520),
        swatch("Label42", 6960, 9120),
        swatch("Label43", 6960, 9720),
        swatch("Label47", 8040, 8520),
        swatch("Label48", 8040, 9120),
        swatch("Label49", 8040, 9720),
        swatch("Label53", 8880, 8520),
        swatch("Label54", 8880, 9120),
        swatch("Label55", 8880, 9720),
        swatch("Label50", 9720, 8520),
        swatch("Label51", 9720, 9120),
        swatch("Label52", 9720, 9720),
        swatch("Label44", 10800, 8520),
        swatch("Label45", 10800, 9120),
        swatch("Label46", 10800, 9720),
        swatch("Label57", 11640, 8520),
        swatch("Label58", 11640, 9120),
        swatch("Label59", 11640, 9720),

        // Buttons, in the window's font.
        command("Wahl1Button", 600, 8520, "AUSWAHL 1", 23),
        command("WAhl2Button", 600, 9120, "AUSWAHL 2", 24),
        command("Wahl3Button", 600, 9720, "AUSWAHL 3", 25),
        command("Wahl4Button", 2040, 8520, "AUSWAHL 4", 21),
        command("InfoButton", 2040, 9120, "Info On", 20),
        command("EndeButton", 2040, 9720, "ENDE", 22),
    };
    return d;
}

// Gathers the controls into indexable tables, sets the spectrum scale and binds every handler.
// This has to happen before Load or Paint use Text(), filterPicture() or filterStrip().
Form1::Form1() : Form(design()) {
    for (int box = 1; box <= 15; ++box)
        text_[size_t(box)] = &get<forms::TextBox>("Text" + std::to_string(box));
    // A null entry at index 0 lets filter numbers 1 to 4 index the tables directly.
    picture_ = {nullptr, &Picture1, &Picture2, &Picture3, &Picture4};
    strip_ = {nullptr, &Label15, &Label16, &Label4, &Label22};

    // The spectrum boxes share one user scale: y grows upwards.
    for (forms::PictureBox* p : {&Picture1, &Picture2, &Picture3, &Picture4, &Picture5}) {
        // Left −20 with width 180 gives x from −20 to 160. Top 110 with height −120 gives y from
        // 110 down to −10. This fits axes from −10 to 150 and from −10 to 105.
        p->setScaleLeft(kSpectrumScale.left);
        p->setScaleTop(kSpectrumScale.top);
        p->setScaleWidth(kSpectrumScale.width);
        p->setScaleHeight(kSpectrumScale.height);
    }

    InfoButton.Click = [this] { InfoButton_Click(); };
    EndeButton.Click = [this] { EndeButton_Click(); };
    Wahl1Button.Click = [this] { Wahl1Button_Click(); };
    WAhl2Button.Click = [this] { WAhl2Button_Click(); };
    Wahl3Button.Click = [this] { Wahl3Button_Click(); };
    Wahl4Button.Click = [this] { Wahl4Button_Click(); };
    Label17.Click = [this] { Label17_Click(); };
    Label18.Click = [this] { Label18_Click(); };
    Label19.Click = [this] { Label19_Click(); };
    Label20.Click = [this] { Label20_Click(); };
    Label23.Click = [this] { Label23_Click(); };
    // Each swatch's handler keeps a reference to its own label and reads its BackColor at click
    // time. That colour is the one Load set from kPalette.
    for (const Swatch& s : kPalette) {
        forms::Label& swatch = get<forms::Label>(std::string(s.label));
        swatch.Click = [this, &swatch] { Swatch_Click(swatch); };
    }
    // Only boxes 1 to 12 take typed entry. Text13 to Text15 are readouts and get no KeyPress
    // handler.
    for (int box = 1; box <= 12; ++box)
        Text(box).KeyPress = [this, box](int& keyAscii) { Text_KeyPress(box, keyAscii); };
}

void Form1::Load() {
    // Window fit: 98 % of the screen high, a quarter wider than high; the
    // controls keep their design places, so a small screen cuts off the right.
    Move(1, 1);
    // For example, a screen 11520 high gives a height of 11289.6 and so a width of about 14112.
    setHeight(float(double(forms::Screen.Height()) * 0.98));
    setWidth(float(Height() * 1.25));
    for (forms::PictureBox* p : {&Picture1, &Picture2, &Picture3, &Picture4, &Picture5})
        p->setDrawWidth(kSpectrumDrawWidth);
    // The transmissions must be set before UpdateBeam reads them. The filter colours are still
    // empty here and are first computed by Paint.
    loadTransmissions(*this);
    for (const Swatch& s : kPalette)
        get<forms::Label>(std::string(s.label)).setBackColor(RGB(s.red, s.green, s.blue));
    UpdateBeam();
}

void Form1::Paint() {
    // For each filter, the colour comes first because it erases the picture box, then spectrum and
    // axes are drawn on top.
    for (int filter = 1; filter <= 4; ++filter) {
        UpdateFilterColour(filter);
        DrawFilterSpectrum(filter);
        DrawFilterAxes(filter);
    }
    UpdateBeam();
}

// ---- procedures ----

void Form1::UpdateFilterColour(int filter) {
    // Fills the three transmission boxes, then recolours the picture box and the strip with the
    // filter colour.
    FilterDisplay d = updateFilterColour(*this, filter);
    Text(3 * filter - 2).setText(d.redText);
    Text(3 * filter - 1).setText(d.greenText);
    Text(3 * filter).setText(d.blueText);
    filterPicture(filter).setBackColor(d.colour);  // erases the spectrum: it is drawn after this
    filterStrip(filter).setBackColor(d.colour);
}

void Form1::UpdateBeam() {
    // Segments are recoloured before the readout. That readout is the emerging light, replacing
    // any probe shown earlier.
    BeamDisplay d = updateBeam(*this);
    Label18.setBackColor(d.segments[0]);
    Label19.setBackColor(d.segments[1]);
    Label20.setBackColor(d.segments[2]);
    Label23.setBackColor(d.segments[3]);
    showReadout(d.readout);
}

void Form1::DrawFilterSpectrum(int filter) {
    filterPicture(filter).replay(drawFilterSpectrum(*this, filter));
}

void Form1::DrawFilterAxes(int filter) {
    filterPicture(filter).replay(drawFilterAxes());
}

// Shared by UpdateBeam and the segment probes. Picture5 is redrawn from the readout's own drawing,
// which begins with its own clearing.
void Form1::showReadout(const Readout& readout) {
    Text13.setText(readout.redText);
    Text14.setText(readout.greenText);
    Text15.setText(readout.blueText);
    Picture5.replay(readout.spectrum);
}

// Each filter is set and redrawn in turn. The beam is refreshed once, after all four filters hold
// the preset values.
void Form1::choosePreset(int preset) {
    for (int filter = 1; filter <= 4; ++filter) {
        setPresetFilter(*this, preset, filter);
        UpdateFilterColour(filter);
        DrawFilterSpectrum(filter);
        DrawFilterAxes(filter);
    }
    UpdateBeam();
}

// ---- handlers ----

void Form1::InfoButton_Click() {
    // The toggle goes by the caption: a closed information window still reads "Info Off".
    if (InfoButton.Caption() == "Info On") {
        // Opens the information window and switches the caption, so the next click closes it.
        forms::form<Form2>().Show();
        InfoButton.setCaption("Info Off");
    } else {
        forms::unload<Form2>();
        InfoButton.setCaption("Info On");
    }
}

// Closes the main window and the information window, then ends the program.
void Form1::EndeButton_Click() {
    forms::Unload(*this);
    forms::unload<Form2>();
    forms::End();
}

// Label17 to Label20 only show a probe readout; they do not recolour the beam. Label23 instead
// re-shows the emerging light.
void Form1::Label17_Click() {
    showReadout(probe(*this, Segment::Incoming));
}
void Form1::Label18_Click() {
    showReadout(probe(*this, Segment::AfterFilter1));
}
void Form1::Label19_Click() {
    showReadout(probe(*this, Segment::AfterFilter2));
}
void Form1::Label20_Click() {
    showReadout(probe(*this, Segment::AfterFilter3));
}
void Form1::Label23_Click() {
    UpdateBeam();
}

void Form1::Swatch_Click(forms::Label& swatch) {
    // With no option selected, filter is 0. The click then only records the picked colour and
    // refreshes the beam.
    int filter = selectedFilter(Option1.Value(), Option2.Value(), Option3.Value(), Option4.Value());
    pickSwatch(*this, filter, swatch.BackColor());
    if (filter != 0) {
        UpdateFilterColour(filter);
        // The swatch's exact colour stands until the filter is next recomputed.
        filterStrip(filter).setBackColor(pickedBackColor(*this));
        // The picture box is recoloured after UpdateFilterColour, which erases its drawing. So the
        // spectrum and axes are drawn only after this line.
        filterPicture(filter).setBackColor(pickedBackColor(*this));
        DrawFilterSpectrum(filter);
        DrawFilterAxes(filter);
    }
    UpdateBeam();
}

void Form1::Text_KeyPress(int box, int& keyAscii) {
    // Only Enter takes the text over; other keys reach the box unchanged.
    if (keyAscii != kEnterKey) return;
    // Only Enter gets this far, so enterTransmission stores the box's value and returns its
    // filter, 1 to 4.
    int filter = enterTransmission(*this, box, kEnterKey, Text(box).Text());
    // Rewriting the filter's boxes replaces any unconfirmed text in its other two boxes with the
    // stored values.
    UpdateFilterColour(filter);
    UpdateBeam();
    DrawFilterSpectrum(filter);
    DrawFilterAxes(filter);
}

}  // namespace trova
