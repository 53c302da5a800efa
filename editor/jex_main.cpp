// The jex program.
#include "editor/jex_program.h"

int main(int argc, char** argv) { return jex::jex_main(argc, argv); }
