/*
 * Builds a two-level contents tree: seven group lines, each with its lines hung under it. A line
 * stores an action string under Qt::UserRole. A click on a line that stores a number emits
 * linjeValgt with that page number. A click on a line that stores a file name opens that help
 * page. Every other click emits linjeValgt(-1). Two buttons unfold or fold the whole tree.
 */
#include "app/sider/indholdsside.h"

#include "app/programkontekst.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

Indholdsside::Indholdsside(Programkontekst& program, QWidget* parent) : QWidget(parent)
{
    auto* oversigt = this;
    auto* oversigtLayout = new QVBoxLayout(oversigt);
    oversigtLayout->setContentsMargins(0, 0, 0, 0);
    indholdsListe = new QTreeWidget(oversigt);
    indholdsListe->setObjectName(QStringLiteral("indholdsListe"));
    indholdsListe->setHeaderHidden(true);
    // The group order fixes the top-level indexes: group n of the table below is topLevelItem(n -
    // 1).
    const char* const grupper[] = {"Side 1: Programmer", "Side 2: Programmer", "Side 3: Søg", "Side 4: Notater",
                                   "Side 5: Egenskaber", "Side 6: Information", "Side 7: Genveje"};
    for (const char* gruppe : grupper)
        new QTreeWidgetItem(indholdsListe, {QString::fromUtf8(gruppe)});
    // Line, group, text, and the panel's page (a number) or a page file.
    const struct {
        // Counted from 1, so it must lie between 1 and 7. A number outside that range gives
        // topLevelItem a nonexistent index, and the line gets no parent group.
        int gruppe;
        const char* tekst;
        const char* handling;
    } linjer[] = {
        {1, "Programmer med funktioner", "0"},
        {1, "Opret genveje", "Genveje.html"},
        {1, "Indfør programmer", "Indfør programmer.html"},
        {1, "Opret egne mappestrukturer", "Opret mappestrukturer.html"},
        {1, "Søg efter tekst i tekstfiler", "Søg i tekstfiler.html"},
        {1, "Billeder, Kalender, WMI og Applets", ""},
        {2, "Udvalgte programmer", "1"},
        {2, "Der kan indføres programmer", "Indfører et program.html"},
        {3, "Søg på nettet", "2"},
        {4, "Skriv notater", "3"},
        {5, "Program egenskaber", "4"},
        {6, "Program information", "5"},
        {7, "Program genveje", "6"},
        {3, "Med Google, Bing eller YouTube", "Søg på nettet.html"},
        {4, "Til smånotater og beskeder", "Notater.html"},
        {5, "Lidt design og funktion", "Egenskaber1.html"},
        {6, "Hele informationsstrukturen", ""},
        {7, "Viser grupperede genveje", "Program genveje.html"},
        {2, "Filer kan startes op med program", "Programmer.html"},
        {5, "Struktur og klipbord", "Egenskaber2.html"},
    };
    // Lines are attached in table order, so within a group they appear in the order they are
    // listed, even when entries for different groups are interleaved.
    for (const auto& linje : linjer) {
        auto* item = new QTreeWidgetItem(indholdsListe->topLevelItem(linje.gruppe - 1), {QString::fromUtf8(linje.tekst)});
        item->setData(0, Qt::UserRole, QString::fromUtf8(linje.handling));
    }
    indholdsListe->collapseAll();
    connect(indholdsListe, &QTreeWidget::itemClicked, this, [this, &program](QTreeWidgetItem* item) {
        // toInt decides the case. "3" gives side = true and linjeValgt(3). "Notater.html" opens
        // that help page and then emits linjeValgt(-1). An empty string only emits linjeValgt(-1).
        const QString handling = item->data(0, Qt::UserRole).toString();
        bool side = false;
        const int nr = handling.toInt(&side);
        if (!side && !handling.isEmpty())
            program.InfoHelp(handling);
        // The selection is cleared after each click, so no line stays marked as if it were still
        // chosen.
        indholdsListe->clearSelection();
        Q_EMIT linjeValgt(side ? nr : -1);
    });
    // A double click also fires itemClicked, so this only clears the selection a second time after
    // that handling.
    connect(indholdsListe, &QTreeWidget::itemDoubleClicked, indholdsListe, &QTreeWidget::clearSelection);
    oversigtLayout->addWidget(indholdsListe, 1);
    auto* foldRow = new QHBoxLayout;
    for (const auto& [navn, tekst, hint, udfold] :
         {std::tuple{"foldUdButton", "Fold alle ud", "Udfold struktur", true},
          std::tuple{"foldSammenButton", "Fold alle sammen", "Sammenfold struktur", false}}) {
        auto* knap = new QPushButton(QString::fromUtf8(tekst), oversigt);
        knap->setObjectName(QLatin1String(navn));
        knap->setToolTip(QString::fromUtf8(hint));
        // Both buttons share this code: the captured flag picks expandAll or collapseAll. The
        // selection is cleared first, as it is on a click.
        connect(knap, &QPushButton::clicked, indholdsListe, [this, udfold] {
            indholdsListe->clearSelection();
            udfold ? indholdsListe->expandAll() : indholdsListe->collapseAll();
        });
        foldRow->addWidget(knap);
    }
    oversigtLayout->addLayout(foldRow);
}
