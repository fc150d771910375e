// The windows of the colour wheel program: the main window, onto which the
// wheel and the discs are painted, and the information window.
#pragma once

#include "forms.h"
#include "wheel_model.h"

namespace pastrevo {

// Main window. The state variables are inherited, so every handler, and a
// drawing that runs nested inside another one, shares them.
class FrmFarbkreis : public forms::Form, private WheelVars {
public:
    FrmFarbkreis();
    static forms::FormDesign design();
    void Load() override;

    forms::CommandButton& Start1 = get<forms::CommandButton>("Start1");
    forms::CommandButton& Start2 = get<forms::CommandButton>("Start2");
    forms::CommandButton& start3 = get<forms::CommandButton>("start3");
    forms::CommandButton& cmdStop = get<forms::CommandButton>("cmdStop");
    forms::TextBox& Text1 = get<forms::TextBox>("Text1");
    forms::TextBox& Text2 = get<forms::TextBox>("Text2");
    forms::TextBox& Text3 = get<forms::TextBox>("Text3");
    forms::CommandButton& cmdEnde = get<forms::CommandButton>("cmdEnde");
    forms::CommandButton& cmdInfo = get<forms::CommandButton>("cmdInfo");

    // For tests and benchmarks: the state variables as the handlers left them.
    const WheelVars& vars() const { return *this; }

private:
    void Start1_Click();
    void Start2_Click();
    void start3_Click();
    void cmdStop_Click();
    void Form_MouseMove(int button, int shift, float x, float y);
    void cmdInfo_Click();
    void cmdEnde_Click();
};

// Information window: four explanatory panels; no code of its own.
class FrmInfoFarbkreis : public forms::Form {
public:
    FrmInfoFarbkreis();
    static forms::FormDesign design();

    forms::Label& Label1 = get<forms::Label>("Label1");
    forms::Label& Label3 = get<forms::Label>("Label3");
    forms::Label& Label2 = get<forms::Label>("Label2");
    forms::Label& Label4 = get<forms::Label>("Label4");
};

}  // namespace pastrevo
