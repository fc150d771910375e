// ZAPHEL: the colour mixer program.
#include "mixer_window.h"

int main(int argc, char** argv) {
    return forms::run<zaphel::Form1>(argc, argv);
}
