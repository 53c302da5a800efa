#include <bit>
#include <cstring>
#include <limits>

#include "formatter/conversion/byte_masks.h"
#include "formatter/conversion/column_deletion.h"
#include "formatter/conversion/continuation_table.h"
#include "formatter/conversion/conversion_passes.h"
#include "formatter/conversion/conversion_progress.h"
#include "formatter/conversion/mapped_file.h"
#include "formatter/conversion/merge_rules.h"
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

// Pass 2 over the mapped work files.
class mapped_merge {
public:
    mapped_merge(mapped_file& amain, int amain_fd, mapped_file& adesc, int adesc_fd, merge_context& c)
        : amain_(amain),
          adesc_(adesc),
          amain_fd_(amain_fd),
          adesc_fd_(adesc_fd),
          c_(c),
          entries_(amain, entry_masks_),
          texts_(adesc, text_masks_) {}

    pass_status run();

private:
    template <bool wide>
    friend class merge_walk;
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
    std::uint64_t entry_masks_[byte_masks::strip];
    std::uint64_t text_masks_[byte_masks::strip];
    lf_walker entries_;
    lf_walker texts_;
};

// One walk of pass 2 through the mapped work files, by the line rules of
// merge_rules.h. Its state lives in the walk itself, every part of it
// inlined, so that it stays in registers: the places in both files, the
// entry counter and the output cursor, which writes straight into the
// writer's buffer.
template <bool wide>
class merge_walk {
public:
    explicit merge_walk(mapped_merge& m)
        : m_(m),
          out_(m.c_.output),
          columns_(m.c_.settings),
          a_(m.amain_.data()),
          d_(m.adesc_.data()),
          a_size_(m.amain_.size()),
          a_readable_(m.amain_.readable()),
          d_size_(m.adesc_.size()),
          d_readable_(m.adesc_.readable()),
          counter_(m.c_.counter),
          o_(out_.cursor()),
          limit_(out_.limit()) {
        // Lines ending before these can be read `overread` bytes past their end.
        constexpr std::uint64_t over = text_file_writer::overread;
        overread_end_ = a_readable_ >= over ? a_readable_ - over : 0;
        std::uint64_t text_overread_end = d_readable_ >= over ? d_readable_ - over : 0;
        text_fast_end_ = d_size_ < text_overread_end ? d_size_ : text_overread_end;
    }

    [[gnu::always_inline]] inline pass_status run();

private:
    [[gnu::always_inline]] inline void reload() {
        o_ = out_.cursor();
        limit_ = out_.limit();
    }
    // Room for n bytes at the cursor; false when the buffer cannot hold them.
    [[gnu::always_inline]] inline bool room(std::size_t n) {
        if (static_cast<std::size_t>(limit_ - o_) >= n) return true;
        out_.advance_to(o_);
        out_.make_room();
        reload();
        return static_cast<std::size_t>(limit_ - o_) >= n;
    }
    [[gnu::always_inline]] inline void put(const char* p, std::size_t n, bool overread) {
        if (!room(n)) {
            out_.advance_to(o_);
            out_.put(p, n);
            reload();
            return;
        }
        if (overread)
            text_file_writer::copy_over(o_, p, n);
        else
            std::memcpy(o_, p, n);
        o_ += n;
    }
    [[gnu::always_inline]] inline void line_end() {
        if (!room(2)) return;
        std::memcpy(o_, "\r\n", 2);
        o_ += 2;
    }
    // An entry line of n bytes without its deleted columns. `overread`: the
    // line may be read past its end.
    [[gnu::always_inline]] inline void put_entry(const char* line, std::size_t n, kept_columns kept, bool overread) {
        if (overread && room(n)) {
            text_file_writer::copy_over(o_, line, kept.head);
            o_ += kept.head;
            text_file_writer::copy_over(o_, line + kept.tail, n - kept.tail);
            o_ += n - kept.tail;
            return;
        }
        put(line, kept.head, false);
        put(line + kept.tail, n - kept.tail, false);
    }
    [[gnu::always_inline]] inline bool text(bool keep);
    [[gnu::always_inline]] inline bool long_text(bool keep);
    [[gnu::always_inline]] inline bool entry(bool keep);
    [[gnu::always_inline]] inline pass_status fast_lines();
    [[gnu::always_inline]] inline void progress(std::int64_t counter) {
        if (counter > 1 && counter < next_note_) return;
        m_.c_.progress.merging(counter);
        noted_ = true;
        next_note_ = counter + progress_step;
    }
    [[gnu::always_inline]] inline pass_status entry_line() {
        return merge_entry_line(
            counter_, m_.c_.table, run_, [&](std::int64_t n) { progress(n); }, [&] { line_end(); },
            [&](bool keep) { return entry(keep); }, [&](bool keep) { return text(keep); });
    }

    mapped_merge& m_;
    text_file_writer& out_;
    const column_range columns_;
    const char* const a_;
    const char* const d_;
    const std::uint64_t a_size_, a_readable_, d_size_, d_readable_;
    std::uint64_t overread_end_ = 0;   // entry lines ending before this can be read past their end
    std::uint64_t text_fast_end_ = 0;  // texts likewise
    std::uint64_t ap_ = 0;             // next line of amain
    std::uint64_t dp_ = 0;             // next line of adesc
    std::uint64_t next_release_ = 0;   // the pages behind go when ap_ reaches this
    std::int64_t counter_;
    std::int64_t next_note_ = std::numeric_limits<std::int64_t>::min();
    bool noted_ = false;
    text_run run_;
    char* o_;  // the output cursor in the writer's buffer
    char* limit_;
};

// The next line of adesc, put when `keep`; false when there is none. The
// usual text ends in CR LF in the strip walked now and can be read past its
// end.
template <bool wide>
bool merge_walk<wide>::text(bool keep) {
    std::uint64_t lf = m_.texts_.next_in_strip();
    if (keep && lf < text_fast_end_ && lf > dp_ && d_[lf - 1] == '\r' &&
        static_cast<std::size_t>(limit_ - o_) >= lf - 1 - dp_) {
        m_.texts_.take();
        text_file_writer::copy_over(o_, d_ + dp_, static_cast<std::size_t>(lf - 1 - dp_));
        o_ += lf - 1 - dp_;
        dp_ = lf + 1;
        return true;
    }
    return long_text(keep);
}

template <bool wide>
bool merge_walk<wide>::long_text(bool keep) {
    if (dp_ >= d_size_) return false;
    std::uint64_t lf = m_.texts_.next(dp_ + long_line);
    if (lf == none && d_size_ - dp_ > long_line) {
        // (Through a copy: no address of the walk's state may escape it.)
        std::uint64_t at = dp_;
        out_.advance_to(o_);
        bool read = put_work_file_line(m_.adesc_fd_, at, out_, keep, nullptr);
        reload();
        dp_ = at;
        m_.texts_.seek(dp_);
        return read;
    }
    std::uint64_t end = lf == none ? d_size_ : (lf > dp_ && d_[lf - 1] == '\r' ? lf - 1 : lf);
    if (keep) put(d_ + dp_, static_cast<std::size_t>(end - dp_), end + text_file_writer::overread <= d_readable_);
    dp_ = lf == none ? d_size_ : lf + 1;
    return true;
}

// The next line of amain, put when `keep` without its column range.
template <bool wide>
bool merge_walk<wide>::entry(bool keep) {
    std::uint64_t lf = m_.entries_.next(ap_ + long_line);
    if (lf == none && a_size_ - ap_ > long_line) {
        std::uint64_t at = ap_;
        out_.advance_to(o_);
        bool read = put_work_file_line(m_.amain_fd_, at, out_, keep, &m_.c_.settings);
        reload();
        ap_ = at;
        if (read) m_.entries_.seek(ap_);
        return read;
    }
    // The line and its length as read (the line end counts one).
    std::uint64_t end = lf == none ? a_size_ : (lf > ap_ && a_[lf - 1] == '\r' ? lf - 1 : lf);
    auto n = static_cast<std::size_t>(end - ap_);
    if (keep) {
        const char* line = a_ + ap_;
        bool overread = end + text_file_writer::overread <= a_readable_;
        put_entry(line, n, kept_parts(columns_, line, n, n + (lf == none ? 0 : 1), overread), overread);
    }
    ap_ = lf == none ? a_size_ : lf + 1;
    return true;
}

// The usual entry lines, in a loop of their own that keeps the walk's place
// in registers: lines numbered 2 or more, with no progress to show, that
// end in the strip walked now, can be read past their end and fit the
// buffer. It stops at the first other line, which goes the long way.
template <bool wide>
pass_status merge_walk<wide>::fast_lines() {
    const std::int64_t stop = next_note_;
    std::uint64_t fast_end = a_size_ < overread_end_ ? a_size_ : overread_end_;
    if (next_release_ < fast_end) fast_end = next_release_;
    lf_walker::place p = m_.entries_.hold();
    pass_status status = pass_status::ok;
    for (;;) {
        while (!p.bits && p.next != p.end) {
            p.base += 64;
            p.bits = *p.next++;
        }
        if (!p.bits) break;
        std::uint64_t lf = p.base + static_cast<std::uint64_t>(std::countr_zero(p.bits));
        if (lf >= fast_end || counter_ + 1 >= stop) break;
        const char* line = a_ + ap_;
        auto n = static_cast<std::size_t>(lf - ap_);
        if (n > 0 && line[n - 1] == '\r') --n;
        if (static_cast<std::size_t>(limit_ - o_) < n + 2) break;
        auto fast_entry = [&](bool) {
            p.bits &= p.bits - 1;
            put_entry(line, n, kept_parts(columns_, line, n, n + 1, true), true);
            ap_ = lf + 1;
            return true;
        };
        status = merge_entry_line(
            counter_, m_.c_.table, run_, [&](std::int64_t c) { progress(c); }, [&] { line_end(); }, fast_entry,
            [&](bool keep) { return text(keep); });
        if (status != pass_status::ok) break;
    }
    m_.entries_.resume(p);
    return status;
}

template <bool wide>
pass_status merge_walk<wide>::run() {
    pass_status status = drop_leading_texts(m_.c_.table, run_, counter_, [&](bool keep) { return text(keep); });
    while (status == pass_status::ok && ap_ < a_size_) {
        if (counter_ >= 1 && counter_ + 1 < next_note_) {
            status = fast_lines();
            if (status != pass_status::ok || ap_ >= a_size_) break;
        }
        status = entry_line();
        if (status == pass_status::ok && ap_ >= next_release_) {
            // Now and then: the pages behind go, and a failed write ends the pass.
            m_.amain_.release_before(ap_);
            m_.adesc_.release_before(dp_);
            next_release_ = ap_ + release_check;
            if (out_.failed()) status = pass_status::output_write_error;
        }
    }
    out_.advance_to(o_);
    m_.c_.counter = counter_;
    // The window ends on the last entry line, after a failure too.
    if (noted_) m_.c_.progress.merging(counter_);
    return status;
}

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
    merge_walk<wide> w(*this);
    return w.run();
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
