// The windows of the colour triangle program: the main window with the
// triangle, the colour probe and the band column, and the information window.
#pragma once

#include "forms.h"
#include "triangle_model.h"

namespace kelmora {

// Main window. The state variables are inherited, so every handler shares
// them for the window's lifetime.
class FrmKelmora : public forms::Form, private TriangleVars {
public:
    FrmKelmora();
    static forms::FormDesign design();
    void Load() override;

    forms::CommandButton& cmdInfo = get<forms::CommandButton>("cmdInfo");
    forms::PictureBox& Picture2 = get<forms::PictureBox>("Picture2");
    forms::CommandButton& cmdEnde = get<forms::CommandButton>("cmdEnde");
    forms::CommandButton& cmdStartG = get<forms::CommandButton>("cmdStartG");
    forms::TextBox& txtBlau = get<forms::TextBox>("txtBlau");
    forms::TextBox& txtGruen = get<forms::TextBox>("txtGrün");
    forms::TextBox& txtRot = get<forms::TextBox>("txtRot");
    forms::PictureBox& Picture1 = get<forms::PictureBox>("Picture1");
    forms::CommandButton& Command1 = get<forms::CommandButton>("Command1");
    forms::Label& Label4 = get<forms::Label>("Label4");
    forms::Label& Label3 = get<forms::Label>("Label3");
    forms::Label& Label2 = get<forms::Label>("Label2");
    forms::Label& Label1 = get<forms::Label>("Label1");
    forms::Image& Image1 = get<forms::Image>("Image1");

    // Draws every dot of the triangle in the current mode over what Picture1
    // shows; callers that want a fresh picture clear it first.
    void DrawTriangle();

private:
    void cmdStartG_Click();
    void Command1_Click();
    void Picture1_MouseMove(int button, int shift, float x, float y);
    void cmdInfo_Click();
    void cmdEnde_Click();
};

// Information window: five explanatory texts and the chromaticity chart.
class FrmFdreiInf : public forms::Form {
public:
    FrmFdreiInf();
    static forms::FormDesign design();
    void Load() override;

    forms::Label& Label1 = get<forms::Label>("Label1");
    forms::Label& Label3 = get<forms::Label>("Label3");
    forms::Label& Label2 = get<forms::Label>("Label2");
    forms::Label& Label5 = get<forms::Label>("Label5");
    forms::Label& Label4 = get<forms::Label>("Label4");
    forms::Image& Image1 = get<forms::Image>("Image1");
    forms::Label& Label6 = get<forms::Label>("Label6");
    forms::Label& Label7 = get<forms::Label>("Label7");
};

}  // namespace kelmora
