/*
 * Runs the filter window Form1 until the program ends.
 */
#include "trova_window.h"

int main(int argc, char** argv) {
    return forms::run<trova::Form1>(argc, argv);
}
