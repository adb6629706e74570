#include "app/lukning.h"

#include "app/elementstyring.h"
#include "app/elementvinduer.h"
#include "app/opstartsprogram.h"
#include "app/tmainform.h"
#include "boxes/modalseam.h"
#include "boxes/tspform.h"
#include "fileops/motor/filoperation.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QPointer>
#include <QTimer>

Lukning::Lukning(Tmainform& main)
    : main(main)
{
}

bool Lukning::maaLukke()
{
    // Tool windows of their own ("Externt") are asked as well as the child windows.
    QList<QWidget*> vinduer = main.elementstyring().elementer();
    for (QWidget* vindue : main.vaerktoejsregister().vinduer())
        if (vindue->isWindow())
            vinduer.append(vindue);
    for (QWidget* window : std::as_const(vinduer))
        if (auto* spoerg = dynamic_cast<MaaLukke*>(window); spoerg && !spoerg->maaLukke())
            return false;
    if (main.MsRedigeret)
        return false;
    Tspform* spoergsmaal = main.spform();
    if (main.processCount > 0)
        // A second close request while the question is open is no answer to it.
        return spoergsmaal && !spoergsmaal->isVisible()
            && spoergsmaal->spoerg(QStringLiteral("Der er en funktion kørende.\nSkal programmet lukkes "
                                                  "alligevel med risiko for fejl ved lukning?"));
    return true;
}

void Lukning::FormClose()
{
    Elementstyring& elementer = main.elementstyring();
    elementer.CloseAlleElementerExecute();
    // Explorer windows close from the highest number down; whatever numbering leaves open is
    // closed after them, so the program always ends.
    for (int rest = int(elementer.stifindere().size()); rest > 0 && main.NewCount > 0; --rest)
        elementer.CloseElementExecute();
    elementer.mdi()->closeAllSubWindows();
    static const char* const vaerktoejsOrden[] = {"aInfo", "opretGenveje", "progInsert", "OpretSmappe", "findTekst",
                                                  "aBilledGal", "visKalender", "aWmi", "winApp"};
    for (const char* navn : vaerktoejsOrden)
        if (QWidget* window = main.vaerktoejsregister().vindue(QLatin1String(navn)))
            window->close();
    main.GemOpt();
}

void Lukning::operationerSlut()
{
    if (!lukVenter)
        return;
    lukVenter = false;
    QTimer::singleShot(0, &main, [this] { lukNaarMuligt(); });
}

void Lukning::lukEfterSignal()
{
    lukkerEfterSignal = true;
    Filoperation::stopAlle();
    modalseam::afslutAlle();
    lukNaarMuligt();
}

void Lukning::lukNaarMuligt()
{
    if (lukVenter)
        return;
    if (modalseam::aabne() > 0) {
        lukVenter = true;
        modalseam::naarIngenAaben([vindue = QPointer<Tmainform>(&main), this] {
            if (!vindue)
                return;
            lukVenter = false;
            QTimer::singleShot(0, vindue, [this] { lukNaarMuligt(); });
        });
        return;
    }
    if (main.processCount > 0) {
        lukVenter = true;
        return;
    }
    main.close();
    // A tool window of its own that would not close must not keep the program from ending.
    if (lukkerEfterSignal)
        QCoreApplication::quit();
}
