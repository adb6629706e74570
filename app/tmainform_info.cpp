// The way to the help pages: the left panel's page 5 that the help pages fill, F1 and the buttons
// that open a page, and the program page's list of help pages.
#include "app/aktivertaster.h"
#include "app/elementvinduer.h"
#include "app/rulbarside.h"
#include "app/tmainform.h"
#include "boxes/tinfform.h"
#include "core/beskeder.h"
#include "platform/registry.h"
#include "platform/shell.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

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
    if (hjaelpesider)
        hjaelpesider->InfoHelp(S);
}

void Tmainform::visHtmlSide(const QString& sti)
{
    if (platform::get<platform::Shell>().open(sti, {}, QFileInfo(sti).absolutePath()) > 32)
        return;
    if (hjaelpesider)
        hjaelpesider->visHtmlFil(sti);
}

void Tmainform::aInfoExecute()
{
    QWidget* aktiv = aktivtElement();
    if (!aktiv) {
        InfoHelp(QStringLiteral("qvmStifinder.html"));
        return;
    }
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
    const int side = Hovedbog->currentIndex();
    if (side == 0) {
        InfoHelp(funkBog->currentIndex() == 2 ? QStringLiteral("Dos.html") : QStringLiteral("Programmer med funktioner.html"));
    } else if (side == 4) {
        const int inderSide = Programbog->currentIndex();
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

void Tmainform::byggeIndholdslister()
{
    // Page 0, "Programmer": the buttons of the program's functions and the list of their pages.
    QWidget* programmer = bogside(funkBog, 0);
    auto* layout = new QVBoxLayout(programmer);
    auto* nem = new QGroupBox(QStringLiteral("Nem-funktioner"), programmer);
    nem->setObjectName(QStringLiteral("nemFunktioner"));
    auto* knapper = new QGridLayout(nem);
    int i = 0;
    for (const char* navn : {"aStifinder", "aVisKlipbordet", "aVisStifinder", "findTekst", "OpretSmappe", "aBilledGal",
                             "progInsert", "opretGenveje", "aInfo", "aInsertMappe", "aInsertGenvej", "aFindDoc", "winApp",
                             "aWmi", "visKalender"}) {
        auto* knap = new QToolButton(nem);
        knap->setDefaultAction(handlinger.value(QLatin1String(navn)));
        knap->setToolButtonStyle(Qt::ToolButtonTextOnly);
        knap->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        knapper->addWidget(knap, i / 2, i % 2);
        ++i;
    }
    layout->addWidget(nem);
    auto* progInfoListe = new QTreeWidget(programmer);
    progInfoListe->setObjectName(QStringLiteral("progInfoListe"));
    progInfoListe->setHeaderLabel(QStringLiteral("Information"));
    progInfoListe->setRootIsDecorated(false);
    const char* const programsider[][2] = {
        {"Klipbord", "Klipbordet.html"},
        {"Filfinder med Klipbord", "Stifinderen.html"},
        {"Opret genvej", "Genveje.html"},
        {"Indfør program", "Indfør programmer.html"},
        {"Opret mappestrukturer", "Opret mappestrukturer.html"},
        {"Søg i tekstdokumenter", "Søg i tekstfiler.html"},
        {"Galleri til jpg, ico samt bmp filer", "Billeder.html"},
        {"Kalender med funktioner", "Kalender.html"},
        {"WMI", "WMI.html"},
        {"Window applets", "Applets.html"},
    };
    for (const auto& [tekst, side] : programsider) {
        auto* linje = new QTreeWidgetItem(progInfoListe, {QString::fromUtf8(tekst)});
        linje->setData(0, Qt::UserRole, QString::fromUtf8(side));
    }
    const auto aabnProgramside = [this, progInfoListe] {
        if (QTreeWidgetItem* linje = progInfoListe->currentItem())
            InfoHelp(linje->data(0, Qt::UserRole).toString());
    };
    connect(progInfoListe, &QTreeWidget::itemDoubleClicked, this, aabnProgramside);
    new AktiverTaster(progInfoListe, aabnProgramside);
    layout->addWidget(progInfoListe, 1);
}
