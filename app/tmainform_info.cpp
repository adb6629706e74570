// The way to the help pages: the left panel's page 5 that the help pages fill, F1 and the buttons
// that open a page.
#include "app/elementvinduer.h"
#include "app/tmainform.h"
#include "boxes/tinfform.h"
#include "platform/registry.h"
#include "platform/shell.h"

#include <QFileInfo>
#include <QTabWidget>
#include <QVBoxLayout>

// Makes an empty container with a margin-free vertical layout and keeps it in infoPlads for the
// help pages to fill. The caller decides where it goes.
QWidget* Tmainform::byggeInfoside(QWidget* parent)
{
    infoPlads = new QWidget(parent);
    infoPlads->setObjectName(QStringLiteral("infoPlads"));
    auto* layout = new QVBoxLayout(infoPlads);
    layout->setContentsMargins(0, 0, 0, 0);
    return infoPlads;
}

void Tmainform::InfoHelp(const QString& S)
{
    // Does nothing while hjaelpesider is null, so help requests made before the help pages exist
    // are dropped.
    if (hjaelpesider)
        hjaelpesider->InfoHelp(S);
}

void Tmainform::visHtmlSide(const QString& sti)
{
    // Asks the platform shell to open the file with its own folder as the working folder. A result
    // above 32 ends the call. Any other result falls back to showing the file in the help pages,
    // if they exist.
    if (platform::get<platform::Shell>().open(sti, {}, QFileInfo(sti).absolutePath()) > 32)
        return;
    if (hjaelpesider)
        hjaelpesider->visHtmlFil(sti);
}

// Checks in this order: no active element, an explorer, a clipboard, then a tool window by its
// object name. A window that matches none of these shows nothing.
void Tmainform::aInfoExecute()
{
    QWidget* aktiv = aktivtElement();
    if (!aktiv) {
        InfoHelp(QStringLiteral("qvmStifinder.html"));
        return;
    }
    // The explorer test comes before the type test, so an explorer shows its structure info and
    // not a help page.
    if (auto* explorer = dynamic_cast<StifinderVindue*>(aktiv)) {
        explorer->showStrukturInfo();
        return;
    }
    if (elementType(aktiv) == ElementType::Klipbord) {
        InfoHelp(QStringLiteral("Klipbordet.html"));
        return;
    }
    // The tool windows carry the name of the action that opens them.
    static const QHash<QString, QString> sider = {
        {QStringLiteral("opretGenveje"), QStringLiteral("Genveje.html")},
        {QStringLiteral("progInsert"), QStringLiteral("Indfør programmer.html")},
        {QStringLiteral("OpretSmappe"), QStringLiteral("Opret mappestrukturer.html")},
        {QStringLiteral("findTekst"), QStringLiteral("Søg i tekstfiler.html")},
        {QStringLiteral("aBilledGal"), QStringLiteral("Billeder.html")},
        {QStringLiteral("visKalender"), QStringLiteral("Kalender.html")},
        {QStringLiteral("aWmi"), QStringLiteral("WMI.html")},
        {QStringLiteral("winApp"), QStringLiteral("Applets.html")},
    };
    // An object name missing from the table gives an empty string, and nothing is shown.
    if (const QString side = sider.value(aktiv->objectName()); !side.isEmpty())
        InfoHelp(side);
}

void Tmainform::informationsKnappenClick()
{
    static const QStringList sider = {QString(),
                                      QStringLiteral("Programmer.html"),
                                      QStringLiteral("Søg på nettet.html"),
                                      QStringLiteral("Notater.html"),
                                      QString(),
                                      QStringLiteral("qvmStifinder.html"),
                                      QStringLiteral("Program genveje.html")};
    // Pages 0, 4 and 7 have their own handling. The rest index the list above: page 1 gives
    // "Programmer.html" and page 6 gives "Program genveje.html".
    const int side = Hovedbog->currentIndex();
    if (side == 0) {
        InfoHelp(funkBog->currentIndex() == 2 ? QStringLiteral("Dos.html") : QStringLiteral("Programmer med funktioner.html"));
    } else if (side == 4) {
        const int inderSide = Programbog->currentIndex();
        // Inner pages 0 to 3 map to numbered files, so inner page 2 gives "Egenskaber3.html".
        // Later inner pages give a text in the info box.
        if (inderSide < 4)
            InfoHelp(QStringLiteral("Egenskaber%1.html").arg(inderSide + 1));
        else if (info)
            info->sig(QStringLiteral("Tabbene vises i venstre side af panelet.\n\nSiderne \"Søg på nettet\", \"Notater\","
                                     "\"Program genveje\" samt \"Indhold\" kan vises eller skjules."));
    } else if (side == 7) {
        if (info)
            info->sig(QStringLiteral("Indholdsstruktur med informations genveje."));
    } else {
        InfoHelp(sider.value(side));
    }
}
