/*
 * Builds the page from two parts: a grid of tool buttons, one for each action passed in, and a
 * list of help topics. Each button takes its text and its enabled state from its action through
 * setDefaultAction, so the page keeps no state of its own. Each topic line stores its help page
 * file under Qt::UserRole. A double click or AktiverTaster hands that file to program.InfoHelp.
 */
#include "app/sider/funktionsside.h"

#include "app/aktivertaster.h"
#include "app/programkontekst.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

Funktionsside::Funktionsside(Programkontekst& program, const QList<QAction*>& funktioner, QWidget* parent)
    : QWidget(parent)
{
    QWidget* programmer = this;
    auto* layout = new QVBoxLayout(programmer);
    auto* nem = new QGroupBox(QStringLiteral("Nem-funktioner"), programmer);
    nem->setObjectName(QStringLiteral("nemFunktioner"));
    auto* knapper = new QGridLayout(nem);
    int i = 0;
    for (QAction* funktion : funktioner) {
        auto* knap = new QToolButton(nem);
        knap->setDefaultAction(funktion);
        knap->setToolButtonStyle(Qt::ToolButtonTextOnly);
        knap->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // Two buttons per row: action i goes to row i / 2, column i % 2. With five actions the
        // rows are 0, 0, 1, 1, 2, and the fifth button sits alone in column 0.
        knapper->addWidget(knap, i / 2, i % 2);
        ++i;
    }
    layout->addWidget(nem);
    auto* progInfoListe = new QTreeWidget(programmer);
    progInfoListe->setObjectName(QStringLiteral("progInfoListe"));
    progInfoListe->setHeaderLabel(QStringLiteral("Information"));
    progInfoListe->setRootIsDecorated(false);
    // Each pair is a caption and the help page file that is opened for it. The file name is kept
    // on the line under Qt::UserRole instead of being looked up from the caption.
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
    // Uses the current item rather than the item that was clicked, so the double click and the
    // keys share one handler. Nothing is opened when no line is current.
    const auto aabnProgramside = [&program, progInfoListe] {
        if (QTreeWidgetItem* linje = progInfoListe->currentItem())
            program.InfoHelp(linje->data(0, Qt::UserRole).toString());
    };
    connect(progInfoListe, &QTreeWidget::itemDoubleClicked, this, aabnProgramside);
    new AktiverTaster(progInfoListe, aabnProgramside);
    layout->addWidget(progInfoListe, 1);
}
