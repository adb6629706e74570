#pragma once

#include <unistd.h>

namespace platform {

// A file descriptor, closed when it goes out of scope; -1 for none.
struct Fd {
    int fd = -1;
    ~Fd()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

}  // namespace platform
