// A preloaded library (LD_PRELOAD) that counts the file writes of the process it is loaded
// into and can make one of them fail or kill the process, so that a test can stop `taxi` at
// an exact write instead of at a moment picked by a timer. SQLite writes its database and its
// log with pwrite64, so that is the write counted. Set in the environment:
//   TAXI_FAULT_AT=N         the write it acts on (1 is the first one)
//   TAXI_FAULT=kill         SIGKILL before write N leaves the disk
//   TAXI_FAULT=tear         write N leaves half its bytes, then SIGKILL
//   TAXI_FAULT=full         write N and every later one fail with ENOSPC (a full disk)
//   TAXI_FAULT_COUNT=FILE   at exit, the number of writes made is written to FILE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using Pwrite = ssize_t (*)(int, const void*, size_t, off_t);

long long writes = 0;

Pwrite realPwrite() {
    static Pwrite real = reinterpret_cast<Pwrite>(dlsym(RTLD_NEXT, "pwrite64"));
    return real;
}

long long faultAt() {
    static long long at = [] {
        const char* text = std::getenv("TAXI_FAULT_AT");
        return text ? std::atoll(text) : 0LL;
    }();
    return at;
}

const char* faultKind() {
    static const char* kind = [] {
        const char* text = std::getenv("TAXI_FAULT");
        return text ? text : "";
    }();
    return kind;
}

struct CountAtExit {
    ~CountAtExit() {
        const char* file = std::getenv("TAXI_FAULT_COUNT");
        if (!file) return;
        if (FILE* out = std::fopen(file, "w")) {
            std::fprintf(out, "%lld\n", writes);
            std::fclose(out);
        }
    }
} countAtExit;

}  // namespace

extern "C" ssize_t pwrite64(int fd, const void* data, size_t size, off_t offset) {
    const long long n = ++writes;
    const long long at = faultAt();
    if (at > 0 && n >= at) {
        const char* kind = faultKind();
        if (std::strcmp(kind, "full") == 0) {
            errno = ENOSPC;
            return -1;
        }
        if (n == at && std::strcmp(kind, "kill") == 0) raise(SIGKILL);
        if (n == at && std::strcmp(kind, "tear") == 0) {
            realPwrite()(fd, data, size / 2, offset);
            raise(SIGKILL);
        }
    }
    return realPwrite()(fd, data, size, offset);
}

extern "C" ssize_t pwrite(int fd, const void* data, size_t size, off_t offset) {
    return pwrite64(fd, data, size, offset);
}
