#include "platform/kopikontrol.h"

#include "platform/fd.h"
#include "platform/fejlaarsag.h"

#include <cerrno>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include <xxhash.h>

namespace platform {
namespace {

std::function<void(const QByteArray&)>& foerKontrol()
{
    static std::function<void(const QByteArray&)> hook;
    return hook;
}

// The hash of everything fd holds from its start; false with errno set when a read failed.
bool hash(int fd, std::vector<char>& buffer, XXH64_hash_t& resultat)
{
    XXH3_state_t* tilstand = XXH3_createState();
    if (!tilstand) {
        errno = ENOMEM;
        return false;
    }
    XXH3_64bits_reset(tilstand);
    ssize_t laest = 0;
    while ((laest = ::read(fd, buffer.data(), buffer.size())) != 0) {
        if (laest < 0) {
            if (errno == EINTR)
                continue;
            const int fejl = errno;
            XXH3_freeState(tilstand);
            errno = fejl;
            return false;
        }
        XXH3_64bits_update(tilstand, buffer.data(), size_t(laest));
    }
    resultat = XXH3_64bits_digest(tilstand);
    XXH3_freeState(tilstand);
    return true;
}

// 0 when a and b hash alike, KopiUlig when not, errno when one could not be read. fraDrevet: b,
// already written out, is read from the drive, not from the page cache.
int sammenlign(const QByteArray& a, const QByteArray& b, bool fraDrevet)
{
    Fd ind{::open(a.constData(), O_RDONLY | O_CLOEXEC)};
    Fd ud{::open(b.constData(), O_RDONLY | O_CLOEXEC)};
    if (ind.fd < 0 || ud.fd < 0)
        return errno;
    if (fraDrevet)
        ::posix_fadvise(ud.fd, 0, 0, POSIX_FADV_DONTNEED);
    ::posix_fadvise(ind.fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    ::posix_fadvise(ud.fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    thread_local std::vector<char> buffer(1 << 20);
    XXH64_hash_t ha = 0, hb = 0;
    if (!hash(ind.fd, buffer, ha) || !hash(ud.fd, buffer, hb))
        return errno;
    return ha == hb ? 0 : KopiUlig;
}

// Writes out every file system the copies are on, once each: a page that is still dirty is not
// dropped from the cache.
void skrivUd(const QList<std::pair<QByteArray, QByteArray>>& par)
{
    std::set<dev_t> skrevet;
    for (const auto& [original, kopi] : par) {
        struct stat st;
        if (::lstat(kopi.constData(), &st) != 0 || skrevet.count(st.st_dev))
            continue;
        if (Fd fd{::open(kopi.constData(), O_RDONLY | O_CLOEXEC)}; fd.fd >= 0 && ::syncfs(fd.fd) == 0)
            skrevet.insert(st.st_dev);
    }
}

}  // namespace

void installFoerKontrol(std::function<void(const QByteArray&)> hook) { foerKontrol() = std::move(hook); }

QList<int> kontrollerKopier(const QList<std::pair<QByteArray, QByteArray>>& par, const std::function<void()>& mellemrum)
{
    skrivUd(par);
    QList<int> udfald;
    udfald.reserve(par.size());
    for (const auto& [original, kopi] : par) {
        if (foerKontrol())
            foerKontrol()(kopi);
        udfald << sammenlign(original, kopi, true);
        if (mellemrum)
            mellemrum();
    }
    return udfald;
}

bool ensIndhold(const QByteArray& a, const QByteArray& b) { return sammenlign(a, b, false) == 0; }

}  // namespace platform
