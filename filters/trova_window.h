// The windows of the filter program: the main window Form1 (four filters in
// series, the beam, the probed spectrum, palette, presets) and the information
// window Form2. The computations live in filter_model.h; these classes put
// their results into the controls.
#pragma once

#include <forms.h>

#include <array>
#include <string>

#include "filter_model.h"

namespace trova {

// The information window: 16 texts on coloured fields, nothing to operate.
class Form2 : public forms::Form {
public:
    Form2() : Form(design()) {}
    static forms::FormDesign design();
    void Load() override;
};

class Form1 : public forms::Form, private FilterVars {
public:
    Form1();
    static forms::FormDesign design();
    void Load() override;
    void Paint() override;

    // The spectrum boxes of filters 1 to 4 and of the probed light.
    forms::PictureBox& Picture1 = get<forms::PictureBox>("Picture1");
    forms::PictureBox& Picture2 = get<forms::PictureBox>("Picture2");
    forms::PictureBox& Picture3 = get<forms::PictureBox>("Picture3");
    forms::PictureBox& Picture4 = get<forms::PictureBox>("Picture4");
    forms::PictureBox& Picture5 = get<forms::PictureBox>("Picture5");

    // Filter strips in the beam, filters 1 to 4.
    forms::Label& Label15 = get<forms::Label>("Label15");
    forms::Label& Label16 = get<forms::Label>("Label16");
    forms::Label& Label4 = get<forms::Label>("Label4");
    forms::Label& Label22 = get<forms::Label>("Label22");

    // Beam segments: incoming light, after filters 1, 2, 3, emerging light.
    forms::Label& Label17 = get<forms::Label>("Label17");
    forms::Label& Label18 = get<forms::Label>("Label18");
    forms::Label& Label19 = get<forms::Label>("Label19");
    forms::Label& Label20 = get<forms::Label>("Label20");
    forms::Label& Label23 = get<forms::Label>("Label23");

    // Readout of the probed light: red, green, blue.
    forms::TextBox& Text13 = get<forms::TextBox>("Text13");
    forms::TextBox& Text14 = get<forms::TextBox>("Text14");
    forms::TextBox& Text15 = get<forms::TextBox>("Text15");

    forms::OptionButton& Option1 = get<forms::OptionButton>("Option1");
    forms::OptionButton& Option2 = get<forms::OptionButton>("Option2");
    forms::OptionButton& Option3 = get<forms::OptionButton>("Option3");
    forms::OptionButton& Option4 = get<forms::OptionButton>("Option4");

    forms::CommandButton& Wahl1Button = get<forms::CommandButton>("Wahl1Button");
    forms::CommandButton& WAhl2Button = get<forms::CommandButton>("WAhl2Button");
    forms::CommandButton& Wahl3Button = get<forms::CommandButton>("Wahl3Button");
    forms::CommandButton& Wahl4Button = get<forms::CommandButton>("Wahl4Button");
    forms::CommandButton& InfoButton = get<forms::CommandButton>("InfoButton");
    forms::CommandButton& EndeButton = get<forms::CommandButton>("EndeButton");

    // Text1 to Text15.
    forms::TextBox& Text(int box) const { return *text_.at(size_t(box)); }

private:
    // Handlers.
    void InfoButton_Click();
    void EndeButton_Click();
    void Label17_Click();
    void Label18_Click();
    void Label19_Click();
    void Label20_Click();
    void Label23_Click();
    void Swatch_Click(forms::Label& swatch);     // the 24 palette labels
    void Text_KeyPress(int box, int& keyAscii);  // Text1 to Text12
    void Wahl1Button_Click() { choosePreset(1); }
    void WAhl2Button_Click() { choosePreset(2); }
    void Wahl3Button_Click() { choosePreset(3); }
    void Wahl4Button_Click() { choosePreset(4); }

    // Procedures shared by the handlers.
    void UpdateFilterColour(int filter);
    void UpdateBeam();
    void DrawFilterSpectrum(int filter);
    void DrawFilterAxes(int filter);
    void showReadout(const Readout& readout);
    void choosePreset(int preset);

    forms::PictureBox& filterPicture(int filter) const { return *picture_.at(size_t(filter)); }
    forms::Label& filterStrip(int filter) const { return *strip_.at(size_t(filter)); }

    std::array<forms::TextBox*, 16> text_{};       // 1-based
    std::array<forms::PictureBox*, 5> picture_{};  // filters 1 to 4
    std::array<forms::Label*, 5> strip_{};         // filters 1 to 4
};

}  // namespace trova
