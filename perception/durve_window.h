// The windows of the perception program: the main window with the receptor
// chart, the light controls, the excitation bars and the colour tiles, and
// the information window.
#pragma once

#include <array>

#include "forms.h"
#include "receptor_model.h"

// The main window. Its state variables are the receptor model's.
class Form1 : public forms::Form, private durve::ReceptorVars {
public:
    Form1();
    static forms::FormDesign design();

    void Load() override;
    void Paint() override;

    // The state variables, read-only (tests, benchmarks).
    const durve::ReceptorVars& state() const { return *this; }

    forms::PictureBox& Picture1 = get<forms::PictureBox>("Picture1");
    forms::PictureBox& Picture2 = get<forms::PictureBox>("Picture2");
    // Inside Picture1.
    forms::Label& Label7 = get<forms::Label>("Label7");
    forms::Label& Label5 = get<forms::Label>("Label5");
    forms::Label& Label6 = get<forms::Label>("Label6");
    forms::Label& Label11 = get<forms::Label>("Label11");
    forms::Label& Label12 = get<forms::Label>("Label12");
    forms::Label& Label13 = get<forms::Label>("Label13");
    forms::Label& Label14 = get<forms::Label>("Label14");
    forms::Label& Label15 = get<forms::Label>("Label15");
    forms::Label& Label16 = get<forms::Label>("Label16");
    // Inside Picture2.
    forms::TextBox& Text2 = get<forms::TextBox>("Text2");
    forms::TextBox& Text3 = get<forms::TextBox>("Text3");
    forms::TextBox& Text4 = get<forms::TextBox>("Text4");
    // On the window.
    forms::Label& Label10 = get<forms::Label>("Label10");
    forms::Label& Label2 = get<forms::Label>("Label2");
    forms::ScrollBar& HScroll1 = get<forms::ScrollBar>("HScroll1");
    forms::TextBox& Text1 = get<forms::TextBox>("Text1");
    forms::Label& Label8 = get<forms::Label>("Label8");
    forms::ScrollBar& HScroll2 = get<forms::ScrollBar>("HScroll2");
    forms::Label& Label1 = get<forms::Label>("Label1");
    forms::Label& Label20 = get<forms::Label>("Label20");
    forms::Label& Label21 = get<forms::Label>("Label21");
    forms::Label& Label22 = get<forms::Label>("Label22");
    forms::Label& Label23 = get<forms::Label>("Label23");
    forms::Label& Label24 = get<forms::Label>("Label24");
    forms::Label& Label25 = get<forms::Label>("Label25");
    forms::Label& Label26 = get<forms::Label>("Label26");
    forms::Label& Label27 = get<forms::Label>("Label27");
    forms::Label& Label28 = get<forms::Label>("Label28");
    forms::Label& Label4 = get<forms::Label>("Label4");
    forms::Label& Label3 = get<forms::Label>("Label3");
    forms::CommandButton& Command3 = get<forms::CommandButton>("Command3");
    forms::CommandButton& Command2 = get<forms::CommandButton>("Command2");
    forms::CommandButton& Command1 = get<forms::CommandButton>("Command1");
    forms::CommandButton& Command4 = get<forms::CommandButton>("Command4");
    forms::CommandButton& Command5 = get<forms::CommandButton>("Command5");
    forms::Label& Label9 = get<forms::Label>("Label9");

    // The colour tiles from left to right: Label1, then Label20 to Label28.
    const std::array<forms::Label*, 10> tiles{&Label1,  &Label20, &Label21, &Label22, &Label23,
                                              &Label24, &Label25, &Label26, &Label27, &Label28};

private:
    void HScroll1_Change();
    void HScroll2_Change();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();

    void adapt(durve::Receptor kind);
    void DrawLightCurve();
    void UpdateExcitation();
};

// The information window: seven labels of text, no code of its own.
class frmmurtinf : public forms::Form {
public:
    frmmurtinf() : Form(design()) {}
    static forms::FormDesign design();
};
