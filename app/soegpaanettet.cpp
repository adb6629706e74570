/*
 * Builds the service's search address for the text, or for a fixed phrase when the text is empty,
 * and opens it through the platform shell.
 */
#include "app/soegpaanettet.h"

#include "app/errorinfo.h"
#include "platform/registry.h"
#include "platform/shell.h"

void soegPaaNettet(Beskeder& beskeder, Soegetjeneste tjeneste, const QString& tekst)
{
    sigShellfejl(beskeder, platform::get<platform::Shell>().openUri(
                               soegeadresse(tjeneste, tekst.isEmpty() ? QStringLiteral("Der mangler et søgeord") : tekst)));
}
