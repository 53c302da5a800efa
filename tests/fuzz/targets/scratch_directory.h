// A scratch directory for the fuzz targets, made once per process
// ("fenk-fuzz-PID" in TMPDIR) and made current while a target runs. A broken
// rule removes it before the process aborts; one left by a crash is removed
// by the next process that makes its own.
#pragma once
#include <string>

namespace fuzz {

class in_scratch_directory {
public:
    in_scratch_directory();
    ~in_scratch_directory();
    in_scratch_directory(const in_scratch_directory&) = delete;
    in_scratch_directory& operator=(const in_scratch_directory&) = delete;
    const std::string& path() const;

private:
    std::string previous_;
};

// Removes the scratch directory and what it holds (before an abort).
void remove_scratch_directory();

}  // namespace fuzz
