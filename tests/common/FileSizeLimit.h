#pragma once

#include <sys/resource.h>

// While it lives, no file of this process may grow beyond `bytes`: stands
// in for a full disk or a file that cannot be written, and holds for root
// too (who ignores permissions). The old limit comes back afterwards.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_old {};
};
