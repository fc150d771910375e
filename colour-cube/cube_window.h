// The windows of the colour cube program: the main window with the reference
// panel, the observer window, the cube picture with its cage and the
// controls, and the information window.
#pragma once

#include "cube_model.h"
#include "forms.h"

namespace nelbat {

// The main window. Its state variables are the cube model's.
class Form1 : public forms::Form, private CubeVars {
public:
    Form1();
    static forms::FormDesign design();

    void Load() override;

    // The state variables, read-only (tests, benchmarks).
    const CubeVars& state() const { return *this; }

    // On the window.
    forms::PictureBox& Picture4 = get<forms::PictureBox>("Picture4");
    forms::PictureBox& Picture1 = get<forms::PictureBox>("Picture1");
    forms::Label& Label1 = get<forms::Label>("Label1");
    forms::TextBox& Text5 = get<forms::TextBox>("Text5");
    forms::TextBox& Text6 = get<forms::TextBox>("Text6");
    forms::TextBox& Text7 = get<forms::TextBox>("Text7");
    forms::ScrollBar& VScroll1 = get<forms::ScrollBar>("VScroll1");
    forms::ScrollBar& VScroll2 = get<forms::ScrollBar>("VScroll2");
    forms::ScrollBar& VScroll3 = get<forms::ScrollBar>("VScroll3");
    forms::Label& Label4 = get<forms::Label>("Label4");
    forms::ScrollBar& HScroll1 = get<forms::ScrollBar>("HScroll1");
    forms::TextBox& Text1 = get<forms::TextBox>("Text1");
    forms::Label& Label5 = get<forms::Label>("Label5");
    forms::TextBox& Text2 = get<forms::TextBox>("Text2");
    forms::TextBox& Text3 = get<forms::TextBox>("Text3");
    forms::TextBox& Text4 = get<forms::TextBox>("Text4");
    forms::CommandButton& Command3 = get<forms::CommandButton>("Command3");
    forms::CommandButton& Command4 = get<forms::CommandButton>("Command4");
    forms::Label& Label6 = get<forms::Label>("Label6");
    forms::Timer& Timer1 = get<forms::Timer>("Timer1");
    // Inside Picture4.
    forms::Label& Label7 = get<forms::Label>("Label7");
    // Inside Picture1.
    forms::Label& Label2 = get<forms::Label>("Label2");
    forms::PictureBox& Picture2 = get<forms::PictureBox>("Picture2");
    forms::CommandButton& Command1 = get<forms::CommandButton>("Command1");
    forms::CommandButton& Command2 = get<forms::CommandButton>("Command2");
    // Inside Picture2.
    forms::PictureBox& Picture3 = get<forms::PictureBox>("Picture3");
    forms::Label& Label3 = get<forms::Label>("Label3");

private:
    void Timer1_Timer();
    void HScroll1_Change();
    void VScroll1_Change();
    void VScroll2_Change();
    void VScroll3_Change();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Picture4_Paint();

    void referenceMoved(forms::TextBox& box, Int16 component);
    void DrawCage();
};

// The information window: seven labels of text, no code of its own.
class FrmInfoSpion : public forms::Form {
public:
    FrmInfoSpion() : Form(design()) {}
    static forms::FormDesign design();

    forms::Label& Label1 = get<forms::Label>("Label1");
    forms::Label& Label2 = get<forms::Label>("Label2");
    forms::Label& Label3 = get<forms::Label>("Label3");
    forms::Label& Label4 = get<forms::Label>("Label4");
    forms::Label& Label5 = get<forms::Label>("Label5");
    forms::Label& Label6 = get<forms::Label>("Label6");
    forms::Label& Label7 = get<forms::Label>("Label7");
};

}  // namespace nelbat
