/*
 * Checks the platform trash functions on real files: moving into the home trash and into the
 * .Trash-uid folder of another mount, the .trashinfo record written for each item, renaming on a
 * name clash, emptying the trash, and restoring without overwriting. flytTilPapirkurv reports an
 * errno through an optional pointer and can return the item's path in the trash, which
 * gendanFraPapirkurv then takes to restore it.
 */
#include "platform/textfile.h"
#include "platform/trash.h"
#include "tests/common/testhome.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <unistd.h>

class TrashTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void toTheHomeTrash();
    void toTheTrashOfAnotherFileSystem();
    void restoredWithoutOverwriting();
};

void TrashTest::toTheHomeTrash()
{
    TestHome home;
    home.write("a.txt", "første");
    home.write("d/a.txt", "anden");
    home.write("mappe/inde/fil", "x");
    home.write("blank og\nlinje", "y");
    const QString trash = home / ".local/share/Trash";

    QVERIFY(platform::flytTilPapirkurv(home / "a.txt"));
    QVERIFY(platform::flytTilPapirkurv(home / "d/a.txt"));
    QVERIFY(platform::flytTilPapirkurv(home / "mappe"));
    QVERIFY(platform::flytTilPapirkurv(home / "blank og\nlinje"));
    QVERIFY(!QFileInfo::exists(home / "a.txt") && !QFileInfo::exists(home / "mappe"));
    QCOMPARE(platform::readTextLines(trash + "/files/a.txt"), std::optional<QStringList>(QStringList{"første"}));
    // The second a.txt clashes with the first in files/, so it is stored as a.txt.2 and its info
    // file takes the same name.
    QCOMPARE(platform::readTextLines(trash + "/files/a.txt.2"), std::optional<QStringList>(QStringList{"anden"}));
    QVERIFY(QFileInfo::exists(trash + "/files/mappe/inde/fil"));
    const QStringList info = *platform::readTextLines(trash + "/info/a.txt.2.trashinfo");
    QCOMPARE(info.value(0), QStringLiteral("[Trash Info]"));
    // Path holds the original absolute path, percent-encoded with slashes kept.
    QCOMPARE(info.value(1), "Path=" + QString::fromLatin1(QUrl::toPercentEncoding(home / "d/a.txt", "/")));
    QVERIFY(info.value(2).startsWith("DeletionDate=" + QDate::currentDate().toString(Qt::ISODate)));
    // The blank and the newline appear as %20 and %0A.
    QVERIFY(platform::readTextLines(trash + "/info/blank og\nlinje.trashinfo")->value(1).endsWith("blank%20og%0Alinje"));

    int kode = 0;
    QVERIFY(!platform::flytTilPapirkurv(home / "findes ikke", &kode));
    // A missing element fails and reports ENOENT through the pointer.
    QCOMPARE(kode, ENOENT);

    QVERIFY(platform::emptyTrash(home.path()));
    QVERIFY(QDir(trash + "/files").isEmpty());
    QVERIFY(QDir(trash + "/info").isEmpty());
}

void TrashTest::toTheTrashOfAnotherFileSystem()
{
    if (!QFileInfo(QStringLiteral("/dev/shm")).isWritable())
        QSKIP("no second file system at /dev/shm");
    TestHome home;
    QTemporaryDir andet(QStringLiteral("/dev/shm/qvm-trash-XXXXXX"));
    QVERIFY(andet.isValid());
    QFile fil(andet.path() + "/væk.txt");
    QVERIFY(fil.open(QIODevice::WriteOnly));
    fil.close();
    QVERIFY(platform::flytTilPapirkurv(fil.fileName()));
    // The mount's trash is .Trash- followed by the numeric user id, at the top of /dev/shm.
    const QString trash = QStringLiteral("/dev/shm/.Trash-%1").arg(::getuid());
    const QString navn = QFileInfo(andet.path()).fileName() + "/væk.txt";
    QVERIFY(!QFileInfo::exists(fil.fileName()));
    QVERIFY(QFileInfo::exists(trash + "/files/væk.txt"));
    // Inside the mount's own trash the path is written relative to the mount.
    const QString info = platform::readTextLines(trash + "/info/væk.txt.trashinfo")->value(1);
    // navn is the temporary folder's name plus the file, so the path is relative to /dev/shm.
    QCOMPARE(info, "Path=" + QString::fromLatin1(QUrl::toPercentEncoding(navn, "/")));
    // Removed by hand because this trash lies outside the test home.
    QVERIFY(QFile::remove(trash + "/files/væk.txt"));
    QVERIFY(QFile::remove(trash + "/info/væk.txt.trashinfo"));
}

void TrashTest::restoredWithoutOverwriting()
{
    TestHome home;
    home.write("d/a.txt", "første");
    home.write("mappe/inde/fil", "x");
    QString fil, mappe;
    QVERIFY(platform::flytTilPapirkurv(home / "d/a.txt", nullptr, &fil));
    QVERIFY(platform::flytTilPapirkurv(home / "mappe", nullptr, &mappe));
    QCOMPARE(fil, home / ".local/share/Trash/files/a.txt");
    QVERIFY(QDir(home / "d").removeRecursively());

    // The folder above comes back; the information file goes.
    QVERIFY(platform::gendanFraPapirkurv(fil, home / "d/a.txt"));
    QCOMPARE(platform::readTextLines(home / "d/a.txt"), std::optional<QStringList>(QStringList{"første"}));
    QVERIFY(!QFileInfo::exists(home / ".local/share/Trash/info/a.txt.trashinfo"));

    // An element made in its place since is never overwritten: the trashed one stays in the trash.
    home.write("mappe/ny", "z");
    int kode = 0;
    // Fails with EEXIST because mappe exists again at the target.
    QVERIFY(!platform::gendanFraPapirkurv(mappe, home / "mappe", &kode));
    QCOMPARE(kode, EEXIST);
    QVERIFY(QFileInfo::exists(mappe + "/inde/fil"));
    QVERIFY(QFileInfo::exists(home / ".local/share/Trash/info/mappe.trashinfo"));
    QVERIFY(!QFileInfo::exists(home / "mappe/inde"));

    // fil was already restored, so its trash entry is gone and ENOENT results.
    QVERIFY(!platform::gendanFraPapirkurv(fil, home / "andet", &kode));
    QCOMPARE(kode, ENOENT);
}

// No application object with widgets is needed: only file functions are tested.
QTEST_GUILESS_MAIN(TrashTest)
#include "test_trash.moc"
