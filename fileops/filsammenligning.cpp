/*
 * Builds and fills the panel that sets a conflict's source file beside the existing target. Each
 * has a row with an optional thumbnail, a caption, and a description of its size or "Mappe", its
 * modification time and its marks. vis gives "nyere" to whichever of two existing elements is
 * newer and "større" to whichever of two files is larger. A bold line says the files are the same
 * only when their contents match. Thumbnails are read only for file suffixes listed in
 * billedtyper().
 */
#include "fileops/filsammenligning.h"

#include "controls/billedlaeser.h"
#include "core/stoerrelser.h"
#include "platform/kopikontrol.h"

#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPixmap>

namespace {

// The side length of both picture labels, which is also the size requested for each thumbnail.
constexpr int billedSide = 48;

QLabel* nyLabel(const char* navn, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(navn));
    return label;
}

// What is told of one of the two: its size and time, and the marks it earned.
QString beskrivelse(const QFileInfo& info, const QStringList& maerker)
{
    if (!info.exists())
        return QStringLiteral("findes ikke");
    // A file changed later and larger reads as "<size>, <short time> (nyere, større)". A missing
    // element reads only "findes ikke".
    QString tekst = info.isDir() ? QStringLiteral("Mappe") : getSizeString(info.size());
    tekst += QStringLiteral(", ") + QLocale().toString(info.lastModified(), QLocale::ShortFormat);
    if (!maerker.isEmpty())
        tekst += QStringLiteral(" (") + maerker.join(QStringLiteral(", ")) + u')';
    return tekst;
}

// A picture's thumbnail; the field takes no room for anything else.
void visBillede(QLabel* label, const QFileInfo& info)
{
    label->clear();
    // The suffix is lowercased before lookup, so "JPG" matches "jpg". A failed read leaves the
    // label empty and hidden.
    if (info.isFile() && billedtyper().contains(info.suffix().toLower()))
        if (const Miniature miniature = laesMiniature(info.filePath(), QSize(billedSide, billedSide)); !miniature.fejl)
            label->setPixmap(QPixmap::fromImage(miniature.billede));
    label->setVisible(!label->pixmap().isNull());
}

}  // namespace

Filsammenligning::Filsammenligning(QWidget* parent)
    : QWidget(parent)
    , kildeBillede(nyLabel("kildeBillede", this))
    , kildeInfo(nyLabel("kildeInfo", this))
    , maalBillede(nyLabel("maalBillede", this))
    , maalInfo(nyLabel("maalInfo", this))
    , ensLabel(nyLabel("ensLabel", this))
{
    setObjectName(QStringLiteral("filsammenligning"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    // Column 2 stretches, so the descriptions take the spare width.
    grid->setColumnStretch(2, 1);
    for (QLabel* billede : {kildeBillede, maalBillede}) {
        billede->setFixedSize(billedSide, billedSide);
        billede->setAlignment(Qt::AlignCenter);
    }
    grid->addWidget(kildeBillede, 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Kilde:"), this), 0, 1);
    grid->addWidget(kildeInfo, 0, 2);
    grid->addWidget(maalBillede, 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("Findes:"), this), 1, 1);
    grid->addWidget(maalInfo, 1, 2);
    // The equality line spans all three columns under both rows.
    grid->addWidget(ensLabel, 2, 0, 1, 3);
    QFont fed = ensLabel->font();
    fed.setBold(true);
    ensLabel->setFont(fed);
}

void Filsammenligning::vis(const QString& kilde, const QString& target)
{
    const QFileInfo ny(kilde), der(target);
    const bool begge = ny.exists() && der.exists();
    const bool filer = begge && ny.isFile() && der.isFile();
    QStringList nyMaerker, derMaerker;
    // A mark goes only to the newer of two existing elements. Equal times, or a missing side, give
    // no mark.
    if (begge && ny.lastModified() != der.lastModified())
        (ny.lastModified() > der.lastModified() ? nyMaerker : derMaerker) << QStringLiteral("nyere");
    // Sizes are compared only when both are files, because a folder's size is not shown.
    if (filer && ny.size() != der.size())
        (ny.size() > der.size() ? nyMaerker : derMaerker) << QStringLiteral("større");
    kildeInfo->setText(beskrivelse(ny, nyMaerker));
    maalInfo->setText(beskrivelse(der, derMaerker));
    visBillede(kildeBillede, ny);
    visBillede(maalBillede, der);
    // Files larger than this are not read through while the question waits.
    constexpr qint64 sammenlignesHoejst = 1024LL * 1024 * 1024;
    const bool ens = filer && ny.size() == der.size() && ny.size() <= sammenlignesHoejst
        && platform::ensIndhold(QFile::encodeName(kilde), QFile::encodeName(target));
    ensLabel->setText(ens ? QStringLiteral("Filerne er ens") : QString());
    ensLabel->setVisible(ens);
}
