/*
 * Hands tests the source and build directories fixed at compile time.
 */
#include "support/temp_dir.h"

namespace testing_support {

std::string source_dir() { return FENK_SOURCE_DIR; }
std::string binary_dir() { return FENK_BINARY_DIR; }

}  // namespace testing_support
