#pragma once

#include <QByteArray>
#include <functional>

namespace platform {

// Reads a fresh copy back and compares it with its original by a fast hash (XXH3). The copy is
// first written to the drive and dropped from the page cache where the file system allows it,
// so what is read is what the drive holds. 0 when both are the same, KopiUlig when they differ,
// or the system's error code of a read that failed.
int kontrollerKopi(const QByteArray& original, const QByteArray& kopi);

// Whether two files hold the same bytes (compared by the same hash); false also when one cannot
// be read.
bool ensIndhold(const QByteArray& a, const QByteArray& b);

// For tests: called with the copy just before it is read back. An empty hook removes it.
void installFoerKontrol(std::function<void(const QByteArray& kopi)> hook);

}  // namespace platform
