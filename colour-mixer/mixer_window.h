// The windows of the colour mixer: the main window with the cross of colour
// fields, the component sliders, the hue circle and the brightness and
// saturation sliders, and the information window.
#pragma once

#include <array>

#include "forms.h"
#include "mixer_model.h"

namespace zaphel {

// The main window. Its state variables are the colour model's.
class Form1 : public forms::Form, private MixerVars {
public:
    Form1();
    static forms::FormDesign design();

    void Load() override;

    // The state variables, read-only (tests, benchmarks).
    const MixerVars& state() const { return *this; }

    forms::PictureBox& Picture4 = get<forms::PictureBox>("Picture4");  // top arm, green
    forms::PictureBox& Picture3 = get<forms::PictureBox>("Picture3");  // left arm, red
    forms::PictureBox& Picture1 = get<forms::PictureBox>("Picture1");  // centre field, the mix
    forms::PictureBox& Picture5 = get<forms::PictureBox>("Picture5");  // right arm, blue
    forms::TextBox& Text1 = get<forms::TextBox>("Text1");
    forms::TextBox& Text2 = get<forms::TextBox>("Text2");
    forms::TextBox& Text3 = get<forms::TextBox>("Text3");
    forms::ScrollBar& VScroll1 = get<forms::ScrollBar>("VScroll1");    // red, inverted
    forms::ScrollBar& VScroll2 = get<forms::ScrollBar>("VScroll2");    // green, inverted
    forms::ScrollBar& VScroll3 = get<forms::ScrollBar>("VScroll3");    // blue, inverted
    forms::PictureBox& Picture2 = get<forms::PictureBox>("Picture2");  // hue circle
    forms::Label& Label1 = get<forms::Label>("Label1");
    forms::ScrollBar& VScroll4 = get<forms::ScrollBar>("VScroll4");  // brightness
    forms::Label& Label4 = get<forms::Label>("Label4");
    forms::Label& Label6 = get<forms::Label>("Label6");
    forms::Label& Label2 = get<forms::Label>("Label2");
    forms::ScrollBar& VScroll5 = get<forms::ScrollBar>("VScroll5");  // saturation
    forms::Label& Label5 = get<forms::Label>("Label5");
    forms::Label& Label7 = get<forms::Label>("Label7");
    forms::Label& Label3 = get<forms::Label>("Label3");
    forms::CommandButton& Command4 = get<forms::CommandButton>("Command4");  // information toggle
    forms::CommandButton& Command3 = get<forms::CommandButton>("Command3");  // end

private:
    // One component: its slider, text box, arm and variable.
    struct Channel {
        forms::ScrollBar* slider;
        forms::TextBox* text;
        forms::PictureBox* arm;
        float MixerVars::*component;
        Colour (*armColour)(const MixerVars&);
    };

    void VScroll1_Change();
    void VScroll1_Scroll();
    void VScroll1_LostFocus();
    void VScroll2_Change();
    void VScroll2_Scroll();
    void VScroll2_LostFocus();
    void VScroll3_Change();
    void VScroll3_Scroll();
    void VScroll3_LostFocus();
    void VScroll4_Change();
    void VScroll5_Change();
    void VScroll5_Scroll();
    void Picture2_MouseDown(int button, int shift, float x, float y);
    void Picture2_MouseMove(int button, int shift, float x, float y);
    void Command4_Click();
    void Command3_Click();

    void ComponentChanged(const Channel& channel, Colour centreMarker);
    void ShowMixOnSliders();
    void ApplyPistons();
    bool PickHue(int button, float x, float y);
    void DrawHueRing();
    void DrawMarker();
    void DrawMarker(Colour centreMarker);

    const std::array<Channel, 3> channels_;
};

// The information window: eight labels of text, no code of its own.
class KurbInf : public forms::Form {
public:
    KurbInf() : Form(design()) {}
    static forms::FormDesign design();
};

}  // namespace zaphel
