// A scratch directory made current, FENK's state reset, FENK running from a
// script (nothing drawn, failures on standard error).
#pragma once
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <thread>

#include "formatter/screens/conversion_windows.h"
#include "formatter/conversion/session_defaults.h"
#include "formatter/fenk_globals.h"
#include "support/temp_dir.h"

namespace fenk {

namespace conversion_testing {

// 31 blanks and a "|": the start of a continuation line.
inline const std::string bar_prefix = std::string(31, ' ') + "|";

// An entry line: name, size and date in columns 0-31, then the description.
inline std::string entry(const std::string& name, const std::string& description) {
    std::string line = name;
    line.resize(13, ' ');
    line += "123456 01-02-95    ";  // columns 13-31
    return line + description;
}

// Lines joined by CR LF, the last one included.
inline std::string dos_text(std::initializer_list<std::string> lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\r\n";
    return out;
}

struct result {
    std::int64_t count = 0;
    bool failed = false;
    std::string output;  // the output file's contents ("" when absent)
    std::string errors;  // what went to standard error
    bool output_exists = false;
};

class conversion_test : public ::testing::Test {
protected:
    void SetUp() override {
        reset_fenk_state();
        fenk::state.drawing = false;
        session_defaults.Write_Path = dir.path();
    }

    // Writes the listing, converts it and collects what came out.
    result convert(const std::string& listing, const std::string& name = "LIST.TXT",
                   const std::string& output_name = "LIST.FNK") {
        testing_support::write_file(dir.file(name), listing);
        return convert_existing(name, output_name);
    }

    // The same with the listing read from a named pipe (it cannot be mapped,
    // so the line reader reads it).
    result convert_piped(const std::string& listing, const std::string& name = "PIPE.TXT",
                         const std::string& output_name = "PIPE.FNK") {
        const std::string path = dir.file(name);
        std::remove(path.c_str());
        if (::mkfifo(path.c_str(), 0600) != 0) {
            ADD_FAILURE() << "no named pipe " << path;
            return {};
        }
        std::thread writer([&] { testing_support::write_file(path, listing); });
        result r = convert_existing(name, output_name);
        writer.join();
        return r;
    }

    result convert_existing(const std::string& name, const std::string& output_name = "LIST.FNK") {
        result r;
        ::testing::internal::CaptureStderr();
        conversion_result c = run_conversion(name);
        r.count = c.count;
        r.failed = c.failed();
        r.errors = ::testing::internal::GetCapturedStderr();
        std::string out = session_defaults.Write_Path + "/" + output_name;
        r.output_exists = testing_support::file_exists(out);
        if (r.output_exists) r.output = testing_support::read_file(out);
        return r;
    }

    bool work_files_left() const {
        return testing_support::file_exists(dir.file("amain.fnk")) ||
               testing_support::file_exists(dir.file("adesc.fnk"));
    }

    testing_support::temp_dir dir{true};
};

}  // namespace conversion_testing

}  // namespace fenk
