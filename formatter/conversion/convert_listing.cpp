#include "formatter/conversion/convert_listing.h"

#include <unistd.h>

#include "formatter/conversion/continuation_table.h"
#include "formatter/conversion/conversion_files.h"
#include "formatter/conversion/conversion_passes.h"
#include "formatter/conversion/conversion_progress.h"
#include "formatter/conversion/text_file_writer.h"
#include "formatter/conversion/text_helpers.h"
#include "platform/terminal/signals.h"

namespace fenk {

namespace {

conversion_failure failure_of(pass_status status) {
    switch (status) {
        case pass_status::ok: break;
        case pass_status::listing_read_error: return conversion_failure::listing_read;
        case pass_status::amain_write_error: return conversion_failure::amain_write;
        case pass_status::adesc_write_error: return conversion_failure::adesc_write;
        case pass_status::amain_read_error: return conversion_failure::amain_read;
        case pass_status::adesc_read_error: return conversion_failure::adesc_read;
        case pass_status::output_write_error: return conversion_failure::new_write;
    }
    return conversion_failure::none;
}

conversion_failure failure_of(output_result result) {
    switch (result) {
        case output_result::ok: break;
        case output_result::cannot_create: return conversion_failure::new_write;
        case output_result::output_is_listing: return conversion_failure::output_is_listing;
        case output_result::output_is_work_file: return conversion_failure::output_is_work_file;
    }
    return conversion_failure::none;
}

conversion_failure failure_of(output_clash clash) {
    switch (clash) {
        case output_clash::none: break;
        case output_clash::listing_is_work_file: return conversion_failure::listing_is_work_file;
        case output_clash::output_is_listing: return conversion_failure::output_is_listing;
        case output_clash::output_is_work_file: return conversion_failure::output_is_work_file;
    }
    return conversion_failure::none;
}

conversion_failure failure_of(work_files_made made) {
    switch (made) {
        case work_files_made::ok: break;
        case work_files_made::amain_failed: return conversion_failure::amain_write;
        case work_files_made::adesc_failed: return conversion_failure::adesc_write;
        case work_files_made::nowhere: return conversion_failure::cannot_write_files;
    }
    return conversion_failure::none;
}

// While a conversion runs, a signal that ends the program removes its work
// files as well as its unfinished output.
struct work_files_watched {
    explicit work_files_watched(const work_directory& work) { remove_work_files_on_signal(&work); }
    ~work_files_watched() { remove_work_files_on_signal(nullptr); }
    work_files_watched(const work_files_watched&) = delete;
    work_files_watched& operator=(const work_files_watched&) = delete;
};

// One conversion's files and what the passes found.
struct conversion_run {
    conversion_run(const run_settings& s, conversion_progress& p) : settings(s), progress(p) {}
    const run_settings& settings;
    conversion_progress& progress;
    work_directory work;
    plat::unique_fd listing;
    file_id listing_id, amain_id, adesc_id;
    std::string output_path;
    std::uint64_t entries = 0;
};

// Pass 1: the listing into the work files.
conversion_failure split_into_work_files(conversion_run& run, continuation_table& table) {
    plat::unique_fd amain, adesc;
    if (conversion_failure f = failure_of(create_work_files(run.work, amain, adesc)); f != conversion_failure::none)
        return f;
    table.spill_into(run.work.dir);
    run.amain_id = id_of(amain.get());
    run.adesc_id = id_of(adesc.get());
    text_file_writer amain_out(amain.get());
    text_file_writer adesc_out(adesc.get());
    split_context split{amain_out, amain.get(), adesc_out, table, run.progress, run.settings.header_bias};
    pass_status status = split_listing(run.listing.get(), split);
    run.entries = split.entries;
    if (status == pass_status::ok && amain.close() != 0) status = pass_status::amain_write_error;
    if (status == pass_status::ok && adesc.close() != 0) status = pass_status::adesc_write_error;
    run.listing.reset();
    return failure_of(status);
}

// Pass 2: the work files into the output file, which takes its name only
// when complete.
conversion_failure merge_into_output(conversion_run& run, continuation_table& table) {
    pending_output output;
    output_result created = create_output_file(run.output_path, run.listing_id, run.amain_id, run.adesc_id, output);
    if (created != output_result::ok) return failure_of(created);
    plat::unique_fd amain = reopen_work_file(run.work.amain(), run.amain_id);
    plat::unique_fd adesc = amain ? reopen_work_file(run.work.adesc(), run.adesc_id) : plat::unique_fd();
    // An older output file stays as it was.
    if (!amain) return conversion_failure::amain_read;
    if (!adesc || !table.start_reading()) return conversion_failure::adesc_read;
    pass_status status;
    {
        text_file_writer out(output.fd.get());
        merge_context merge{out, table, run.progress, run.settings, run.settings.header_bias};
        status = merge_work_files(amain.get(), adesc.get(), merge);
    }
    run.progress.end_of_pass();
    if (status != pass_status::ok) return failure_of(status);
    output_result finished = finish_output_file(output, run.listing_id, run.amain_id, run.adesc_id);
    if (finished != output_result::ok) return failure_of(finished);
    amain.reset();
    adesc.reset();
    ::unlink(run.work.amain().c_str());
    ::unlink(run.work.adesc().c_str());
    return conversion_failure::none;
}

}  // namespace

conversion_result convert_listing(const std::string& listing_name, const run_settings& settings,
                                  conversion_progress& progress) {
    plat::ignore_write_signals();
    conversion_result result;
    result.listing = with_dot(listing_name);
    auto failed = [&](conversion_failure f) {
        result.failure = f;
        result.count = -1;
        return result;
    };
    conversion_run run(settings, progress);
    run.listing = open_listing(result.listing);
    if (!run.listing) return failed(conversion_failure::listing_not_found);
    if (!lock_work_files(run.work)) return failed(conversion_failure::work_files_in_use);
    run.listing_id = id_of(run.listing.get());
    run.output_path = output_file_path(settings.Write_Path, result.listing, settings.Write_Mask);
    if (conversion_failure f = failure_of(check_conversion_files(run.output_path, run.listing_id));
        f != conversion_failure::none)
        return failed(f);
    result.leftovers = leftover_outputs(run.output_path);

    work_files_watched watched(run.work);
    continuation_table table(settings.header_bias);
    if (conversion_failure f = split_into_work_files(run, table); f != conversion_failure::none) return failed(f);
    progress.end_of_pass();
    if (conversion_failure f = merge_into_output(run, table); f != conversion_failure::none) return failed(f);
    result.count = static_cast<std::int64_t>(run.entries) + settings.header_bias;
    return result;
}

}  // namespace fenk
