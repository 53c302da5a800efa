// Command-line mode: one conversion between a "Processing" window and a result
// window, or, from a script, the result on standard output.
#pragma once

namespace fenk {

// Runs the conversion named on the command line; does not return when drawing.
int command_line_mode(int argc, char** argv);

}  // namespace fenk
