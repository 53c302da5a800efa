// Reading a text file line by line in large blocks. A line ends at LF, CR LF
// or a lone CR; a 0x1A byte ends the file's data; every other byte, NUL
// included, is part of the line. A line longer than the buffer comes in
// pieces, the first of which always holds at least buffer_size - 1 bytes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

namespace fenk {

struct line_piece {
    const char* data = nullptr;  // valid until the next call
    std::size_t size = 0;        // without the line end
    bool last = false;           // this piece ends the line
    bool ended = false;          // the line had a line end (set on its last piece)
    bool has_bar = false;        // the piece holds a "|"
    bool crlf = false;           // the line end was CR LF, and data[size] is that CR
};

class text_line_reader {
public:
    static constexpr std::size_t buffer_size = std::size_t{256} << 10;

    // What the file is: any text, or a work file this program wrote, whose
    // lines all end in CR LF (but perhaps the last) and hold no other CR.
    enum class source { any_text, work_file };

    explicit text_line_reader(int fd, source kind = source::any_text);  // the fd is not owned
    // Reads the file from `offset` on (the start of a line).
    text_line_reader(int fd, source kind, std::uint64_t offset);
    text_line_reader(const text_line_reader&) = delete;
    text_line_reader& operator=(const text_line_reader&) = delete;

    // The next piece: a whole line, or the next part of a long one. False
    // when the data is exhausted or a read failed.
    bool next(line_piece& out);
    bool failed() const { return failed_; }
    // The file offset of the first byte not yet handed out.
    std::uint64_t offset() const { return base_ + pos_; }

private:
    bool fill();
    void check_for_lone_cr();
    std::size_t find_bar_from(std::size_t from) const;
    void hand_out(line_piece& out, std::size_t size, bool last, bool ended, std::size_t consumed) {
        out.data = buffer_.get() + pos_;
        out.size = size;
        out.last = last;
        out.ended = ended;
        out.crlf = consumed == size + 2;
        out.has_bar = next_bar_ < pos_ + size;
        inside_line_ = !last;
        pos_ += consumed;
        if (next_bar_ < pos_) next_bar_ = find_bar_from(pos_);
    }

    int fd_;
    bool work_file_;
    std::uint64_t base_ = 0;  // file offset of buffer_[0]
    std::unique_ptr<char[]> buffer_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    // The first "|" at or after pos_, or end_ when the buffered data holds
    // none (work files: always end_, they are not searched for it).
    std::size_t next_bar_ = 0;
    // The buffered data may hold a CR that is not followed by LF (only then
    // must each line be searched for a CR as well as an LF).
    bool lone_cr_ = false;
    bool at_end_ = false;  // no more data will be read (end of file, 0x1A or error)
    bool failed_ = false;
    bool inside_line_ = false;  // the piece handed out last was not a line's last
};

}  // namespace fenk
