/*
 * Maps numeric shell failure codes to Danish messages, and passes a failed shell result on to a
 * message sink with a trailing newline.
 */
#include "app/errorinfo.h"

#include "core/beskeder.h"

#include <QHash>

QString errorTekst(int Nr)
{
    // Only the listed codes have their own text; 20, 21 and 22 cover a missing terminal, a missing
    // web browser and a program found but not started.
    static const QHash<int, QString> tekster = {
        {0, QStringLiteral("Operationssystemet er løbet tør for hukommelse eller resourcer.")},
        {2, QStringLiteral("Den specificerede fil blev ikke fundet.")},
        {3, QStringLiteral("Stien blev ikke fundet.")},
        {5, QStringLiteral("Operationssystemet forbød adgang til filen.")},
        {8, QStringLiteral("Der var ikke hukommelse nok til at fuldføre operationen.")},
        {11, QStringLiteral("Invalid exe fil (non-Microsoft Win32 .exe eller fejl i .exe image).")},
        {26, QStringLiteral("Der opstod en \"sharing violation\".")},
        {27, QStringLiteral("Filnavnsassociatonen er ukomplet eller invalid")},
        {28, QStringLiteral("\"DDE transaction\" kunne ikke udføres fordi \"the request timed out\".")},
        {29, QStringLiteral("\"DDE transaction\" mislykkedes.")},
        {30, QStringLiteral("Den \"Dynamic Data Exchange (DDE) transaction\" kunne ikke fuldføres\n"
                            "fordi andre \"DDE transactions\" skulle udføres.")},
        {31, QStringLiteral("Der er ikke associeret noget program til givne filefternavn.\n"
                            "Der er muligvist valgt: For redigering.\nDer skal muligvist vælges: For kørsel.")},
        {32, QStringLiteral("Det specificerede \"dynamic-link library (DLL)\" blev ikke fundet.")},
        {20, QStringLiteral("Der er ingen terminal at køre i. Installer en terminal, for eksempel pakken xterm, "
                            "eller sæt miljøvariablen TERMINAL til den terminal, der skal bruges.")},
        {21, QStringLiteral("Der er ingen webbrowser til at åbne adressen. Installer en webbrowser.")},
        {22, QStringLiteral("Programmet blev fundet, men kunne ikke startes.")},
    };
    // Any code without an entry, such as 1 or 40, gets the general text.
    return tekster.value(Nr, QStringLiteral("Meningsløs operation eller ukendt fejl."));
}

void sigShellfejl(Beskeder& beskeder, int resultat)
{
    // Results above 32 count as success and say nothing; any result of 32 or less, including 0 and
    // negative values, is said.
    if (resultat <= 32)
        beskeder.sig(errorTekst(resultat) + u'\n');
}
