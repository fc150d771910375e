// The only window of the blob mixing program: the black picture with the two
// interleaved blob grids, the size box, the row of buttons and the two
// information labels laid over the picture.
#pragma once

#include <optional>

#include "blob_model.h"
#include "forms.h"

namespace weldo {

// The state variables are inherited, so every handler, and every drawing that
// runs nested inside another one's DoEvents, shares them.
class FrmWeldo : public forms::Form, private BlobVars {
public:
    FrmWeldo();
    static forms::FormDesign design();
    void Activate() override;

    forms::TextBox& Text1 = get<forms::TextBox>("Text1");
    forms::PictureBox& Picture1 = get<forms::PictureBox>("Picture1");
    forms::Label& Label1 = get<forms::Label>("Label1");
    forms::Label& Label2 = get<forms::Label>("Label2");
    forms::CommandButton& R_G_Button = get<forms::CommandButton>("R_G_Button");
    forms::CommandButton& R_B_Button = get<forms::CommandButton>("R_B_Button");
    forms::CommandButton& G_B_Button = get<forms::CommandButton>("G_B_Button");
    forms::CommandButton& RGB_Button = get<forms::CommandButton>("RGB_Button");
    forms::CommandButton& Klecks_halb = get<forms::CommandButton>("Klecks_halb");
    forms::CommandButton& Info_Button = get<forms::CommandButton>("Info_Button");
    forms::CommandButton& END_Button = get<forms::CommandButton>("END_Button");

private:
    void R_G_Button_Click() { ColourButton_Click(1); }
    void R_B_Button_Click() { ColourButton_Click(2); }
    void G_B_Button_Click() { ColourButton_Click(3); }
    void RGB_Button_Click() { ColourButton_Click(4); }
    // The one body of the four colour buttons.
    void ColourButton_Click(common::Int16 mode);
    void Klecks_halb_Click();
    void Info_Button_Click();
    void END_Button_Click();

    // Both grids over what Picture1 shows, with its current pen; yields
    // after every blob.
    void DrawBlobPattern(common::Colour first, common::Colour second, std::optional<float> fixedSize);
};

}  // namespace weldo
