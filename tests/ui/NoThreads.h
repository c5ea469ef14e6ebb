#pragma once

#include <cstddef>
#include <pthread.h>

/// While it lives no thread can start, as when the system has none to spare: each would ask for more stack than there
/// is room for.
class NoThreads {
public:
    NoThreads()
    {
        pthread_getattr_default_np(&_kept);
        pthread_attr_t greedy;
        pthread_attr_init(&greedy);
        pthread_attr_setstacksize(&greedy, size_t{1} << 50);
        pthread_setattr_default_np(&greedy);
        pthread_attr_destroy(&greedy);
    }
    ~NoThreads()
    {
        pthread_setattr_default_np(&_kept);
        pthread_attr_destroy(&_kept);
    }
    NoThreads(const NoThreads&) = delete;
    NoThreads& operator=(const NoThreads&) = delete;

private:
    pthread_attr_t _kept;
};
