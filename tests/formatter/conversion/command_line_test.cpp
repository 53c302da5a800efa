#include "formatter/conversion/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formatter/conversion/session_defaults.h"
#include "formatter/fenk_globals.h"

using namespace fenk;

namespace {

struct parsed {
    std::string listing;
    run_settings settings;
};

parsed parse(std::vector<std::string> args) {
    parsed p;
    p.settings.Write_Path = "/home/u";
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    parse_command_line(static_cast<int>(args.size()), argv.data(), p.listing, p.settings);
    return p;
}

TEST(command_line, ListingNameGetsADotWhenItsFileNameHasNone) {
    EXPECT_EQ(parse({"fenk", "LIST"}).listing, "LIST.");
    EXPECT_EQ(parse({"fenk", "LIST.TXT"}).listing, "LIST.TXT");
    EXPECT_EQ(parse({"fenk", "cd.1/LIST"}).listing, "cd.1/LIST.");
    EXPECT_EQ(parse({"fenk", "../LIST"}).listing, "../LIST.");
}

TEST(command_line, SwitchesSetTheirSettings) {
    parsed p = parse({"fenk", "LIST.TXT", "/s5", "-c7", "/e.txt", "/h4", "/n", "/p/tmp/out"});
    EXPECT_EQ(p.settings.Delete_Start, 5);
    EXPECT_EQ(p.settings.Delete_Count, 7);
    EXPECT_EQ(p.settings.Write_Mask, ".txt");
    EXPECT_EQ(p.settings.header_bias, -4);
    EXPECT_EQ(p.settings.No_Delete, 1);
    EXPECT_EQ(p.settings.Write_Path, "/tmp/out");
    EXPECT_EQ(p.settings.Header_Check, 0);
    EXPECT_EQ(p.settings.Read_Mask, "*.*");
}

TEST(command_line, EdgeCases) {
    // Upper-case letters act as lower-case ones (values other than the
    // defaults, so that an ignored switch shows).
    parsed upper = parse({"fenk", "LIST.TXT", "/S7", "/C4", "/ETXT", "/H5", "/N", "/P/out"});
    EXPECT_EQ(upper.settings.Delete_Start, 7);
    EXPECT_EQ(upper.settings.Delete_Count, 4);
    EXPECT_EQ(upper.settings.Write_Mask, ".TXT");
    EXPECT_EQ(upper.settings.header_bias, -5);
    EXPECT_EQ(upper.settings.No_Delete, 1);
    EXPECT_EQ(upper.settings.Write_Path, "/out");
    // The later switch wins.
    EXPECT_EQ(parse({"fenk", "LIST.TXT", "/h5", "/h2"}).settings.header_bias, -2);
    // h0 and n: every line kept, no columns deleted.
    parsed all = parse({"fenk", "LIST.TXT", "/h0", "/n"});
    EXPECT_EQ(all.settings.header_bias, 0);
    EXPECT_EQ(all.settings.No_Delete, 1);
    // e without a dot gets one; with no value it is just the dot.
    EXPECT_EQ(parse({"fenk", "L.T", "/eTXT"}).settings.Write_Mask, ".TXT");
    EXPECT_EQ(parse({"fenk", "L.T", "/e"}).settings.Write_Mask, ".");
    // p changes nothing else and takes the value as given.
    parsed path = parse({"fenk", "L.T", "/p/out/"});
    EXPECT_EQ(path.settings.Write_Path, "/out/");
    EXPECT_EQ(path.settings.Write_Mask, ".FNK ");
    EXPECT_EQ(path.settings.header_bias, -3);
    // Unknown letters, bare marks and plain words are ignored.
    parsed ignored = parse({"fenk", "L.T", "/x9", "/", "-", "word", "s4"});
    EXPECT_EQ(ignored.settings.Delete_Start, 13);
    EXPECT_EQ(ignored.settings.Write_Mask, ".FNK ");
    // n ignores its value.
    EXPECT_EQ(parse({"fenk", "L.T", "/nOFF"}).settings.No_Delete, 1);
    // s with no number is 0; h with -2 makes the bias +2.
    EXPECT_EQ(parse({"fenk", "L.T", "/s"}).settings.Delete_Start, 0);
    EXPECT_EQ(parse({"fenk", "L.T", "/h-2"}).settings.header_bias, 2);
}

TEST(command_line, ProgramAndListingAreNeverSwitches) {
    // An absolute listing path begins with the switch mark.
    parsed abs = parse({"/usr/bin/fenk", "/home/u/list.txt"});
    EXPECT_EQ(abs.listing, "/home/u/list.txt");
    EXPECT_EQ(abs.settings.header_bias, -3);
    EXPECT_EQ(abs.settings.Write_Path, "/home/u");
    // A switch given first is taken as the listing name and not applied.
    parsed first = parse({"fenk", "/s13", "LIST.TXT", "/c5"});
    EXPECT_EQ(first.listing, "/s13.");
    EXPECT_EQ(first.settings.Delete_Start, 13);
    EXPECT_EQ(first.settings.Delete_Count, 5);
    parsed nfirst = parse({"fenk", "-n"});
    EXPECT_EQ(nfirst.settings.No_Delete, 0);
}

TEST(command_line, NumbersAreReadAsA16BitIntHoldsThem) {
    struct numbers {
        const char* text;
        std::int16_t value;
    } cases[] = {
        {"13", 13},        {"  \t42", 42},
        {"+7", 7},         {"-5", -5},
        {"12abc", 12},     {"abc", 0},
        {"", 0},           {"- 3", 0},
        {"32767", 32767},  {"32768", -32768},
        {"65536", 0},      {"65537", 1},
        {"-32769", 32767}, {"99999999999999999999", static_cast<std::int16_t>(0xFFFF)},
        {"1 2", 1},
    };
    for (const auto& c : cases) EXPECT_EQ(read_switch_number(c.text), c.value) << '"' << c.text << '"';
    // 99999999999999999999 mod 65536 = 65535, held as -1.
    // The header count is as wide as the entry counter: it never wraps.
    EXPECT_EQ(parse({"fenk", "L.T", "/h-32768"}).settings.header_bias, 32768);
    EXPECT_EQ(parse({"fenk", "L.T", "/h40000"}).settings.header_bias, -40000);
    EXPECT_EQ(parse({"fenk", "L.T", "/h99999999999999999999"}).settings.header_bias, -1'000'000'000'000'000'000);
    EXPECT_EQ(parse({"fenk", "L.T", "/s70000"}).settings.Delete_Start, 4464);
}

}  // namespace
