#include <bit>
#include <cstring>
#include <limits>

#include "formatter/conversion/byte_masks.h"
#include "formatter/conversion/column_deletion.h"
#include "formatter/conversion/continuation_table.h"
#include "formatter/conversion/conversion_passes.h"
#include "formatter/conversion/conversion_progress.h"
#include "formatter/conversion/mapped_file.h"
#include "formatter/conversion/stream_passes.h"
#include "formatter/conversion/text_file_writer.h"
#include "formatter/conversion/text_line_reader.h"

namespace fenk {

namespace {

// A line not ended within this many bytes goes through the line reader.
constexpr std::uint64_t long_line = text_line_reader::buffer_size;
// The mappings are told how far the reading has come every this many bytes.
constexpr std::uint64_t release_check = std::uint64_t{64} << 10;
// The progress is told about every this many entry lines (and the last).
constexpr std::int64_t progress_step = 4096;
constexpr std::uint64_t none = ~std::uint64_t{0};

// The line feeds of a mapped file, one after the other, found through the
// masks of its 64-byte blocks. The masks of a strip go to `masks`, kept
// apart so that the walker itself can live in registers.
class lf_walker {
public:
    lf_walker(const mapped_file& file, std::uint64_t* masks) : m_(file.data()), size_(file.size()), masks_(masks) {
        seek(0);
    }

    // The next line feed is looked for from `pos` on.
    void seek(std::uint64_t pos) {
        base_ = pos & ~std::uint64_t{63};
        load();
        bits_ = count_ > 0 ? masks_[0] & byte_masks::bits_from(static_cast<std::size_t>(pos - base_)) : 0;
    }
    // The next line feed, or `none` when the file has none before `limit`
    // (asked again with a later limit, the walk goes on).
    std::uint64_t next(std::uint64_t limit) {
        while (!bits_) {
            if (index_ + 1 < count_) {
                base_ += 64;
                bits_ = masks_[++index_];
                continue;
            }
            std::uint64_t next_base = base_ + 64;
            if (next_base >= limit || next_base >= size_) return none;
            base_ = next_base;
            load();
            bits_ = masks_[0];
        }
        std::uint64_t at = base_ + static_cast<std::uint64_t>(std::countr_zero(bits_));
        bits_ &= bits_ - 1;
        return at < size_ ? at : none;
    }

    // The next line feed if the strip walked now has one (else `none`),
    // without taking it; take() takes it.
    std::uint64_t next_in_strip() const {
        return bits_ ? base_ + static_cast<std::uint64_t>(std::countr_zero(bits_)) : none;
    }
    void take() { bits_ &= bits_ - 1; }

    // The walk's place, for a loop that goes on with it by itself (within
    // the strip): the block's start, its bits not yet taken, and the masks
    // of the strip's blocks after it.
    struct place {
        std::uint64_t base;
        std::uint64_t bits;
        const std::uint64_t* next;
        const std::uint64_t* end;
    };
    place hold() const { return {base_, bits_, masks_ + index_ + 1, masks_ + count_}; }
    void resume(const place& p) {
        base_ = p.base;
        bits_ = p.bits;
        index_ = static_cast<std::size_t>(p.next - masks_) - 1;
    }

private:
    // Makes the masks of the strip from base_ on.
    void load() {
        index_ = 0;
        count_ = base_ < size_ ? static_cast<std::size_t>((size_ - base_ + 63) / 64) : 0;
        if (count_ > byte_masks::strip) count_ = byte_masks::strip;
        if (count_ > 0) byte_masks::lf_masks(m_ + base_, count_, masks_);
    }

    const char* m_;
    std::uint64_t size_;
    std::uint64_t base_ = 0;  // start of the block whose bits are in bits_
    std::uint64_t bits_ = 0;
    std::size_t index_ = 0;  // of that block in the strip
    std::size_t count_ = 0;  // blocks in the strip
    std::uint64_t* masks_;
};

// Pass 2 over the mapped work files. The output goes straight into the
// writer's buffer, through a cursor kept here.
class mapped_merge {
public:
    mapped_merge(mapped_file& amain, int amain_fd, mapped_file& adesc, int adesc_fd, merge_context& c)
        : amain_(amain),
          adesc_(adesc),
          amain_fd_(amain_fd),
          adesc_fd_(adesc_fd),
          c_(c),
          out_(c.output),
          columns_(c.settings),
          entries_(amain, entry_masks_),
          texts_(adesc, text_masks_) {}

    pass_status run();

private:
    template <bool wide>
    [[gnu::always_inline]] inline pass_status walk();
#if FENK_HAS_WIDE_CODE
    FENK_WIDE_CODE pass_status walk_wide();
#endif

    mapped_file& amain_;
    mapped_file& adesc_;
    int amain_fd_;
    int adesc_fd_;
    merge_context& c_;
    text_file_writer& out_;
    column_range columns_;
    std::uint64_t entry_masks_[byte_masks::strip];
    std::uint64_t text_masks_[byte_masks::strip];
    lf_walker entries_;
    lf_walker texts_;
};

pass_status mapped_merge::run() {
#if FENK_HAS_WIDE_CODE
    if (byte_masks::wide_processor()) return walk_wide();
#endif
    return walk<false>();
}

#if FENK_HAS_WIDE_CODE
FENK_WIDE_CODE pass_status mapped_merge::walk_wide() { return walk<true>(); }
#endif

template <bool wide>
pass_status mapped_merge::walk() {
    const column_range columns = columns_;  // kept in registers, not read back after each store
    const char* const a = amain_.data();
    const char* const d = adesc_.data();
    const std::uint64_t a_size = amain_.size();
    const std::uint64_t a_readable = amain_.readable();
    const std::uint64_t d_size = adesc_.size();
    const std::uint64_t d_readable = adesc_.readable();
    std::uint64_t ap = 0;  // next line of amain
    std::uint64_t dp = 0;  // next line of adesc
    std::int64_t counter = c_.counter;
    std::int64_t next_note = std::numeric_limits<std::int64_t>::min();
    bool noted = false;

    // The output cursor, and the writer's buffer behind it.
    char* o = out_.cursor();
    char* limit = out_.limit();
    auto reload = [&] {
        o = out_.cursor();
        limit = out_.limit();
    };
    // Room for n bytes at o; false when the buffer cannot hold them.
    auto room = [&](std::size_t n) {
        if (static_cast<std::size_t>(limit - o) >= n) return true;
        out_.advance_to(o);
        out_.make_room();
        reload();
        return static_cast<std::size_t>(limit - o) >= n;
    };
    auto put = [&](const char* p, std::size_t n, bool overread) {
        if (room(n)) {
            if (overread)
                text_file_writer::copy_over(o, p, n);
            else
                std::memcpy(o, p, n);
            o += n;
        } else {
            out_.advance_to(o);
            out_.put(p, n);
            reload();
        }
    };
    // Puts an entry line of n bytes without its deleted columns. `overread`:
    // the line may be read past its end.
    auto put_entry = [&](const char* line, std::size_t n, kept_columns kept, bool overread) {
        if (overread && room(n)) {
            text_file_writer::copy_over(o, line, kept.head);
            o += kept.head;
            text_file_writer::copy_over(o, line + kept.tail, n - kept.tail);
            o += n - kept.tail;
        } else {
            put(line, kept.head, false);
            put(line + kept.tail, n - kept.tail, false);
        }
    };
    // Puts (when `keep`) the next line of adesc; false when there is none.
    auto next_text = [&](bool keep) {
        if (dp >= d_size) return false;
        std::uint64_t lf = texts_.next(dp + long_line);
        if (lf == none && d_size - dp > long_line) {
            out_.advance_to(o);
            bool read = put_work_file_line(adesc_fd_, dp, out_, keep, nullptr);
            reload();
            texts_.seek(dp);
            return read;
        }
        std::uint64_t end = lf == none ? d_size : (lf > dp && d[lf - 1] == '\r' ? lf - 1 : lf);
        if (keep) put(d + dp, static_cast<std::size_t>(end - dp), end + text_file_writer::overread <= d_readable);
        dp = lf == none ? d_size : lf + 1;
        return true;
    };
    // The continuation lines of the entry line numbered `owner`, `owned` of them.
    std::int64_t owner = 0;
    std::uint64_t owned = 0;
    // After the last slot no entry line owns any more.
    auto next_run = [&] {
        if (!c_.table.take_run(owner, owned)) owner = std::numeric_limits<std::int64_t>::min();
    };
    next_run();

    // Continuation lines that stood before the first entry line belong to
    // no entry line: they are dropped.
    while (owner == counter) {
        for (; owned > 0; --owned)
            if (!next_text(false)) return pass_status::adesc_read_error;
        next_run();
    }

    pass_status status = pass_status::ok;
    std::uint64_t next_release = 0;
    // Lines ending before this can be read 64 bytes past their end.
    const std::uint64_t overread_end =
        a_readable >= text_file_writer::overread ? a_readable - text_file_writer::overread : 0;
    const std::uint64_t text_overread_end =
        d_readable >= text_file_writer::overread ? d_readable - text_file_writer::overread : 0;
    const std::uint64_t text_fast_end = d_size < text_overread_end ? d_size : text_overread_end;
    while (ap < a_size) {
        if (counter >= 1 && counter + 1 < next_note) {
            // The usual line, in a loop of its own that keeps its state in
            // registers: an entry line numbered 2 or more, with no progress
            // to show, that ends in the strip walked now, that can be read
            // past its end, and for which the buffer has room. Any other line
            // goes the long way below.
            const std::int64_t stop = next_note;
            std::uint64_t fast_end = a_size < overread_end ? a_size : overread_end;
            if (next_release < fast_end) fast_end = next_release;
            lf_walker::place p = entries_.hold();
            for (;;) {
                while (!p.bits) {
                    if (p.next == p.end) break;
                    p.base += 64;
                    p.bits = *p.next++;
                }
                if (!p.bits) break;
                std::uint64_t lf = p.base + static_cast<std::uint64_t>(std::countr_zero(p.bits));
                if (lf >= fast_end || counter + 1 >= stop) break;
                const char* line = a + ap;
                auto n = static_cast<std::size_t>(lf - ap);
                if (n > 0 && line[n - 1] == '\r') --n;
                if (static_cast<std::size_t>(limit - o) < n + 2) break;
                p.bits &= p.bits - 1;
                ++counter;
                std::memcpy(o, "\r\n", 2);
                o += 2;
                put_entry(line, n, kept_parts(columns, line, n, n + 1, true), true);
                ap = lf + 1;
                while (owner == counter) {
                    for (; owned > 0; --owned) {
                        // The usual text: it ends in the strip walked now and
                        // can be read past its end.
                        std::uint64_t tlf = texts_.next_in_strip();
                        if (tlf < text_fast_end && tlf > dp && d[tlf - 1] == '\r' &&
                            static_cast<std::size_t>(limit - o) >= tlf - 1 - dp) {
                            texts_.take();
                            text_file_writer::copy_over(o, d + dp, static_cast<std::size_t>(tlf - 1 - dp));
                            o += tlf - 1 - dp;
                            dp = tlf + 1;
                        } else if (!next_text(true)) {
                            status = pass_status::adesc_read_error;
                            break;
                        }
                    }
                    if (status != pass_status::ok) break;
                    next_run();
                }
                if (status != pass_status::ok) break;
            }
            entries_.resume(p);
            if (status != pass_status::ok) break;
            if (ap >= a_size) break;
        }
        ++counter;
        if (counter <= 1 || counter >= next_note) {
            c_.progress.merging(counter);
            noted = true;
            next_note = counter + progress_step;
        }
        bool keep = counter > 0;
        if (counter > 1 && room(2)) {
            std::memcpy(o, "\r\n", 2);
            o += 2;
        }
        std::uint64_t lf = entries_.next(ap + long_line);
        if (lf == none && a_size - ap > long_line) {
            out_.advance_to(o);
            bool read = put_work_file_line(amain_fd_, ap, out_, keep, &c_.settings);
            reload();
            if (!read) {
                status = pass_status::amain_read_error;
                break;
            }
            entries_.seek(ap);
        } else {
            // The line and its length as read (the line end counts one).
            std::uint64_t end = lf == none ? a_size : (lf > ap && a[lf - 1] == '\r' ? lf - 1 : lf);
            auto n = static_cast<std::size_t>(end - ap);
            if (keep) {
                const char* line = a + ap;
                bool overread = end + text_file_writer::overread <= a_readable;
                put_entry(line, n, kept_parts(columns, line, n, n + (lf == none ? 0 : 1), overread), overread);
            }
            ap = lf == none ? a_size : lf + 1;
        }
        if (owner == counter) {
            do {
                for (; owned > 0; --owned)
                    if (!next_text(keep)) {
                        status = pass_status::adesc_read_error;
                        break;
                    }
                if (status != pass_status::ok) break;
                next_run();
            } while (owner == counter);
            if (status != pass_status::ok) break;
        }
        if (ap >= next_release) {
            // Now and then: the pages behind go, and a failed write ends the pass.
            amain_.release_before(ap);
            adesc_.release_before(dp);
            next_release = ap + release_check;
            if (out_.failed()) {
                status = pass_status::output_write_error;
                break;
            }
        }
    }
    out_.advance_to(o);
    c_.counter = counter;
    // The window ends on the last entry line, after a failure too.
    if (noted) c_.progress.merging(counter);
    return status;
}

}  // namespace

pass_status merge_work_files(int amain_fd, int adesc_fd, merge_context& c) {
    pass_status status;
    {
        // Fewer lines of adesc than of amain are read: its pages gather slowly.
        mapped_file amain(std::uint64_t{4} << 20);
        mapped_file adesc(std::uint64_t{1} << 20);
        if (amain.map(amain_fd) && adesc.map(adesc_fd)) {
            mapped_merge merge(amain, amain_fd, adesc, adesc_fd, c);
            status = merge.run();
            if (status == pass_status::ok && amain.cut_short()) status = pass_status::amain_read_error;
            if (status == pass_status::ok && adesc.cut_short()) status = pass_status::adesc_read_error;
        } else {
            text_line_reader amain_in(amain_fd, text_line_reader::source::work_file);
            text_line_reader adesc_in(adesc_fd, text_line_reader::source::work_file);
            status = merge_lines(amain_in, adesc_in, c);
        }
    }
    if (status != pass_status::ok) return status;
    if (c.table.failed()) return pass_status::adesc_read_error;
    if (!c.output.flush()) return pass_status::output_write_error;
    return pass_status::ok;
}

}  // namespace fenk
