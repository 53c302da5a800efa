// A file size limit for the test's own process, with SIGXFSZ at its default
// (the program is killed by it), as a shell hands both over: the code under
// test must itself make writes past the limit fail with EFBIG. Both are put
// back when the guard goes.
#pragma once
#include <signal.h>
#include <sys/resource.h>

namespace testing_support {

class file_size_limit {
public:
    explicit file_size_limit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        saved_signal_ = signal(SIGXFSZ, SIG_DFL);
        rlimit lower = saved_;
        lower.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lower);
    }
    ~file_size_limit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, saved_signal_);
    }
    file_size_limit(const file_size_limit&) = delete;
    file_size_limit& operator=(const file_size_limit&) = delete;

private:
    rlimit saved_{};
    void (*saved_signal_)(int) = SIG_DFL;
};

}  // namespace testing_support
