#include "platform/store/SaveFileCheck.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vm {
namespace {

// Every SQLite database file starts with these 16 bytes.
constexpr char kSqliteHeader[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f',
                                    'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};

struct Fd {
    int fd;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

SaveFileLook LookAtSaveFile(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT) return {SaveFileKind::Missing, {}};
        return {SaveFileKind::NoAccess, std::strerror(errno)};
    }
    if (!S_ISREG(info.st_mode)) return {SaveFileKind::NotAFile, {}};
    // Read and write, as the store needs; O_NONBLOCK in case it turns into a pipe meanwhile.
    const Fd file{::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC)};
    if (file.fd < 0) return {SaveFileKind::NoAccess, std::strerror(errno)};
    char header[sizeof kSqliteHeader];
    const ssize_t n = ::pread(file.fd, header, sizeof header, 0);
    if (n < 0) return {SaveFileKind::NoAccess, std::strerror(errno)};
    if (n == 0) return {SaveFileKind::Database, {}};
    if (n == ssize_t(sizeof header) && std::memcmp(header, kSqliteHeader, sizeof header) == 0)
        return {SaveFileKind::Database, {}};
    return {SaveFileKind::NotADatabase, {}};
}

}  // namespace vm
