/*
 * Decodes the same bytes whole, cut at a regular spacing and one byte at a time, and requires
 * equal events each way, so the result may not depend on how reads happen to split the input.
 */
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_targets.h"
#include "platform/terminal/input_decoder.h"

namespace fuzz {

namespace {

// The bytes fed in pieces that end at the cuts (the rest last, with a flush).
std::vector<plat::input_event> in_pieces(std::string_view bytes, const std::vector<std::size_t>& cuts) {
    plat::decoder_state st;
    std::string pending;
    std::vector<plat::input_event> events;
    std::size_t from = 0;
    // Bytes the decoder did not consume stay in pending and are offered again in front of the next
    // piece, while st carries its state from call to call.
    auto feed = [&](std::size_t to, bool flush) {
        pending.append(bytes.substr(from, to - from));
        from = to;
        plat::decode_result r = plat::decode_input(pending, flush, st);
        if (r.consumed > pending.size()) broken("more consumed than given");
        events.insert(events.end(), r.events.begin(), r.events.end());
        pending.erase(0, r.consumed);
    };
    for (std::size_t cut : cuts) feed(cut, false);
    feed(bytes.size(), true);
    if (!pending.empty()) broken("a flush left bytes undecoded");
    return events;
}

}  // namespace

int key_decoder_input(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte sets the spacing, 1 to 64; adding 1 keeps it from being zero, which would
    // make the loop over at endless. A first byte of 66 gives 3, so cuts at 3, 6, 9 and so on.
    const unsigned spacing = data[0] % 64 + 1;
    std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

    const std::vector<plat::input_event> whole = in_pieces(bytes, {});
    for (const plat::input_event& e : whole)
        if (e.kind == plat::input_event::type::key && e.key.code == 0) broken("a key without a code");

    std::vector<std::size_t> split, every_byte;
    for (std::size_t at = spacing; at < bytes.size(); at += spacing) split.push_back(at);
    for (std::size_t at = 1; at < bytes.size(); ++at) every_byte.push_back(at);
    if (in_pieces(bytes, split) != whole) broken("split input gave other events");
    if (in_pieces(bytes, every_byte) != whole) broken("input byte by byte gave other events");
    return 0;
}

}  // namespace fuzz
