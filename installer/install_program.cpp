/*
 * Installs the package found in the current directory: asks for a drive, makes the two
 * directories, copies the files and removes each source whose copy succeeded. run_installer keeps
 * this order, and the flags returned by copy_files tie the copying to the removal and to the final
 * report. A directory or file that fails is reported and the run goes on; files not copied make
 * the exit status 1.
 */
#include "installer/install_program.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "installer/drive_choice.h"
#include "installer/package_files.h"
#include "installer/verified_copy.h"
#include "platform/dos/drives.h"
#include "platform/dos/paths.h"

namespace installer {

namespace {

// The target's places, as the console shows them (d:\fenk) and as paths.
struct target_places {
    std::string shown_fenk, shown_docs;
    std::string fenk, docs;
};

target_places places_on(const drive_choice& d) {
    target_places t;
    // The shown path keeps the letter as typed, D:\fenk or d:\fenk, while the real path comes from
    // the drive number, which is the same for both.
    t.shown_fenk = std::string(1, d.letter) + ":\\fenk";
    t.shown_docs = t.shown_fenk + "\\docs";
    t.fenk = plat::join_path(plat::drive_root(d.number), "fenk");
    t.docs = plat::join_path(t.fenk, "docs");
    return t;
}

bool package_there() {
    int fd = open("fenk.doc", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    close(fd);
    return true;
}

// Makes a directory; an existing one is fine. The failure line, or "".
std::string make_directory(const std::string& path, const std::string& shown) {
    // EEXIST alone is not enough, since a plain file of that name gives it too. An existing
    // directory counts as success, so installing over an earlier copy works.
    if (mkdir(path.c_str(), 0755) == 0 || (errno == EEXIST && plat::is_directory(path))) return "";
    return "Unable to create directory - " + shown + " - " + std::strerror(errno);
}

void build_directories(const installer_console& con, const target_places& t) {
    con.print("\n");
    con.print(" Building Directories...\n");
    struct step {
        const std::string& path;
        const std::string& shown;
        const char* built;
    } steps[] = {{t.fenk, t.shown_fenk, "         built.\n"}, {t.docs, t.shown_docs, "    built.\n"}};
    // fenk has to come before fenk\docs, because mkdir makes one level at a time. After a failure
    // the loop still tries the next directory.
    for (const step& s : steps) {
        std::string failed = make_directory(s.path, s.shown);
        con.print(failed.empty() ? " " + s.shown + s.built : failed + "\n");
    }
}

// Copies every file in the table's order; for each, whether it was copied.
std::vector<bool> copy_files(const installer_console& con, const target_places& t, const std::string& source_dir) {
    std::vector<bool> copied;
    for (const package_file& f : package_files) {
        bool docs = f.to == destination::fenk_docs;
        const std::string& shown_dir = docs ? t.shown_docs : t.shown_fenk;
        std::string shown_target = shown_dir + "\\" + f.name;
        con.print(" Copying " + shown_target + "...\n");
        copy_result r = copy_verified(plat::join_path(source_dir, f.name),
                                      plat::join_path(docs ? t.docs : t.fenk, f.name), f.name, shown_target);
        if (!r.message.empty()) con.print(r.message + "\n");
        // One flag is added per table entry whatever the outcome, so copied[i] belongs to
        // package_files[i]; remove_copied and the final list rely on that.
        copied.push_back(r.outcome == copy_outcome::copied);
    }
    return copied;
}

// Removes from the source directory each file whose copy is in place and
// verified; a failure to remove is said and the file stays.
void remove_copied(const installer_console& con, const std::string& source_dir, const std::vector<bool>& copied) {
    for (std::size_t i = 0; i < package_files.size(); ++i) {
        if (!copied[i]) continue;
        std::string source = plat::join_path(source_dir, package_files[i].name);
        // A source that cannot be removed is reported but does not change the exit status, which
        // depends on the copy flags alone.
        if (unlink(source.c_str()) != 0)
            con.print(std::string("Unable to delete - ") + package_files[i].name + " - " + std::strerror(errno) + "\n");
    }
}

}  // namespace

int run_installer(const installer_console& con) {
    // Without fenk.doc in the current directory the package counts as already installed: the
    // program ends with status 0 before it asks for anything.
    if (!package_there()) {
        con.print(" FENK is Allready Installed!\n");
        return 0;
    }
    // The drive and directory are noted before ask_for_drive, which makes the chosen drive the
    // current one.
    const int start_drive = plat::current_drive();
    const std::string source_dir = plat::current_directory();
    con.clear_screen();
    con.print("\n\n");
    con.print("                   FENK214  HARD-DRIVE INSTALL UTILITY       \n");
    con.print("                 FENK214 can only be run from a Hard Drive.\n");
    con.print("         Please type the letter of the drive you wish to install to: ");

    drive_choice drive = ask_for_drive(con);
    // The input ended before a usable letter came, and no directory has been made yet.
    if (drive.number == 0) {
        con.print("\n No drive letter was typed: nothing was installed.\n");
        return 1;
    }
    target_places t = places_on(drive);
    build_directories(con, t);

    // Goes back to where the package lies. A start_drive of 0 gives no drive to return to, and the
    // directory is changed only if selecting the drive has not already restored it.
    if (start_drive) plat::set_current_drive(start_drive);
    if (plat::current_directory() != source_dir) plat::change_directory(source_dir);
    con.print("\n Copying Files...\n\n");
    std::vector<bool> copied = copy_files(con, t, source_dir);
    remove_copied(con, source_dir, copied);

    // Stays empty when every file was copied. Each name brings its own leading space, so the list
    // can follow "Not copied:" directly.
    std::string missing;
    for (std::size_t i = 0; i < package_files.size(); ++i)
        if (!copied[i]) missing += std::string(" ") + package_files[i].name;
    int status = 0;
    if (missing.empty()) {
        con.print("\n Installation complete!\n");
        con.print(" Type FENK from the DOS prompt to run FENK214 \n\n");
    } else {
        con.print("\n Installation NOT complete. Not copied:" + missing + "\n\n");
        status = 1;
    }
    // The drive is selected before the directory on it. This is done after an incomplete copy too,
    // so the program ends in the target's fenk directory if both calls succeed.
    plat::set_current_drive(drive.number);
    plat::change_directory(t.fenk);
    return status;
}

}  // namespace installer
