// The perception program.
#include "durve_window.h"

int main(int argc, char** argv) {
    return forms::run<Form1>(argc, argv);
}
