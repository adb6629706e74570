// Taking the explorer's file operations back and doing the last one taken back again.
#include "explorer/fortrydelser.h"

#include "app/handlingsregler.h"
#include "app/programkontekst.h"
#include "core/beskeder.h"
#include "explorer/operationstilstand.h"
#include "explorer/sider/sidedele.h"
#include "explorer/sider/sidevaert.h"
#include "fileops/motor/fortryd.h"
#include "fileops/tpasteobjekt.h"
#include "platform/fejlaarsag.h"
#include "platform/filesystem.h"
#include "platform/trash.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QMenu>
#include <QPainter>
#include <cerrno>

namespace {

using Art = Historikpost::Art;

// Why an operation not yet taken back can no longer be taken back whole: the first element that
// is not as the operation left it; empty when all are.
QString hindring(const Historikpost& post)
{
    // An element counts as the first obstacle as soon as afvigelse gives it a reason. It is named
    // by fra for the trash, where fra is the element's own place, and by til otherwise.
    for (const Historikelement& element : post.elementer)
        if (const QString aarsag = afvigelse(post.art, element); !aarsag.isEmpty())
            return (post.art == Art::Papirkurv ? element.fra : element.til) + QStringLiteral(": ") + aarsag;
    return {};
}

QString fortrydHint(const Historik& historik)
{
    const qsizetype naeste = historik.naesteFortrydelse();
    return naeste < 0 ? QStringLiteral("Fortryd: der er intet at fortryde")
                      : QStringLiteral("Fortryd: ") + historik.poster().at(naeste).beskrivelse();
}

// An arrow turning back, as the common sign of undo; the style has none of its own.
QIcon fortrydIkon(const QWidget& vindue)
{
    // A transparent 32-pixel image with the glyph drawn bold at 30 pixels in the window's font and
    // button-text colour, so it follows the palette.
    QPixmap billede(32, 32);
    billede.fill(Qt::transparent);
    QPainter maler(&billede);
    maler.setRenderHint(QPainter::Antialiasing);
    QFont font = vindue.font();
    font.setPixelSize(30);
    font.setBold(true);
    maler.setFont(font);
    maler.setPen(vindue.palette().color(QPalette::ButtonText));
    maler.drawText(billede.rect(), Qt::AlignCenter, QStringLiteral("\u21B6"));
    return QIcon(billede);
}

}  // namespace

Fortrydelser::Fortrydelser(Sidevaert& vaert, Programkontekst& main, Operationstilstand& tilstand, QObject* parent)
    : QObject(parent)
    , vaert(vaert)
    , main(main)
    , tilstand(tilstand)
    , liste(new QMenu(&vaert.stifinder()))
    , flytter(new TPasteObjekt(main.folders.OptMappe, main.hovedvindue(), this))
{
    liste->setObjectName(QStringLiteral("PUfortryd"));
    connect(liste, &QMenu::aboutToShow, this, &Fortrydelser::fyldMenu);
    // A stop request reaches the move engine, and its pause changes reach the operation state.
    connect(&tilstand, &Operationstilstand::stopBedt, flytter, &TPasteObjekt::stop);
    connect(flytter, &TPasteCompo::pauseAendret, &tilstand, &Operationstilstand::holdAktivitet);
    // The hint is set once here and refreshed by visHistorikken after each change.
    QAction* fortryd = nyHandling(vaert, "aFortryd", fortrydHint(tilstand.historik()), Qt::ALT | Qt::Key_Backspace,
                                  [this] { FortrydExecute(); });
    fortryd->setText(QStringLiteral("Fortryd"));
    // Beside back and forward it is shown as an icon; on the page with its text.
    fortryd->setIcon(fortrydIkon(vaert.stifinder()));
    QAction* gentag = nyHandling(vaert, "aGentag", QStringLiteral("Gentag det sidst fortrudte: Alt+Shift+Backspace"),
                                 Qt::ALT | Qt::SHIFT | Qt::Key_Backspace, [this] { GentagExecute(); });
    gentag->setText(QStringLiteral("Gentag"));
    Handlingsregler& regler = vaert.handlingsregler();
    regler.tilfoej(fortryd, [this] { return this->tilstand.funkTilladt() && this->tilstand.historik().naesteFortrydelse() >= 0; });
    regler.tilfoej(gentag, [this] { return this->tilstand.funkTilladt() && gentagelse.has_value(); });
    // Each new history entry drops the pending redo, so "Gentag" only follows directly after an
    // undo.
    connect(&tilstand, &Operationstilstand::historikAendret, this, &Fortrydelser::efterNyOperation);
}

void Fortrydelser::efterNyOperation()
{
    gentagelse.reset();
    visHistorikken();
}

void Fortrydelser::visHistorikken()
{
    if (auto* fortryd = vaert.stifinder().findChild<QAction*>(QStringLiteral("aFortryd"))) {
        fortryd->setToolTip(fortrydHint(tilstand.historik()));
        fortryd->setStatusTip(fortryd->toolTip());
    }
    vaert.handlingsregler().opdaterSenere();
}

void Fortrydelser::fyldMenu()
{
    // The menu is rebuilt each time it opens, newest entry first, so it always reflects the
    // current history and funkTilladt.
    liste->clear();
    const QList<Historikpost>& poster = tilstand.historik().poster();
    if (poster.isEmpty())
        liste->addAction(QStringLiteral("Ingen filhandlinger endnu"))->setEnabled(false);
    for (qsizetype i = poster.size() - 1; i >= 0; --i) {
        const Historikpost& post = poster.at(i);
        // The entry starts with its time as day-month and hours:minutes, followed by its
        // description.
        QString tekst = post.udfoert.toString(QStringLiteral("dd-MM HH:mm  ")) + post.beskrivelse();
        QString grund;
        if (post.fortrudt)
            grund = QStringLiteral("fortrudt");
        else if (!post.kanFortrydes())
            grund = QStringLiteral("kan ikke fortrydes");
        else
            grund = hindring(post);
        QAction* punkt = liste->addAction(grund.isEmpty() ? tekst : tekst + QStringLiteral("  (") + grund + u')');
        punkt->setToolTip(grund);
        // An entry that cannot be taken back whole is greyed with its reason; "Fortryd" still
        // takes back what of it can be and names the rest.
        punkt->setEnabled(grund.isEmpty() && tilstand.funkTilladt());
        // Choosing entry i takes back every open entry from the newest down to i, not only i
        // itself.
        connect(punkt, &QAction::triggered, this, [this, i] { fortrydTil(i); });
    }
}

void Fortrydelser::FortrydExecute()
{
    const qsizetype naeste = tilstand.historik().naesteFortrydelse();
    if (naeste < 0) {
        main.UdskrivInfo(QStringLiteral("Der er intet at fortryde."));
        return;
    }
    fortrydTil(naeste);
}

void Fortrydelser::fortrydTil(qsizetype index)
{
    if (!tilstand.maaFortsaette(QStringLiteral("Skal der fortrydes alligevel?")))
        return;
    // By index, not by the next one: an operation that could not be taken back is passed, not met again.
    for (qsizetype i = tilstand.historik().poster().size() - 1; i >= index; --i) {
        const Historikpost& post = tilstand.historik().poster().at(i);
        if (!post.fortrudt && post.kanFortrydes())
            fortrydEn(i);
    }
    visNaermesteMappe(vaert);
    visHistorikken();
}

void Fortrydelser::fortrydEn(qsizetype index)
{
    Historik& historik = tilstand.historik();
    // The entry is copied, so gentagelse and the message do not depend on the list while the
    // history changes during this call.
    const Historikpost post = historik.poster().at(index);
    Fortrydelse udfald = fortryd(post);
    for (const Historikelement& element : udfald.spoerg) {
        const QString spoergsmaal = element.til + QStringLiteral("\r\rer ændret, siden det blev oprettet. Skal det "
                                                                 "alligevel lægges i papirkurven?");
        QString aarsag = QStringLiteral("er ændret siden og blev beholdt");
        // Each element changed since the operation is put in the trash only on a yes. fjernAendret
        // returns an empty reason on success, which counts the element as taken back.
        if (main.beskeder()->spoerg(spoergsmaal, Beskeder::AlleCheck::Skjul).ja)
            aarsag = fjernAendret(element);
        if (aarsag.isEmpty())
            ++udfald.fortrudte;
        else
            udfald.ikkeFortrudt.append(ikkeFortrudtLinje(element.til, aarsag));
    }
    if (!udfald.flytTilbage.isEmpty())
        tilstand.langOperation(0, [&] { udfald.fortrudte += flytTilbage(udfald.flytTilbage, udfald.ikkeFortrudt); });
    // The entry is marked as taken back as soon as any element was, even when others are listed as
    // not. gentagelse is set after saetFortrudt, so a reset triggered through efterNyOperation
    // comes before it.
    if (udfald.fortrudte > 0) {
        historik.saetFortrudt(index, true);
        gentagelse = post;
        main.UdskrivInfo(QStringLiteral("Fortrudt: ") + post.beskrivelse());
    }
    if (!udfald.ikkeFortrudt.isEmpty())
        main.beskeder()->sig(QStringLiteral("Følgende elementer blev ikke fortrudt:\r") + udfald.ikkeFortrudt.join(u'\r'));
}

int Fortrydelser::flytTilbage(const QList<Historikelement>& elementer, QStringList& ikkeFortrudt)
{
    // Back to the old place under the old name: the engine keeps names, so an element that got
    // another name at the destination is renamed there first.
    QList<Historikelement> tilbage;
    for (const Historikelement& element : elementer) {
        QString til = element.til;
        const QString navn = QFileInfo(element.fra).fileName();
        // For example, "C:/a/x.txt" copied as "D:/b/x (2).txt" is first renamed to "D:/b/x.txt"
        // and then moved back to "C:/a". A taken name or a failed rename keeps the element where
        // it is, with the reason.
        if (QFileInfo(til).fileName() != navn) {
            const QString omdoebt = QFileInfo(til).dir().filePath(navn);
            if (platform::entryExists(omdoebt) || !platform::renameNoReplace(til, omdoebt)) {
                ikkeFortrudt.append(ikkeFortrudtLinje(til, platform::entryExists(omdoebt)
                                                               ? QStringLiteral("et andet element står nu på ") + omdoebt
                                                               : platform::fejlaarsag(errno)));
                continue;
            }
            til = omdoebt;
        }
        // The element is reversed: its current place becomes fra and its old place til.
        tilbage.append({til, element.fra, element.stoerrelse, element.aendret});
    }
    const QList<Historikelement> flyttet = overfoer(tilbage, true);
    // Any element whose current place is not among the moved elements' fra values is reported as
    // not moved back.
    for (const Historikelement& element : tilbage)
        if (std::none_of(flyttet.cbegin(), flyttet.cend(), [&](const Historikelement& e) { return e.fra == element.fra; }))
            ikkeFortrudt.append(ikkeFortrudtLinje(element.fra, QStringLiteral("blev ikke flyttet tilbage")));
    return int(flyttet.size());
}

QList<Historikelement> Fortrydelser::overfoer(const QList<Historikelement>& elementer, bool flyt)
{
    // One paste per destination folder, in the order of the elements.
    QMap<QString, QPair<QStringList, QStringList>> grupper;
    for (const Historikelement& element : elementer) {
        // Groups are keyed by the destination's absolute folder, with folders and files in
        // separate lists. QMap visits them in key order.
        auto& [mapper, filer] = grupper[QFileInfo(element.til).absolutePath()];
        (QFileInfo(element.fra).isDir() ? mapper : filer).append(element.fra);
    }
    QList<Historikelement> udfoerte;
    for (auto gruppe = grupper.cbegin(); gruppe != grupper.cend(); ++gruppe) {
        // The loader reads the group through a reference to the loop iterator, so it must run
        // during this iteration's paste call, and it does.
        flytter->onLoadLister = [this, &gruppe] {
            flytter->ConstDest = gruppe.key();
            flytter->PasteMapper = gruppe.value().first;
            flytter->PasteFiler = gruppe.value().second;
        };
        flytter->IntSpm = TPasteCompo::SpoergAldrig;
        flytter->IntPasteMetode = TPasteCompo::Spoerg;
        flytter->setBoxCaption(vaert.stifinder().windowTitle());
        // The return value tells whether the group was moved or copied whole. The elements
        // actually done are collected either way.
        const bool helt = flyt ? flytter->PasteCutElementer() : flytter->PasteElementer();
        udfoerte += flytter->udfoerte();
        // When a group is neither whole nor complete the engine was stopped, and the remaining
        // groups are not tried.
        if (!helt && !flytter->fuldfoert())
            break;  // stopped: the rest stays where it is
    }
    return udfoerte;
}

void Fortrydelser::GentagExecute()
{
    if (!gentagelse)
        return;
    const Historikpost post = *gentagelse;
    // The redo is consumed before the work starts, so a second trigger cannot repeat it.
    gentagelse.reset();
    QList<Historikelement> gjort;
    QStringList ikkeGjort;
    // A copy or move is redone as a whole by overfoer, and the loop below skips its elements in
    // the default case.
    if (post.art == Art::Kopi || post.art == Art::Flyt)
        tilstand.langOperation(0, [&] { gjort = overfoer(post.elementer, post.art == Art::Flyt); });
    for (const Historikelement& element : post.elementer) {
        int fejl = 0;
        bool lykkedes = false;
        QString sted;
        switch (post.art) {
        case Art::Omdoeb:
            // An existing target blocks the rename and is reported as EEXIST; otherwise the error
            // comes from errno after the rename.
            lykkedes = !platform::entryExists(element.til) && platform::renameNoReplace(element.fra, element.til);
            fejl = platform::entryExists(element.til) && !lykkedes ? EEXIST : errno;
            if (lykkedes)
                gjort.append(somEfterladt(element.fra, element.til));
            break;
        case Art::NyMappe:
            lykkedes = QDir().mkdir(element.til);
            fejl = errno;
            if (lykkedes)
                gjort.append(somEfterladt({}, element.til));
            break;
        case Art::NyFil:
            // NewOnly fails when the file already exists, so nothing is overwritten. The redone
            // file is created empty.
            if (QFile fil(element.til); (lykkedes = fil.open(QIODevice::NewOnly))) {
                fil.close();
                gjort.append(somEfterladt({}, element.til));
            }
            fejl = platform::entryExists(element.til) && !lykkedes ? EEXIST : errno;
            break;
        case Art::Papirkurv:
            // flytTilPapirkurv reports the element's place in the trash, and that place is
            // recorded as til so the new entry can be taken back.
            lykkedes = platform::flytTilPapirkurv(element.fra, &fejl, &sted);
            if (lykkedes)
                gjort.append({element.fra, sted, element.stoerrelse, element.aendret});
            break;
        default:
            continue;  // a paste was done again above
        }
        if (!lykkedes)
            ikkeGjort.append(ikkeFortrudtLinje(post.art == Art::Papirkurv ? element.fra : element.til, platform::fejlaarsag(fejl)));
    }
    // Done again, the operation is a new one in the history, to be taken back as any other.
    tilstand.optag(post.art, gjort);
    if (!gjort.isEmpty())
        main.UdskrivInfo(QStringLiteral("Gentaget: ") + post.beskrivelse());
    if (!ikkeGjort.isEmpty())
        main.beskeder()->sig(QStringLiteral("Følgende elementer blev ikke gentaget:\r") + ikkeGjort.join(u'\r'));
    visNaermesteMappe(vaert);
}
