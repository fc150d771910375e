// NELBAT: the colour cube program.
#include "cube_window.h"

int main(int argc, char** argv) {
    return forms::run<nelbat::Form1>(argc, argv);
}
