// WELDO: the blob mixing program.
#include "weldo_window.h"

int main(int argc, char** argv) {
    return forms::run<weldo::FrmWeldo>(argc, argv);
}
