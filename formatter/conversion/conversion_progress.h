// The conversion's progress in the active window: " Read: N" while the
// listing is split, "CATINATING" for header lines and " Write: N" while the
// list is merged. The window is redrawn only when a frame is due and at the
// end of each pass, so the screen shows what updating on every line would.
#pragma once
#include <cstdint>

namespace fenk {

class conversion_progress {
public:
    // Nothing is drawn unless `drawing`. The active window's attribute at
    // this point is the one each update clears it in.
    explicit conversion_progress(bool drawing);

    void reading(std::int64_t counter) {
        if (drawing_) note(update::read, counter);
    }
    void merging(std::int64_t counter) {
        if (drawing_) note(counter < 1 ? update::catinating : update::write, counter);
    }
    // Shows the last update of the pass if it was held back.
    void end_of_pass();

private:
    enum class update { read, catinating, write };
    void note(update kind, std::int64_t counter);
    void show();

    bool drawing_;
    int window_attr_ = 0;
    bool held_back_ = false;
    update kind_ = update::read;
    std::int64_t counter_ = 0;
    bool attr_set_ = false;     // a " Read:" or " Write:" update left the attribute at 0x0D
    bool attr_before_ = false;  // ... before the update held now
};

}  // namespace fenk
