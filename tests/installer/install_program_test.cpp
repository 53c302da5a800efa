#include "installer/install_program.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "installer/package_files.h"
#include "platform/dos/drives.h"
#include "platform/dos/paths.h"
#include "support/temp_dir.h"

using testing_support::file_exists;
using testing_support::read_file;
using testing_support::write_file;

namespace {

// Drives C: and D: (and S:, the source drive) in a scratch directory; the
// package in S:\dist, which is current.
class installer_test : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = std::filesystem::current_path().string();
        // s must come before s/dist, because mkdir makes one level at a time.
        for (const char* d : {"c", "d", "s", "s/dist"}) mkdir(dir_.file(d).c_str(), 0755);
        // Each file holds its own name as contents, so a copy that lands under the wrong name is
        // noticed.
        for (const auto& f : installer::package_files) write_file(source(f.name), std::string("bytes of ") + f.name);
        chmod(source("fenk").c_str(), 0755);
        start_in(dir_.file("s/dist"));
    }
    // The scratch tree is left here, before dir_ is destroyed, and the drives are reset once the
    // setting is gone, so the next test does not inherit this map.
    void TearDown() override {
        std::filesystem::current_path(previous_);
        unsetenv(plat::drive_map_setting);
        plat::reset_drives();
    }
    // reset_drives comes last, so that the drives are worked out from the new map and the new
    // current directory. Tests that begin elsewhere call this again.
    void start_in(const std::string& dir) {
        std::string map = "C=" + dir_.file("c") + ";D=" + dir_.file("d") + ";S=" + dir_.file("s");
        setenv(plat::drive_map_setting, map.c_str(), 1);
        std::filesystem::current_path(dir);
        plat::reset_drives();
    }
    std::string source(const std::string& name) const { return dir_.file("s/dist/" + name); }

    // Runs the installer on the keys; the transcript holds the echoed keys,
    // with "\f" where the screen was cleared.
    int run(const std::string& keys) {
        std::size_t next = 0;
        installer::installer_console con;
        // Reading a key also echoes it, so it stands in the transcript where it was typed. The -1
        // means the input has ended; the cast keeps a byte such as 0xFF from being returned as -1
        // too.
        con.read_key_with_echo = [&]() -> int {
            if (next >= keys.size()) return -1;
            char ch = keys[next++];
            transcript += ch;
            return static_cast<unsigned char>(ch);
        };
        con.print = [&](std::string_view text) { transcript += text; };
        con.clear_screen = [&] { transcript += "\f"; };
        return installer::run_installer(con);
    }

    testing_support::temp_dir dir_;
    std::string previous_;
    std::string transcript;
};

const std::string banner =
    "\f\n\n"
    "                   FENK214  HARD-DRIVE INSTALL UTILITY       \n"
    "                 FENK214 can only be run from a Hard Drive.\n"
    "         Please type the letter of the drive you wish to install to: ";

std::string copying_lines(const std::string& d) {
    std::string s;
    for (const auto& f : installer::package_files)
        s += " Copying " + d + ":\\fenk\\" + (f.to == installer::destination::fenk_docs ? "docs\\" : "") + f.name +
             "...\n";
    return s;
}

TEST_F(installer_test, InstallsEveryFileRemovesTheSourcesAndEndsInTheNewDirectory) {
    EXPECT_EQ(run("d"), 0);
    EXPECT_EQ(transcript, banner + "d\n" + "\n Building Directories...\n" + " d:\\fenk         built.\n" +
                              " d:\\fenk\\docs    built.\n" + "\n Copying Files...\n\n" + copying_lines("d") +
                              "\n Installation complete!\n" + " Type FENK from the DOS prompt to run FENK214 \n\n");
    for (const auto& f : installer::package_files) {
        std::string to = dir_.file(f.to == installer::destination::fenk_docs ? "d/fenk/docs/" : "d/fenk/") + f.name;
        EXPECT_EQ(read_file(to), std::string("bytes of ") + f.name) << f.name;
        EXPECT_FALSE(file_exists(source(f.name))) << f.name;
    }
    EXPECT_EQ(access(dir_.file("d/fenk/fenk").c_str(), X_OK), 0);  // the mode comes along
    EXPECT_EQ(plat::current_directory(), dir_.file("d/fenk"));
    EXPECT_EQ(plat::current_drive(), 4);
    // Run again where the package was: nothing is left to install.
    transcript.clear();
    start_in(dir_.file("s/dist"));
    EXPECT_EQ(run("d"), 0);
    EXPECT_EQ(transcript, " FENK is Allready Installed!\n");
}

TEST_F(installer_test, LettersBelowCAndMissingDrivesAreAskedForAgain) {
    // a, b, a digit, A: below C:; z: no such drive; then D, kept upper case.
    EXPECT_EQ(run("ab1AzaD"), 0);
    const std::string low = "\n    You must install to drive C: or greater: ";
    const std::string missing = "\n    That drive is not available, type another: ";
    EXPECT_EQ(transcript.substr(0, transcript.find(" Building")),
              banner + "a\n" + low + "b" + low + "1" + low + "A" + low + "z" + missing + "a" + low + "D\n");
    EXPECT_NE(transcript.find(" D:\\fenk\\docs    built.\n"), std::string::npos);
    EXPECT_NE(transcript.find(" Copying D:\\fenk\\docs\\readme...\n"), std::string::npos);
    EXPECT_TRUE(file_exists(dir_.file("d/fenk/docs/readme")));
}

TEST_F(installer_test, ExistingDirectoriesAreNoObstacle) {
    mkdir(dir_.file("c/fenk").c_str(), 0755);
    mkdir(dir_.file("c/fenk/docs").c_str(), 0755);
    write_file(dir_.file("c/fenk/jex"), "an older jex");
    EXPECT_EQ(run("c"), 0);
    EXPECT_NE(transcript.find(" c:\\fenk         built.\n c:\\fenk\\docs    built.\n"), std::string::npos);
    EXPECT_EQ(read_file(dir_.file("c/fenk/jex")), "bytes of jex");
    EXPECT_NE(transcript.find("Installation complete!"), std::string::npos);
}

TEST_F(installer_test, FilesThatWereNotCopiedStayAndAreNamedAndTheStatusIsOne) {
    unlink(source("sample.cd").c_str());
    write_file(dir_.file("d/fenk"), "");  // a file where the directory should be
    EXPECT_EQ(run("d"), 1);
    EXPECT_NE(transcript.find("Unable to create directory - d:\\fenk - File exists\n"), std::string::npos)
        << transcript;
    EXPECT_EQ(transcript.find("built."), std::string::npos);
    EXPECT_NE(transcript.find(" Copying d:\\fenk\\sample.cd...\nFile not found - sample.cd\n"), std::string::npos);
    EXPECT_NE(transcript.find(" Copying d:\\fenk\\fenk...\nCannot copy fenk to d:\\fenk\\fenk - Not a directory\n"),
              std::string::npos);
    EXPECT_EQ(transcript.find("Installation complete!"), std::string::npos);
    EXPECT_NE(transcript.find("\n Installation NOT complete. Not copied: fenk jex fenk.doc help.txt printdoc.bat "
                              "install readme files.lst fenk214.zip sample.cd\n\n"),
              std::string::npos);
    for (const auto& f : installer::package_files)
        if (std::string(f.name) != "sample.cd") {
            EXPECT_TRUE(file_exists(source(f.name))) << f.name;
        }
}

TEST_F(installer_test, ASourceThatIsItsOwnDestinationIsNeitherCopiedNorRemoved) {
    // Started in D:\fenk itself: the files for \fenk are their own copies.
    mkdir(dir_.file("d/fenk").c_str(), 0755);
    for (const auto& f : installer::package_files)
        write_file(dir_.file("d/fenk/") + f.name, std::string("bytes of ") + f.name);
    start_in(dir_.file("d/fenk"));
    EXPECT_EQ(run("d"), 1);
    EXPECT_NE(transcript.find(" Copying d:\\fenk\\jex...\nFile cannot be copied onto itself - jex\n"),
              std::string::npos);
    EXPECT_EQ(read_file(dir_.file("d/fenk/jex")), "bytes of jex");
    EXPECT_EQ(read_file(dir_.file("d/fenk/sample.cd")), "bytes of sample.cd");
    // The docs went to d:\fenk\docs and left d:\fenk.
    EXPECT_EQ(read_file(dir_.file("d/fenk/docs/readme")), "bytes of readme");
    EXPECT_FALSE(file_exists(dir_.file("d/fenk/readme")));
    EXPECT_NE(transcript.find("Not copied: fenk jex help.txt install fenk214.zip sample.cd\n"), std::string::npos);
}

TEST_F(installer_test, InputThatEndsBeforeADriveLetterInstallsNothing) {
    EXPECT_EQ(run("ab"), 1);
    EXPECT_NE(
        transcript.find("b\n    You must install to drive C: or greater: \n No drive letter was typed: nothing was "
                        "installed.\n"),
        std::string::npos);
    EXPECT_FALSE(file_exists(dir_.file("c/fenk")));
    EXPECT_TRUE(file_exists(source("fenk")));
}

}  // namespace
