// Kelmora: the colour triangle program.
#include "triangle_window.h"

int main(int argc, char** argv) {
    return forms::run<kelmora::FrmKelmora>(argc, argv);
}
