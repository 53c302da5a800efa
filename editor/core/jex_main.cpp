// The jex program.
#include "editor/core/program_main.h"

int main(int argc, char** argv) { return jex::jex_main(argc, argv); }
