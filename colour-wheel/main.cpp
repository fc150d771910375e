// Pastrevo: the colour wheel and cylinder program.
#include "wheel_window.h"

int main(int argc, char** argv) {
    return forms::run<pastrevo::FrmFarbkreis>(argc, argv);
}
