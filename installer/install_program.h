// The installer's one pass: the installed check, the drive letter, the
// directories \fenk and \fenk\docs on that drive, the copies, the removal of
// the copied files from the source directory, and the new directory made
// current.
#pragma once
#include "installer/installer_console.h"

namespace installer {

// Exit statuses: 0 installed (or already installed), 1 a file was not copied
// or the input ended before a drive letter was given.
int run_installer(const installer_console& con);

}  // namespace installer
