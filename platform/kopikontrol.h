#pragma once

#include <QByteArray>
#include <QList>
#include <functional>

namespace platform {

// Reads fresh copies back and compares each with its original (pairs of original and copy) by a
// fast hash (XXH3). The copies are first written to the drive, once for each file system they are
// on, and each is dropped from the page cache where the file system allows it, so what is read is
// what the drive holds. For each pair: 0 when both are the same, KopiUlig when they differ, or the
// system's error code of a read that failed. mellemrum is called between two copies.
QList<int> kontrollerKopier(const QList<std::pair<QByteArray, QByteArray>>& par, const std::function<void()>& mellemrum);

// Whether two files hold the same bytes (compared by the same hash); false also when one cannot
// be read.
bool ensIndhold(const QByteArray& a, const QByteArray& b);

// For tests: called with the copy just before it is read back. An empty hook removes it.
void installFoerKontrol(std::function<void(const QByteArray& kopi)> hook);

}  // namespace platform
