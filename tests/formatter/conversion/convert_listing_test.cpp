#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "conversion_fixture.h"
#include "formatter/conversion/byte_masks.h"
#include "formatter/conversion/command_line.h"
#include "formatter/conversion/text_line_reader.h"

using namespace fenk;

namespace {

using namespace conversion_testing;
using namespace std::string_literals;

// Three lines to match the default header_bias of -3. None may contain a "|", or it would be a
// continuation and not count towards the header.
const std::string header = dos_text({"CD-ROM DISC ONE", "Name         Size   Date      Description", "----"});

TEST_F(conversion_test, WorkedExample) {
    std::string listing = header + dos_text({entry("A.ZIP", "Text of A"), bar_prefix + " first more",
                                             bar_prefix + " second more", entry("B.ZIP", "Text of B")});
    result r = convert(listing);
    EXPECT_EQ(r.count, 2);
    EXPECT_EQ(r.output, "A.ZIP        Text of A first more second more\r\nB.ZIP        Text of B");
    EXPECT_EQ(r.errors, "");
    EXPECT_FALSE(work_files_left());
    EXPECT_EQ(testing_support::read_file(dir.file("LIST.TXT")), listing);
}

struct conversion_case {
    const char* what;
    std::string listing;
    std::string output;
    // Entry lines less header lines, so it can be negative: two lines against a header of three
    // give 2 - 3 = -1, an empty listing gives -3.
    std::int64_t count;
};
// GoogleTest finds this by its name and argument types and uses it to print a parameter; without
// it a failure would show the struct's raw bytes.
void PrintTo(const conversion_case& c, std::ostream* os) { *os << c.what; }

class conversion_cases_test : public conversion_test, public ::testing::WithParamInterface<conversion_case> {};

// The mask codes a test can run: every one this processor has (the passes
// run their code for any processor with plain and SSE2, their AVX2 code with
// the wider ones), the widest again in force afterwards.
struct each_mask_code {
    std::vector<byte_masks::mask_code> codes;
    each_mask_code() {
        using byte_masks::mask_code;
        for (mask_code c : {mask_code::plain, mask_code::sse2, mask_code::avx2})
            if (byte_masks::use_mask_code(c)) codes.push_back(c);
        byte_masks::use_mask_code(mask_code::widest);
    }
    ~each_mask_code() { byte_masks::use_mask_code(byte_masks::mask_code::widest); }
    each_mask_code(const each_mask_code&) = delete;
    each_mask_code& operator=(const each_mask_code&) = delete;
};

std::string name_of(byte_masks::mask_code c) {
    switch (c) {
        case byte_masks::mask_code::widest: return "widest";
        case byte_masks::mask_code::avx2: return "AVX2";
        case byte_masks::mask_code::sse2: return "SSE2";
        case byte_masks::mask_code::plain: return "plain";
    }
    return "?";
}

// Each case is converted from a mapped listing with every mask code and from
// one read through a pipe by the line reader.
TEST_P(conversion_cases_test, Converts) {
    const conversion_case& c = GetParam();
    each_mask_code kernels;
    auto check = [&](const result& r) {
        EXPECT_EQ(r.output, c.output);
        EXPECT_EQ(r.count, c.count);
        EXPECT_EQ(r.errors, "");
        EXPECT_TRUE(r.output_exists);
    };
    for (byte_masks::mask_code code : kernels.codes) {
        SCOPED_TRACE("mapped, " + name_of(code) + " masks");
        byte_masks::use_mask_code(code);
        check(convert(c.listing));
    }
    SCOPED_TRACE("read through a pipe");
    check(convert_piped(c.listing));
}

// A listing of many strips with every kind of line (entry and continuation
// lines long and short, header continuations, CR LF, LF and lone CR ends)
// converts alike with every mask code and through the line reader, whose
// line rules use no masks.
TEST_F(conversion_test, EveryMaskCodeConvertsALargeListingAsTheLineReaderDoes) {
    std::mt19937 rng(2027);
    std::string listing;
    const char* const ends[] = {"\r\n", "\r\n", "\r\n", "\n", "\r"};
    for (int i = 0; i < 6000; ++i) {
        unsigned kind = rng() % 10;
        std::string line;
        if (kind < 6) line = entry("F" + std::to_string(i), std::string(rng() % 60, 'e'));
        else if (kind < 9) line = bar_prefix + " " + std::string(rng() % 90, 'd');
        else line = std::string(rng() % 400, 'x') + (rng() % 2 ? "|" : "");
        listing += line + ends[rng() % 5];
    }
    listing += "LAST without end";
    result piped = convert_piped(listing);
    ASSERT_GT(piped.count, 3000);
    each_mask_code kernels;
    for (byte_masks::mask_code code : kernels.codes) {
        SCOPED_TRACE(name_of(code) + " masks");
        byte_masks::use_mask_code(code);
        result mapped = convert(listing);
        EXPECT_EQ(mapped.count, piped.count);
        EXPECT_TRUE(mapped.output == piped.output);
    }
}

// A range is cut when the line, its line end counted as one character, is longer than start plus
// count, by default 13 + 19 = 32. These 32 characters with a line end make 33 and are cut to the
// first 13; without a line end they make 32 and stay whole.
const std::string x32 = "0123456789ABCDEFGHIJKLMNOPQRSTUV";  // 32 characters

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    listings, conversion_cases_test,
    ::testing::Values(
        conversion_case{"only header lines", header, "", 0},
        conversion_case{"fewer lines than the header", dos_text({"one", "two"}), "", -1},
        conversion_case{"empty listing", "", "", -3},
        conversion_case{"blank line is an entry", header + dos_text({"A", "", "B"}), "A\r\n\r\nB", 3},
        conversion_case{"continuation without 31 blanks is appended whole",
                        header + dos_text({"A", "  | more"}), "A  | more", 1},
        conversion_case{"a | anywhere makes a continuation",
                        header + dos_text({"A", "B | C", "D"}), "AB | C\r\nD", 2},
        conversion_case{"prefix deleted wherever it stands",
                        header + dos_text({"A", "x" + bar_prefix + "y" + bar_prefix + "z"}),
                        "Axy" + bar_prefix + "z", 1},
        conversion_case{"32 characters and line end lose columns 13 to 31", header + dos_text({x32}),
                        "0123456789ABC", 1},
        conversion_case{"31 characters and line end lose nothing", header + dos_text({x32.substr(0, 31)}),
                        x32.substr(0, 31), 1},
        conversion_case{"last line without line end: 33 characters lose columns 13 to 31",
                        header + x32 + "W", "0123456789ABCW", 1},
        conversion_case{"last line without line end: 32 characters lose nothing", header + x32, x32, 1},
        conversion_case{"continuations of header lines are dropped",
                        dos_text({"H1", bar_prefix + "h", "H2", "H3", "A", bar_prefix + " a"}), "A a", 1},
        conversion_case{"leading continuation lines are dropped, later ones attached",
                        dos_text({bar_prefix + " lost", "x | lost too", "H1", "H2", "H3", "A",
                                  bar_prefix + " a1", "B", bar_prefix + " b1"}),
                        "A a1\r\nB b1", 2},
        conversion_case{"LF line ends", "H1\nH2\nH3\nA\n" + bar_prefix + " a\nB\n", "A a\r\nB", 2},
        conversion_case{"lone CR ends a line", "H1\rH2\rH3\rA\r" + bar_prefix + " a\rB\r", "A a\r\nB", 2},
        conversion_case{"mixed line ends", "H1\r\nH2\nH3\rA\r\r\nB", "A\r\n\r\nB", 3},
        conversion_case{"NUL and high bytes are kept",
                        header + dos_text({"A\0B\xff\x80"s, bar_prefix + " \0d\xe9"s}), "A\0B\xff\x80 \0d\xe9"s, 1},
        conversion_case{"0x1A ends the data", header + dos_text({"A", "B"}) + "\x1A" + dos_text({"C"}),
                        "A\r\nB", 2},
        conversion_case{"lines longer than 126 characters stay whole",
                        header + dos_text({"A" + std::string(300, 'a'), bar_prefix + std::string(200, 'd')}),
                        "A" + std::string(12, 'a') + std::string(269, 'a') + std::string(200, 'd'), 1}));
// clang-format on

struct settings_case {
    const char* what;
    // In order: Delete_Start, Delete_Count, No_Delete and header_bias.
    std::int16_t start, count, no_delete, bias;
    std::string output;
};
void PrintTo(const settings_case& c, std::ostream* os) { *os << c.what; }

class settings_cases_test : public conversion_test, public ::testing::WithParamInterface<settings_case> {};

TEST_P(settings_cases_test, Apply) {
    const settings_case& c = GetParam();
    session_defaults.Delete_Start = c.start;
    session_defaults.Delete_Count = c.count;
    session_defaults.No_Delete = c.no_delete;
    session_defaults.header_bias = c.bias;
    result r = convert(dos_text({"H", x32 + "W"}));
    EXPECT_EQ(r.output, c.output);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(settings, settings_cases_test,
                         ::testing::Values(settings_case{"defaults, one header line", 13, 19, 0, -1, "0123456789ABCW"},
                                           settings_case{"No Delete", 13, 19, 1, -1, x32 + "W"},
                                           settings_case{"count 0", 13, 0, 0, -1, x32 + "W"},
                                           settings_case{"negative start", -1, 19, 0, -1, x32 + "W"},
                                           settings_case{"negative count", 13, -1, 0, -1, x32 + "W"},
                                           settings_case{"no header lines", 0, 2, 0, 0, "H\r\n23456789ABCDEFGHIJKLMNOPQRSTUVW"}));
// clang-format on

// The count of a listing shorter than its header is below zero, -1 among
// such counts, and is no failure.
TEST_F(conversion_test, AListingShorterThanItsHeaderCountsBelowZeroWithoutFailing) {
    result r = convert(dos_text({"H1", "H2"}));
    EXPECT_EQ(r.count, -1);
    EXPECT_FALSE(r.failed);
    EXPECT_TRUE(r.output_exists);
    EXPECT_EQ(r.errors, "");
}

TEST_F(conversion_test, MoreThan32767HeaderLinesAreCountedWithoutWrapping) {
    std::string listing;
    for (int i = 0; i < 40000; ++i) listing += "header\r\n";
    listing += dos_text({"A entry", "B entry"});
    session_defaults.No_Delete = 1;
    const char* argv[] = {"fenk", "LIST.TXT", "/h40000"};
    parse_command_line(3, const_cast<char**>(argv), fenk::state.current_listing, session_defaults);
    result r = convert(listing);
    EXPECT_EQ(r.count, 2);
    EXPECT_EQ(r.output, "A entry\r\nB entry");
}

TEST_F(conversion_test, AnEarlierOccurrenceOfTheRangeIsTheOneDeleted) {
    session_defaults.Delete_Start = 6;
    session_defaults.Delete_Count = 3;
    session_defaults.header_bias = 0;
    // The range may reach the last character before the line end, not beyond.
    EXPECT_EQ(convert(dos_text({"xyzABCxyzDEF", "abcdefghi", "abcdefgh"})).output, "ABCxyzDEF\r\nabcdef\r\nabcdefgh");
    // The same with a range far into the line, and a long one.
    session_defaults.Delete_Start = 70;
    session_defaults.Delete_Count = 2;
    std::string far = "ab" + std::string(68, '.') + "ab+";
    far[40] = 'a', far[41] = 'b';
    EXPECT_EQ(convert(dos_text({far})).output, std::string(38, '.') + "ab" + std::string(28, '.') + "ab+");
    session_defaults.Delete_Start = 40;
    session_defaults.Delete_Count = 20;
    std::string wide = std::string(10, 'w') + "0123456789ABCDEFGHIJ" + std::string(10, '-') + "0123456789ABCDEFGHIJ!";
    EXPECT_EQ(convert(dos_text({wide})).output, std::string(10, 'w') + std::string(10, '-') + "0123456789ABCDEFGHIJ!");
}

TEST_F(conversion_test, CountAndLinesGoPast16Bits) {
    std::string listing = header;
    for (int i = 0; i < 70000; ++i) listing += "E" + std::to_string(i) + "\r\n" + bar_prefix + "d\r\n";
    result r = convert(listing);
    EXPECT_EQ(r.count, 70000);
    EXPECT_EQ(r.output.substr(r.output.size() - 7), "E69999d");
    EXPECT_EQ(r.output.find("E40000d\r\nE40001d\r\n") != std::string::npos, true);
}

TEST_F(conversion_test, LinesLongerThanTheReadBufferStayWhole) {
    const std::size_t big = text_line_reader::buffer_size * 2 + 77;
    std::string long_entry = x32 + std::string(big, 'e');
    // A "|" only at the very end makes the whole long line a continuation.
    std::string long_continuation = std::string(big, 'c') + "|";
    // The prefix straddling a piece boundary is still found.
    std::string straddling = std::string(text_line_reader::buffer_size - 10, 'p') + bar_prefix + "tail";
    std::string listing = header + dos_text({long_entry, long_continuation, "B", straddling, "C"});
    listing += long_entry;  // and a long last line without line end
    result r = convert(listing);
    EXPECT_EQ(r.count, 4);
    std::string kept = "0123456789ABC" + std::string(big, 'e');
    std::string expected = kept + std::string(big, 'c') + "|" + "\r\nB" +
                           std::string(text_line_reader::buffer_size - 10, 'p') + "tail" + "\r\nC\r\n" + kept;
    ASSERT_EQ(r.output.size(), expected.size());
    EXPECT_TRUE(r.output == expected);
}

TEST_F(conversion_test, CrLfSplitAcrossReadsIsOneLineEnd) {
    // Put a CR as the last byte the buffer holds, LF right after it.
    std::string listing = "H\r\nH\r\nH\r\n";
    std::string filler = std::string(text_line_reader::buffer_size - listing.size() - 1, 'f');
    listing += filler + "\r\n" + "B\r\n";
    result r = convert(listing);
    EXPECT_EQ(r.count, 2);
    EXPECT_EQ(r.output.size(), filler.size() - 19 + 2 + 1);
}

TEST_F(conversion_test, ALoneCrAcrossReadsAndAmidLongCrLfTextEndsItsLine) {
    std::string listing = "H\r\nH\r\nH\r\n";
    std::string filler = std::string(text_line_reader::buffer_size - listing.size() - 1, 'f');
    listing += filler + "\r" + "B\r\n";  // the CR is the last byte of the first read
    std::string expected = std::string(13, 'f') + std::string(filler.size() - 32, 'f') + "\r\nB";
    for (int i = 0; i < 20000; ++i) {
        listing += "C" + std::to_string(i) + (i == 15000 ? "\rD\r\n" : "\r\n");
        expected += "\r\nC" + std::to_string(i) + (i == 15000 ? "\r\nD" : "");
    }
    listing += "E\r";  // a CR as the very last byte
    expected += "\r\nE";
    result r = convert(listing);
    EXPECT_EQ(r.count, 20004);
    EXPECT_TRUE(r.output == expected);
}

TEST_F(conversion_test, OutputGoesToWritePathUnderTheFileNamesBase) {
    std::filesystem::create_directories(dir.file("cd.1"));
    std::filesystem::create_directories(dir.file("out"));
    testing_support::write_file(dir.file("cd.1/CDROM1.TXT"), header + dos_text({"A"}));
    session_defaults.Write_Path = dir.file("out");
    session_defaults.Write_Mask = ".lst ";
    result r = convert_existing("cd.1/CDROM1.TXT", "CDROM1.lst");
    EXPECT_EQ(r.count, 1);
    EXPECT_EQ(r.output, "A");
    EXPECT_FALSE(testing_support::file_exists(dir.file("out/cd.lst")));
}

TEST_F(conversion_test, NameWithoutDotFindsTheFile) {
    testing_support::write_file(dir.file("LIST"), header + dos_text({"A"}));
    result r = convert_existing("LIST");
    EXPECT_EQ(r.count, 1);
    EXPECT_EQ(r.output, "A");
    // Even when a file "LIST." stands beside it (an earlier run's output with /e).
    testing_support::write_file(dir.file("LIST."), "not the listing");
    r = convert_existing("LIST");
    EXPECT_EQ(r.count, 1);
    EXPECT_EQ(r.output, "A");
}

TEST_F(conversion_test, NegativeSettingsDeleteNothingEvenInLinesBeyond65535Bytes) {
    std::string long_entry = x32 + std::string(70000, 'e');
    session_defaults.Delete_Start = -1;
    result r = convert(header + dos_text({long_entry}));
    EXPECT_EQ(r.output, long_entry);
    session_defaults.Delete_Start = 13;
    session_defaults.Delete_Count = -1;
    r = convert(header + dos_text({long_entry}));
    EXPECT_EQ(r.output, long_entry);
}

TEST_F(conversion_test, OutputReplacesAnOlderFile) {
    testing_support::write_file(dir.file("LIST.FNK"), std::string(5000, 'o'));
    result r = convert(header + dos_text({"A"}));
    EXPECT_EQ(r.output, "A");
}

TEST_F(conversion_test, SettingsAreNotChanged) {
    session_defaults.Write_Mask = ".fnk ";
    run_settings before = session_defaults;
    convert(header, "LIST.TXT", "LIST.fnk");
    EXPECT_EQ(session_defaults.Write_Mask, before.Write_Mask);
    EXPECT_EQ(session_defaults.header_bias, before.header_bias);
}

}  // namespace

TEST_F(conversion_test, AListingReadFromAPipeConvertsTheSame) {
    const std::string listing =
        header + dos_text({entry("A.ZIP", "first"), bar_prefix + " more", entry("B.ZIP", "second")});
    result piped = convert_piped(listing);
    result plain = convert(listing);
    EXPECT_EQ(piped.count, 2);
    EXPECT_EQ(piped.output, plain.output);
}
