// The ediT command: a file picked after the drive round is opened in jex,
// FENK waits for jex to end and then puts its own screen back exactly.
#pragma once
#include <string>

namespace fenk {

// The select routine of the " ediT " item.
void editor_launch();
// Where jex is: beside the running FENK, then in the home directory, then on
// PATH ("" when it is nowhere).
std::string find_jex();

}  // namespace fenk
