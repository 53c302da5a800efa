#include <bit>
#include <limits>

#include "formatter/conversion/byte_masks.h"
#include "formatter/conversion/continuation_table.h"
#include "formatter/conversion/continuation_text.h"
#include "formatter/conversion/split_rules.h"
#include "formatter/conversion/conversion_passes.h"
#include "formatter/conversion/conversion_progress.h"
#include "formatter/conversion/mapped_file.h"
#include "formatter/conversion/stream_passes.h"
#include "formatter/conversion/text_file_writer.h"
#include "formatter/conversion/text_line_reader.h"

namespace fenk {

namespace {

using byte_masks::bits_below;
using byte_masks::bits_from;

// A line not ended within this many bytes goes through the line reader.
constexpr std::uint64_t long_line = text_line_reader::buffer_size;
// Entry lines gathered before they are put to amain at most.
constexpr std::uint64_t longest_run = std::uint64_t{1} << 20;
// The progress is told about every this many entry lines (and the last).
constexpr std::int64_t progress_step = 4096;

template <bool wide>
struct strip_view;

// Pass 1 over a mapped listing. Entry lines that end in CR LF stay where
// they are until a line of another kind comes: then the whole run of them
// goes to amain in one piece, as read. The blocks of 64 bytes are looked at
// through their masks; where a block holds no "|" and only CR LF line ends,
// counting its line feeds is all there is to do.
class mapped_split {
public:
    mapped_split(mapped_file& listing, int fd, split_context& c)
        : m_(listing.data()),
          size_(listing.size()),
          readable_(listing.readable()),
          listing_(listing),
          fd_(fd),
          c_(c),
          first_entry_(c.counter + 1),
          next_note_(c.counter + 1) {}

    pass_status run();

private:
    void flush_run() { flush_run_to(pos_); }
    void note_progress() {
        if (c_.counter >= next_note_) {
            // The first entry line is shown by itself, as each line would be:
            // what the window shows later depends on an update before it.
            if (noted_ == std::numeric_limits<std::int64_t>::min() && c_.counter > first_entry_)
                c_.progress.reading(first_entry_);
            c_.progress.reading(c_.counter);
            noted_ = c_.counter;
            next_note_ = c_.counter + progress_step;
        }
    }
    // The line [pos_, end) ended at `next` (the line end in between): it
    // has a "|" or its line end is not CR LF.
    void other_line(std::uint64_t end, std::uint64_t next, bool has_bar) {
        if (has_bar) {
            continuation_line(pos_, end, next);
            return;
        }
        flush_run();
        count_entry_lines(c_, 1);
        c_.amain.put(m_ + pos_, static_cast<std::size_t>(end - pos_));
        c_.amain.put_line_end();
        pos_ = run_ = next;
    }
    void continuation_line(std::uint64_t start, std::uint64_t end, std::uint64_t next) {
        flush_run_to(start);
        split_continuation_line(c_, m_ + start, static_cast<std::size_t>(end - start),
                                end + text_file_writer::overread <= readable_);
        pos_ = run_ = next;
    }
    // Puts [from, end) of the listing as a line of adesc.
    void put_text(std::uint64_t from, std::uint64_t end) {
        auto n = static_cast<std::size_t>(end - from);
        if (end + text_file_writer::overread <= readable_)
            c_.adesc.put_overreading(m_ + from, n);
        else
            c_.adesc.put(m_ + from, n);
        c_.adesc.put_line_end();
    }
    void flush_run_to(std::uint64_t to) {
        if (to > run_) c_.amain.put(m_ + run_, static_cast<std::size_t>(to - run_));
        run_ = to;
    }
    // A write to a work file (or to the table's spill file) failed?
    pass_status write_status() const {
        if (c_.amain.failed()) return pass_status::amain_write_error;
        if (c_.adesc.failed() || c_.table.failed()) return pass_status::adesc_write_error;
        return pass_status::ok;
    }
    // After the blocks before `base`: a line open since pos_ for longer than
    // the line reader's buffer goes through the reader, and the walk goes on
    // after it from a new `base` (and `from`, the bits of it already handled).
    // False when the walk cannot go on; `status` then says why.
    bool pass_long_line(std::uint64_t& base, std::uint64_t& from, std::uint64_t& carry, bool& line_has_bar,
                        pass_status& status) {
        flush_run();
        std::uint64_t line_start = pos_;
        status = rest_through_reader(true);
        if (status != pass_status::ok) return false;
        if (pos_ == line_start) return false;  // the file has lost its end meanwhile
        base = pos_ & ~std::uint64_t{63};
        from = pos_ - base;
        carry = 0;
        line_has_bar = false;
        return true;
    }
    template <bool wide>
    [[gnu::always_inline]] inline bool bar_lines(const strip_view<wide>& v, std::uint64_t& counted,
                                                 bool& line_has_bar);
    template <bool wide>
    [[gnu::always_inline]] inline void clean_strip(const byte_masks::listing_block* k,
                                                   const byte_masks::strip_summary& s, std::uint64_t base,
                                                   bool& line_has_bar);
    template <bool wide>
    [[gnu::always_inline]] inline bool mixed_block(const byte_masks::listing_block& k, std::uint64_t base,
                                                   std::uint64_t valid, std::uint64_t carry, bool& line_has_bar,
                                                   pass_status& status);
    template <bool wide>
    [[gnu::always_inline]] inline pass_status walk();
#if FENK_HAS_WIDE_CODE
    FENK_WIDE_CODE pass_status walk_wide();
#endif
    pass_status rest_through_reader(bool one_line);

    const char* m_;
    std::uint64_t size_;
    std::uint64_t readable_;
    mapped_file& listing_;
    int fd_;
    split_context& c_;
    std::uint64_t pos_ = 0;     // start of the current line
    std::uint64_t run_ = 0;     // start of the entry lines not yet put to amain
    std::int64_t first_entry_;  // the number of the first entry line
    std::int64_t next_note_;
    std::int64_t noted_ = std::numeric_limits<std::int64_t>::min();  // the counter the progress was told last
};

pass_status mapped_split::rest_through_reader(bool one_line) {
    text_line_reader reader(fd_, text_line_reader::source::any_text, pos_);
    pass_status status = split_lines(reader, c_, one_line);
    pos_ = run_ = reader.offset();
    noted_ = c_.counter;  // the reader shows each line itself
    next_note_ = c_.counter + progress_step;
    return status;
}

// The masks of a clean strip, looked up by place.
template <bool wide>
struct strip_view {
    static constexpr std::size_t n = byte_masks::strip;
    const byte_masks::listing_block* k;
    const byte_masks::strip_summary& s;
    std::uint64_t base;
    std::uint64_t end;  // base + the strip's bytes

    // Line feeds in the strip before `at`.
    [[gnu::always_inline]] std::uint64_t lfs_before(std::uint64_t at) const {
        if (at <= base) return 0;
        auto j = static_cast<std::size_t>((at - base) / 64);
        if (j >= n) return s.lines;
        return k[j].lines_before + static_cast<std::uint64_t>(byte_masks::count_bits<wide>(
                                       k[j].lf & bits_below(static_cast<std::size_t>((at - base) % 64))));
    }
    // The first line feed at or after `at` (inside the strip), or `end`.
    [[gnu::always_inline]] std::uint64_t next_lf(std::uint64_t at) const {
        auto j = static_cast<std::size_t>((at - base) / 64);
        std::uint64_t bits = k[j].lf & bits_from(static_cast<std::size_t>((at - base) % 64));
        while (!bits) {
            if (++j == n) return end;
            bits = k[j].lf;
        }
        return base + 64 * j + static_cast<std::uint64_t>(std::countr_zero(bits));
    }
    // The start of the line that holds `at`: after the last line feed before
    // it, or `open` (the open line's start) when there is none since then.
    [[gnu::always_inline]] std::uint64_t line_start(std::uint64_t at, std::uint64_t open) const {
        auto j = static_cast<std::size_t>((at - base) / 64);
        std::uint64_t bits = k[j].lf & bits_below(static_cast<std::size_t>((at - base) % 64));
        while (!bits) {
            if (j == 0) return open;
            bits = k[--j].lf;
        }
        std::uint64_t after = base + 64 * j + 64 - static_cast<std::uint64_t>(std::countl_zero(bits));
        return after > open ? after : open;
    }
    // The byte after the strip's last line feed (it has one).
    [[gnu::always_inline]] std::uint64_t after_last_lf() const {
        std::size_t j = n;
        std::uint64_t bits = 0;
        while (!bits) bits = k[--j].lf;
        return base + 64 * j + 64 - static_cast<std::uint64_t>(std::countl_zero(bits));
    }
};

// The lines of a clean strip that hold a "|", each a continuation line,
// with the entry lines before each counted; `counted`: the entry lines
// ending before it are counted. False when the last one goes on past the
// strip (it is then the open line, a continuation already).
template <bool wide>
bool mapped_split::bar_lines(const strip_view<wide>& v, std::uint64_t& counted, bool& line_has_bar) {
    auto count_entries = [&](std::uint64_t from, std::uint64_t to) {
        count_entry_lines(c_, v.lfs_before(to) - v.lfs_before(from));
    };
    for (std::uint64_t with_bars = v.s.with_bars; with_bars; with_bars &= with_bars - 1) {
        auto j = static_cast<std::size_t>(std::countr_zero(with_bars));
        std::uint64_t bars = v.k[j].bar;
        std::uint64_t block_start = v.base + 64 * j;
        if (pos_ > block_start)
            bars &= pos_ - block_start >= 64 ? 0 : bits_from(static_cast<std::size_t>(pos_ - block_start));
        while (bars) {
            std::uint64_t at = block_start + static_cast<std::uint64_t>(std::countr_zero(bars));
            // The usual layout: the line opens with the prefix, this "|"
            // closing it.
            bool prefixed = at >= pos_ + prefix_blanks &&
                            (at - prefix_blanks == pos_ || m_[at - prefix_size] == '\n') &&
                            all_blanks(m_ + at - prefix_blanks);
            std::uint64_t start = prefixed ? at - prefix_blanks : v.line_start(at, pos_);
            count_entries(counted, start);
            std::uint64_t lf = v.next_lf(at);
            if (lf == v.end) {
                flush_run_to(start);
                pos_ = start;
                line_has_bar = true;
                return false;
            }
            if (prefixed) {
                flush_run_to(start);
                c_.table.add(c_.counter);
                put_text(at + 1, lf - 1);
                pos_ = run_ = lf + 1;
            } else {
                continuation_line(start, lf - 1, lf + 1);
            }
            counted = pos_;
            // The other "|" of that line are passed over.
            if (lf + 1 >= block_start + 64) break;
            bars &= bits_from(static_cast<std::size_t>(lf + 1 - block_start));
        }
    }
    return true;
}

// A strip of blocks whose line ends are all CR LF, with no 0x1A: its entry
// lines are counted by the bits of its line feeds, and only its "|" are
// visited, each telling a continuation line.
template <bool wide>
void mapped_split::clean_strip(const byte_masks::listing_block* k, const byte_masks::strip_summary& s,
                               std::uint64_t base, bool& line_has_bar) {
    const strip_view<wide> v{k, s, base, base + byte_masks::strip * 64};
    std::uint64_t counted = base;  // entry lines ending before this are counted
    if (line_has_bar) {
        // The open line has a "|" already: its line end makes it a continuation.
        std::uint64_t lf = v.next_lf(base);
        if (lf == v.end) return;
        continuation_line(pos_, lf - 1, lf + 1);
        line_has_bar = false;
        counted = pos_;
    }
    if (bar_lines(v, counted, line_has_bar) && v.lfs_before(counted) < s.lines) {
        // Entry lines up to the strip's last line feed; the open line starts after it.
        count_entry_lines(c_, v.lfs_before(v.end) - v.lfs_before(counted));
        pos_ = v.after_last_lf();
    }
    note_progress();
}

pass_status mapped_split::run() {
    pass_status status;
#if FENK_HAS_WIDE_CODE
    if (byte_masks::wide_processor())
        status = walk_wide();
    else
#endif
        status = walk<false>();
    // The window ends on the last entry line counted, after a failure too.
    if (c_.entries > 0 && c_.counter != noted_) c_.progress.reading(c_.counter);
    return status;
}

#if FENK_HAS_WIDE_CODE
FENK_WIDE_CODE pass_status mapped_split::walk_wide() { return walk<true>(); }
#endif

// A block whose lines are not all entry lines ending in CR LF: each line
// end in it (an LF, or a CR without an LF after it) ends a line of its
// kind. False when a write failed (`status` says which).
template <bool wide>
bool mapped_split::mixed_block(const byte_masks::listing_block& k, std::uint64_t base, std::uint64_t valid,
                               std::uint64_t carry, bool& line_has_bar, pass_status& status) {
    std::uint64_t lf = k.lf & valid;
    std::uint64_t cr = k.cr & valid;
    std::uint64_t bar = k.bar & valid;
    // A CR closes its line unless an LF follows (a CR whose next byte is not
    // yet known stays open).
    std::uint64_t lone_cr = cr & ~(lf >> 1) & (valid >> 1);
    if (carry && !(lf & 1)) {
        other_line(base - 1, base, line_has_bar);
        line_has_bar = false;
    }
    for (std::uint64_t ends = lf | lone_cr; ends; ends &= ends - 1) {
        auto i = static_cast<std::size_t>(std::countr_zero(ends));
        std::uint64_t at = base + i;
        std::size_t seg = pos_ > base ? static_cast<std::size_t>(pos_ - base) : 0;
        bool has_bar = line_has_bar || (bar & bits_below(i) & bits_from(seg)) != 0;
        line_has_bar = false;
        bool crlf = (lf >> i & 1) && (i > 0 ? (cr >> (i - 1) & 1) : carry);
        if (crlf && !has_bar) {
            count_entry_lines(c_, 1);
            pos_ = at + 1;
        } else {
            other_line(crlf ? at - 1 : at, at + 1, has_bar);
        }
    }
    note_progress();
    std::uint64_t seg = pos_ > base ? pos_ - base : 0;
    if (seg < 64 && (bar & bits_from(static_cast<std::size_t>(seg)))) line_has_bar = true;
    status = write_status();
    return status == pass_status::ok;
}

template <bool wide>
pass_status mapped_split::walk() {
    byte_masks::listing_block masks[byte_masks::strip];
    std::uint64_t base = 0;     // the block's start, a multiple of 64
    std::uint64_t from = 0;     // bits below this belong to lines already handled
    std::uint64_t carry = 0;    // the byte before the block is a CR whose line end is still open
    bool line_has_bar = false;  // the current line's part before the block holds a "|"
    bool data_ends = false;     // a 0x1A ends the data within the block
    pass_status status = pass_status::ok;
    while (base < size_ && !data_ends) {
        std::size_t blocks = static_cast<std::size_t>((size_ - base + 63) / 64);
        if (blocks > byte_masks::strip) blocks = byte_masks::strip;
        byte_masks::strip_summary summary = byte_masks::listing_masks(m_ + base, blocks, carry, masks);
        if (blocks == byte_masks::strip && from == 0 && size_ - base >= 64 * blocks && !summary.unclean) {
            clean_strip<wide>(masks, summary, base, line_has_bar);
            carry = summary.carry;
            base += 64 * blocks;
            if (base - pos_ > long_line && !pass_long_line(base, from, carry, line_has_bar, status)) return status;
            if (pos_ - run_ >= longest_run) flush_run();
            if ((status = write_status()) != pass_status::ok) return status;
            listing_.release_before(run_);
            continue;
        }
        for (std::size_t j = 0; j < blocks; ++j) {
            const byte_masks::listing_block& k = masks[j];
            std::uint64_t valid =
                (size_ - base >= 64 ? ~std::uint64_t{0} : bits_below(static_cast<std::size_t>(size_ - base))) &
                bits_from(static_cast<std::size_t>(from));
            if (k.eof & valid) {
                valid &= bits_below(static_cast<std::size_t>(std::countr_zero(k.eof & valid)));
                data_ends = true;
            }
            std::uint64_t lf = k.lf & valid;
            if (!line_has_bar && !(k.bar & valid) && lf == (((k.cr << 1) | carry) & valid)) {
                // Only entry lines ending in CR LF end here: they join the run.
                if (lf) {
                    count_entry_lines(c_, static_cast<std::uint64_t>(byte_masks::count_bits<wide>(lf)));
                    pos_ = base + 64 - static_cast<std::uint64_t>(std::countl_zero(lf));
                    note_progress();
                }
            } else if (!mixed_block<wide>(k, base, valid, carry, line_has_bar, status)) {
                return status;
            }
            if (data_ends) break;
            carry = (k.cr & valid) >> 63;
            base += 64;
            from = 0;
            if (base - pos_ > long_line) {
                // A line longer than the reader's buffer: the reader takes it
                // in pieces, and the walk goes on after it.
                if (!pass_long_line(base, from, carry, line_has_bar, status)) return status;
                break;  // the masks are made again from there
            }
        }
        if (pos_ - run_ >= longest_run) flush_run();
        listing_.release_before(run_);
    }
    flush_run();
    if (c_.counter != noted_ && c_.entries > 0) {
        c_.progress.reading(c_.counter);
        noted_ = c_.counter;
    }
    // The last line, if it has no line end (or a CR whose next byte is not
    // known), and whatever the file has gained since it was mapped: the
    // reader takes them, and stops at a 0x1A.
    return rest_through_reader(false);
}

}  // namespace

pass_status split_listing(int listing_fd, split_context& c) {
    pass_status status;
    mapped_file listing(std::uint64_t{4} << 20);
    if (listing.map(listing_fd)) {
        mapped_split split(listing, listing_fd, c);
        status = split.run();
        if (status == pass_status::ok && listing.cut_short()) status = pass_status::listing_read_error;
    } else {
        text_line_reader reader(listing_fd);
        status = split_lines(reader, c, false);
    }
    if (status != pass_status::ok) return status;
    if (!c.amain.flush()) return pass_status::amain_write_error;
    if (!c.adesc.flush()) return pass_status::adesc_write_error;
    return pass_status::ok;
}

}  // namespace fenk
