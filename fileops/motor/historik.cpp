/*
 * Keeps an explorer's undo history as one compact JSON array in a text file and names each entry
 * for display. `hent` reads the file's lines, joins them and parses the array. It keeps only
 * entries that decode (a known kind and at least one element), then trims the oldest beyond
 * `maksimum`. `tilfoej` and `saetFortrudt` change the list in memory and then rewrite the whole
 * file through `gem`. Kinds are stored by name and times as milliseconds since the epoch.
 */
#include "fileops/motor/historik.h"

#include "platform/textfile.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Order must match the declaration of `Historikpost::Art`: `artNavn` indexes by `int(art)` and
// `artMedNavn` turns a position back into the enum.
const char* const artNavne[] = {"omdoeb", "nymappe", "nyfil", "kopi", "flyt", "papirkurv", "slettet"};

QString artNavn(Historikpost::Art art) { return QLatin1String(artNavne[int(art)]); }

// An unknown name gives `nullopt`, which makes `fraJson` drop the whole entry.
std::optional<Historikpost::Art> artMedNavn(const QString& navn)
{
    for (int i = 0; i < int(std::size(artNavne)); ++i)
        if (navn == QLatin1String(artNavne[i]))
            return Historikpost::Art(i);
    return std::nullopt;
}

QJsonObject somJson(const Historikpost& post)
{
    QJsonArray elementer;
    for (const Historikelement& e : post.elementer)
        elementer.append(QJsonObject{{QStringLiteral("fra"), e.fra},
                                     {QStringLiteral("til"), e.til},
                                     {QStringLiteral("stoerrelse"), double(e.stoerrelse)},
                                     {QStringLiteral("aendret"), e.aendret.toMSecsSinceEpoch()}});
    return {{QStringLiteral("art"), artNavn(post.art)},
            {QStringLiteral("udfoert"), post.udfoert.toMSecsSinceEpoch()},
            {QStringLiteral("fortrudt"), post.fortrudt},
            {QStringLiteral("elementer"), elementer}};
}

std::optional<Historikpost> fraJson(const QJsonObject& objekt)
{
    const std::optional<Historikpost::Art> art = artMedNavn(objekt.value(QStringLiteral("art")).toString());
    const QJsonArray elementer = objekt.value(QStringLiteral("elementer")).toArray();
    // An entry with no elements is dropped, since `beskrivelse` reads the first element.
    if (!art || elementer.isEmpty())
        return std::nullopt;
    Historikpost post;
    post.art = *art;
    // A missing time reads as 0, the epoch.
    post.udfoert = QDateTime::fromMSecsSinceEpoch(objekt.value(QStringLiteral("udfoert")).toInteger());
    post.fortrudt = objekt.value(QStringLiteral("fortrudt")).toBool();
    for (const QJsonValue& vaerdi : elementer) {
        const QJsonObject e = vaerdi.toObject();
        post.elementer.append({e.value(QStringLiteral("fra")).toString(), e.value(QStringLiteral("til")).toString(),
                               e.value(QStringLiteral("stoerrelse")).toInteger(-1),
                               QDateTime::fromMSecsSinceEpoch(e.value(QStringLiteral("aendret")).toInteger())});
    }
    return post;
}

// The element's name, or its whole path when the name is not enough (a drive's root).
QString navnPaa(const QString& sti)
{
    const QString navn = QFileInfo(sti).fileName();
    // A root such as "/" has an empty file name, so "/" itself is shown.
    return navn.isEmpty() ? sti : navn;
}

}  // namespace

Historikelement somEfterladt(const QString& fra, const QString& til)
{
    const QFileInfo info(til);
    // The size and time are read now, so this must be called right after the operation, before
    // anything else touches the element.
    return {fra, til, info.isDir() ? -1 : info.size(), info.lastModified()};
}

QString Historikpost::beskrivelse() const
{
    const qsizetype antal = elementer.size();
    // Requires at least one element; `tilfoej` and `fraJson` keep out entries without any.
    const Historikelement& foerste = elementer.constFirst();
    // A made element has an empty `fra` and an element deleted for good an empty `til`, so the
    // name is taken from whichever path is present.
    const QString hvad = antal == 1 ? navnPaa(foerste.til.isEmpty() ? foerste.fra : foerste.til)
                                    : QStringLiteral("%1 elementer").arg(antal);
    switch (art) {
    case Art::Omdoeb:
        return antal == 1 ? QStringLiteral("Omdøb %1 til %2").arg(navnPaa(foerste.fra), navnPaa(foerste.til))
                          : QStringLiteral("Omdøb %1").arg(hvad);
    case Art::NyMappe:
        return QStringLiteral("Ny mappe %1").arg(hvad);
    case Art::NyFil:
        return QStringLiteral("Ny fil %1").arg(hvad);
    case Art::Kopi:
        // The folder of the first element's target: "/home/x/doc/a.txt" gives "/home/x/doc".
        return QStringLiteral("Kopier %1 til %2").arg(hvad, QFileInfo(foerste.til).absolutePath());
    case Art::Flyt:
        return QStringLiteral("Flyt %1 til %2").arg(hvad, QFileInfo(foerste.til).absolutePath());
    case Art::Papirkurv:
        // A trashed element's `til` lies in the trash, so the name comes from `fra`.
        return QStringLiteral("Læg %1 i papirkurven").arg(antal == 1 ? navnPaa(foerste.fra) : hvad);
    case Art::Slettet:
        return QStringLiteral("Slet %1 permanent").arg(antal == 1 ? navnPaa(foerste.fra) : hvad);
    }
    return {};
}

Historik::Historik(QString filnavn)
    : filnavn(std::move(filnavn))
{
}

void Historik::hent()
{
    liste.clear();
    const std::optional<QStringList> linjer = platform::readTextLines(filnavn);
    if (!linjer)
        return;
    // The lines are joined without separators, since `gem` writes the array as one line; a file
    // that is not a JSON array gives no entries.
    const QJsonArray poster = QJsonDocument::fromJson(linjer->join(QString()).toUtf8()).array();
    for (const QJsonValue& vaerdi : poster)
        if (std::optional<Historikpost> post = fraJson(vaerdi.toObject()))
            liste.append(std::move(*post));
    // A file written with more entries than `maksimum` loses its oldest here.
    while (liste.size() > maksimum)
        liste.removeFirst();
}

bool Historik::gem() const
{
    QJsonArray poster;
    for (const Historikpost& post : liste)
        poster.append(somJson(post));
    return platform::writeTextLines(filnavn, {QString::fromUtf8(QJsonDocument(poster).toJson(QJsonDocument::Compact))});
}

bool Historik::tilfoej(Historikpost post)
{
    // An operation that changed nothing is not recorded and counts as written.
    if (post.elementer.isEmpty())
        return true;
    liste.append(std::move(post));
    while (liste.size() > maksimum)
        liste.removeFirst();
    return gem();
}

qsizetype Historik::naesteFortrydelse() const
{
    // Searches newest first, passing over entries already taken back and deletes for good.
    for (qsizetype i = liste.size() - 1; i >= 0; --i)
        if (!liste[i].fortrudt && liste[i].kanFortrydes())
            return i;
    return -1;
}

bool Historik::saetFortrudt(qsizetype index, bool fortrudt)
{
    // The index is not checked; it must be valid, as one from `naesteFortrydelse` is.
    liste[index].fortrudt = fortrudt;
    return gem();
}
