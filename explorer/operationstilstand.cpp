#include "explorer/operationstilstand.h"

#include "app/programkontekst.h"
#include "core/beskeder.h"

#include <QAbstractAnimation>
#include <QDateTime>
#include <QCoreApplication>
#include <QProgressBar>
#include <QTimer>

Operationstilstand::Operationstilstand(Programkontekst& main, const QString& historikfil, QObject* parent)
    : QObject(parent)
    , main(main)
    , AktivitetBoks(new QProgressBar)
    , historikken(historikfil)
{
    historikken.hent();
    AktivitetBoks->setObjectName(QStringLiteral("AktivitetBoks"));
    AktivitetBoks->setTextVisible(false);
    AktivitetBoks->setFixedSize(60, 12);
    AktivitetBoks->setRange(0, 1);
}

bool Operationstilstand::maaFortsaette(const QString& spoergsmaal)
{
    return main.processCount == 0 || !main.opt.sikkerhedsCheck
        || main.beskeder()
               ->spoerg(QStringLiteral("Der er allerede en funktion kørende.\r") + spoergsmaal, Beskeder::AlleCheck::Skjul)
               .ja;
}

void Operationstilstand::langOperation(int art, const std::function<void()>& arbejde)
{
    main.aendrProcessCount(1);
    setAktivitetsNr(1, 0);
    QCoreApplication::processEvents();
    arbejde();
    QCoreApplication::processEvents();
    main.aendrProcessCount(-1);
    setAktivitetsNr(-1, art);
    QCoreApplication::processEvents();
    // A close asked for while the operation ran happens now that nothing of it is in use.
    if (lukEfter && antal <= 0)
        QTimer::singleShot(0, this, [this] { Q_EMIT lukVinduet(); });
}

void Operationstilstand::setAktivitetsNr(int aendring, int art)
{
    antal += aendring;
    tilladt = antal <= 0;
    holdAktivitet(tilladt);
    Q_EMIT aktivitetAendret(art);
}

void Operationstilstand::holdAktivitet(bool holdt)
{
    AktivitetBoks->setMaximum(holdt ? 1 : 0);
    // The style animates a busy bar and stops only when it paints one with progress, which an
    // empty idle bar never has: the animation would redraw the idle bar sixty times a second.
    // Ending it here lets the style start a new one for the next busy state.
    if (holdt)
        qDeleteAll(AktivitetBoks->findChildren<QAbstractAnimation*>(Qt::FindDirectChildrenOnly));
}

void Operationstilstand::visResultat(const QString& tekst)
{
    if (main.opt.beskedCheck)
        main.makeInfo(QStringLiteral("Information"), tekst);
}

void Operationstilstand::optag(Historikpost::Art art, const QList<Historikelement>& elementer)
{
    if (elementer.isEmpty())
        return;
    if (!historikken.tilfoej({art, QDateTime::currentDateTime(), elementer, false}))
        main.beskeder()->sig(QStringLiteral("Historikken over filhandlinger kunne ikke gemmes; den gælder, til programmet lukkes."));
    Q_EMIT historikAendret();
}

void Operationstilstand::lukNaarFaerdig()
{
    lukEfter = true;
    Q_EMIT stopBedt();
}
