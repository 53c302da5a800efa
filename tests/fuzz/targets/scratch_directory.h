// A scratch directory for the fuzz targets, made once per process and made
// current while a target runs.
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

}  // namespace fuzz
