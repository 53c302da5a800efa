/*
 * Carries one listing through both passes and returns either a count or a failure already shown.
 * The listing is opened and the work files locked before anything is created. Pass 1 fills the two
 * work files, which are then closed and opened again by name for pass 2, and the pending output is
 * finished only if that pass succeeds. The table, the progress and the lock span both passes,
 * while each writer lives only in the block of its own pass.
 */
#include "formatter/conversion/convert_listing.h"

#include <unistd.h>

#include "formatter/conversion/continuation_table.h"
#include "formatter/conversion/conversion_failures.h"
#include "formatter/conversion/conversion_files.h"
#include "formatter/conversion/conversion_passes.h"
#include "formatter/conversion/conversion_progress.h"
#include "formatter/conversion/session_defaults.h"
#include "formatter/conversion/text_file_writer.h"
#include "formatter/conversion/text_helpers.h"
#include "formatter/fenk_globals.h"
#include "platform/terminal/signals.h"

namespace fenk {

namespace {

// The defaults of conversion_result make this a failure: count -1 and failed true.
constexpr conversion_result failed{};

// Only an output write error opens a failure window; the listing and work file errors go out as
// console text. ok shows nothing.
void report(pass_status status) {
    switch (status) {
        case pass_status::ok: break;
        case pass_status::listing_read_error: show_console_text(failure_text::listing_read); break;
        case pass_status::amain_write_error: show_console_text(failure_text::amain_write); break;
        case pass_status::adesc_write_error: show_console_text(failure_text::adesc_write); break;
        case pass_status::amain_read_error: show_console_text(failure_text::amain_read); break;
        case pass_status::adesc_read_error: show_console_text(failure_text::adesc_read); break;
        case pass_status::output_write_error: show_failure_window(failure_text::new_write); break;
    }
}

// While a conversion runs, a signal that ends the program removes its work
// files as well as its unfinished output.
struct work_files_watched {
    // Tied to a scope, so each return after the object exists, early ones included, ends the
    // watch.
    work_files_watched() { remove_work_files_on_signal(true); }
    ~work_files_watched() { remove_work_files_on_signal(false); }
    // A copy's destructor would end the watch while the first object still relies on it.
    work_files_watched(const work_files_watched&) = delete;
    work_files_watched& operator=(const work_files_watched&) = delete;
};

// True means the reason has been shown and the caller only has to return.
bool refused(output_result result) {
    switch (result) {
        case output_result::ok: return false;
        case output_result::cannot_create: show_failure_window(failure_text::new_write); break;
        case output_result::output_is_listing: show_failure_window(failure_text::output_is_listing); break;
        case output_result::output_is_work_file: show_failure_window(failure_text::output_is_work_file); break;
    }
    return true;
}

// The same contract for the check made before the work files exist; here the listing itself may
// turn out to be a work file.
bool refused(output_clash clash) {
    switch (clash) {
        case output_clash::none: return false;
        case output_clash::listing_is_work_file: show_failure_window(failure_text::listing_is_work_file); break;
        case output_clash::output_is_listing: show_failure_window(failure_text::output_is_listing); break;
        case output_clash::output_is_work_file: show_failure_window(failure_text::output_is_work_file); break;
    }
    return true;
}

}  // namespace

conversion_result convert_listing(const std::string& listing_name) {
    plat::ignore_write_signals();
    const run_settings& settings = session_defaults;
    std::string name = with_dot(listing_name);

    plat::unique_fd listing = open_listing(name);
    if (!listing) {
        show_listing_not_found(name);  // when drawing, FENK ends here
        return failed;
    }
    // Stays in scope until the function returns, so it outlasts both passes and the unlinking of
    // the work files.
    plat::unique_fd held;
    if (!lock_work_files(held)) {
        show_failure_window(failure_text::work_files_in_use);
        return failed;
    }
    // Taken from the open descriptor, not the name, so it stands for the file actually being read.
    // The checks before, at and after the output's creation all compare against it.
    file_id listing_id = id_of(listing.get());
    std::string output_path = output_file_path(settings.Write_Path, name, settings.Write_Mask);
    if (refused(check_conversion_files(output_path, listing_id))) return failed;

    // Starts only once the lock is held, so that a signal before this point does not remove work
    // files that another run is using.
    work_files_watched watched;
    conversion_progress progress(state.drawing);
    // The table and both passes start from the same header_bias. Pass 2 finds the owner of a
    // continuation line by comparing entry numbers, so a different start in one of them would
    // attach texts to the wrong lines.
    continuation_table table(settings.header_bias);
    std::uint64_t entries = 0;
    file_id amain_id, adesc_id;
    {
        plat::unique_fd amain = create_work_file(amain_name);
        if (!amain) {
            show_console_text(failure_text::amain_write);
            return failed;
        }
        plat::unique_fd adesc = create_work_file(adesc_name);
        if (!adesc) {
            show_console_text(failure_text::adesc_write);
            return failed;
        }
        amain_id = id_of(amain.get());
        adesc_id = id_of(adesc.get());
        text_file_writer amain_out(amain.get());
        text_file_writer adesc_out(adesc.get());
        split_context split{amain_out, amain.get(), adesc_out, table, progress, settings.header_bias};
        pass_status status = split_listing(listing.get(), split);
        entries = split.entries;
        // Closing can report a write that failed late, so its result counts as part of the pass.
        // An earlier failure is kept, not overwritten.
        if (status == pass_status::ok && amain.close() != 0) status = pass_status::amain_write_error;
        if (status == pass_status::ok && adesc.close() != 0) status = pass_status::adesc_write_error;
        listing.reset();
        if (status != pass_status::ok) {
            report(status);
            return failed;
        }
    }
    progress.end_of_pass();

    pending_output output;
    // The ids of the work files are known only now, so this check can compare the output with the
    // real files, which the earlier one could not.
    if (refused(create_output_file(output_path, listing_id, amain_id, adesc_id, output))) return failed;
    // The ids noted in pass 1 go along, so that a different file under the same name can be told
    // apart.
    plat::unique_fd amain = reopen_work_file(amain_name, amain_id);
    plat::unique_fd adesc = amain ? reopen_work_file(adesc_name, adesc_id) : plat::unique_fd();
    // With amain missing, adesc was not even tried, so amain is blamed first. A table that cannot
    // be read is reported as an adesc read error.
    if (!amain || !adesc || !table.start_reading()) {
        // An older output file stays as it was.
        show_console_text(!amain ? failure_text::amain_read : failure_text::adesc_read);
        return failed;
    }
    pass_status status;
    {
        text_file_writer out(output.fd.get());
        merge_context merge{out, table, progress, settings, settings.header_bias};
        status = merge_work_files(amain.get(), adesc.get(), merge);
    }
    progress.end_of_pass();
    // cannot_create goes through report below like a failed pass, while the other refusals are
    // shown by refused, so each failure gives one message.
    if (status == pass_status::ok) {
        output_result finished = finish_output_file(output, listing_id, amain_id, adesc_id);
        if (finished == output_result::cannot_create)
            status = pass_status::output_write_error;
        else if (refused(finished))
            return failed;
    }
    if (status != pass_status::ok) {
        report(status);
        return failed;
    }
    amain.reset();
    adesc.reset();
    ::unlink(amain_name);
    ::unlink(adesc_name);
    // The cast makes the sum signed. With a header_bias of -3, 10 entry lines give 7 and 2 give
    // -1, so callers must test failed and not the count.
    return {static_cast<std::int64_t>(entries) + settings.header_bias, false};
}

}  // namespace fenk
