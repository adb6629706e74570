/*
 * Splits the text at each newline, writes the pieces as the file's lines, and on failure says so,
 * naming the file.
 */
#include "app/gemtekstfil.h"

#include "core/beskeder.h"
#include "platform/textfile.h"

bool gemTekstfil(Beskeder& beskeder, const QString& fil, const QString& tekst)
{
    if (platform::writeTextLines(fil, tekst.split(u'\n')))
        return true;
    beskeder.sig(QStringLiteral("Filen kunne ikke gemmes:\n") + fil);
    return false;
}
