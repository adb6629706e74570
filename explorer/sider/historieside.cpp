// The explorer's page of visited folders: its buttons and enable rules, and the outlines made from
// the list.
#include "explorer/sider/historieside.h"

#include "app/aktivertaster.h"
#include "app/handlingsregler.h"
#include "app/kontroller.h"
#include "app/ombrydningslayout.h"
#include "app/programkontekst.h"
#include "app/treopenfiler.h"
#include "core/beskeder.h"
#include "core/pathhelpers.h"
#include "explorer/sider/hjaelpknap.h"
#include "explorer/sider/listeboks.h"
#include "explorer/sider/sidedele.h"
#include "explorer/sider/sidevaert.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QString historieTom() { return QStringLiteral("Der blev ikke fundet eksisterende emner i historielisten."); }

}  // namespace

// Builds the title row, the wrapping row of list buttons, the list box, the bottom buttons and
// then the enable rules. HistorieListe is null until the list box is made further down. The
// lambdas that capture this read it only when called, so they work once the box exists. The rules
// find their actions by object name, so they are added after listeknap has created those actions.
Historieside::Historieside(Programkontekst& main, Sidevaert& vaert, const QString& listefil, QWidget* parent)
    : QWidget(parent)
    , historieDir(new TReopenFilerY(this))
    , main(main)
    , vaert(vaert)
{
    setObjectName(QStringLiteral("sideH2"));
    Handlingsregler& regler = vaert.handlingsregler();
    auto* layout = new QVBoxLayout(this);
    auto* titel = hjaelpRaekke(hjaelpKnap("hInformation", QStringLiteral("Information om Historielisten"),
                                          QStringLiteral("Besøgte mapper.html"), main, this));
    titel->insertWidget(0, new QLabel(QStringLiteral("Besøgte mapper"), this));
    layout->addLayout(titel);
    auto* knapper = new QWidget(this);
    auto* raekke = new Ombrydningslayout(knapper);
    // Reads the selected row at call time; it is -1 when no line is selected.
    const auto valgt = [this] { return HistorieListe->currentRow(); };
    raekke->addWidget(listeknap(
        this, regler, "hGem", QStringLiteral("Gem nuværende liste"), QStyle::SP_DialogSaveButton,
        [this] {
            // When saving fails, HListeForandret keeps its value, so "hGem" stays enabled.
            if (!historieDir->GemReopenFiler())
                return;
            HListeForandret = false;
            this->main.UdskrivInfo(QStringLiteral("Listen er gemt!"));
        },
        knapper));
    raekke->addWidget(listeknap(
        this, regler, "hHent", QStringLiteral("Erstat nuværende liste med den tidligere gemte"),
        QStyle::SP_DialogOpenButton,
        [this] {
            // With no saved file the list is left as it is and only a message is shown.
            if (!QFileInfo::exists(historieDir->Itemfile)) {
                this->main.beskeder()->sig(QStringLiteral("Der blev ikke fundet en gemt historieliste."));
                return;
            }
            historieDir->HentReopenFiler();
            HListeForandret = false;
            this->main.UdskrivInfo(QStringLiteral("Listen er hentet!"));
        },
        knapper));
    raekke->addWidget(listeknap(
        this, regler, "hStruktur2", QStringLiteral("Fremstil en niveaustruktur"), QStyle::SP_FileDialogDetailedView,
        [this] { listestruktur(this->vaert, this->main, *historieDir, false, false, false, historieTom()); }, knapper));
    raekke->addWidget(listeknap(
        this, regler, "hStruktur", QStringLiteral("Fremstil en punktstruktur"), QStyle::SP_FileDialogListView,
        [this] { listestruktur(this->vaert, this->main, *historieDir, false, true, false, historieTom()); }, knapper));
    raekke->addWidget(listeknap(
        this, regler, "hSlet", QStringLiteral("Slet valgte"), QStyle::SP_DialogDiscardButton,
        [this, valgt] {
            // Only reachable with a selected line, since the rule for "hSlet" enables it just for
            // valgt() >= 0. The list then counts as changed.
            sletValgte(*historieDir, valgt());
            HListeForandret = true;
        },
        knapper));
    raekke->addWidget(listeknap(
        this, regler, "hNed", QStringLiteral("Flyt valgte ned"), QStyle::SP_ArrowDown,
        [this, valgt] {
            // flyt reports whether a line moved, and only a real move marks the list changed; +1
            // moves down and -1 moves up.
            if (flyt(*historieDir, valgt(), 1))
                HListeForandret = true;
        },
        knapper));
    raekke->addWidget(listeknap(
        this, regler, "hOp", QStringLiteral("Flyt valgte op"), QStyle::SP_ArrowUp,
        [this, valgt] {
            if (flyt(*historieDir, valgt(), -1))
                HListeForandret = true;
        },
        knapper));
    raekke->addWidget(listeknap(
        this, regler, "hClearListe", QStringLiteral("Ryd hele listen"), QStyle::SP_DialogResetButton,
        [this] { historieDir->SletAlleItems(); }, knapper));
    layout->addWidget(knapper);
    // Passing the rules means that inserting or removing lines and changing the selection run the
    // rules again. That keeps "hOp", "hNed", "hSlet" and the rest in step with the box.
    HistorieListe = listeboks("HistorieListe", QString(), &regler, this);
    // Activating a line by key goes to its folder only when a line is selected.
    new AktiverTaster(HistorieListe, [this, valgt] {
        if (valgt() >= 0)
            skiftHisDir();
    });
    layout->addWidget(HistorieListe, 1);
    auto* bund = new QHBoxLayout;
    QPushButton* mappenavn =
        tekstknap("bmMappenavn", QStringLiteral("Mappenavn"), QStringLiteral("Vis valgte elements mappenavn"), this);
    connect(mappenavn, &QPushButton::clicked, this, [this, valgt] {
        visMappenavn(this->main, *historieDir, valgt(), QStringLiteral("Mappen kunne ikke findes."));
    });
    QPushButton* sorter =
        tekstknap("bmSorter", QStringLiteral("Sorter"), QStringLiteral("Sorter mappelisten alfabetisk"), this);
    connect(sorter, &QPushButton::clicked, this, [this] { historieDir->sorterListe(); });
    bund->addWidget(mappenavn);
    bund->addWidget(sorter);
    bund->addStretch();
    layout->addLayout(bund);

    // Looks the action up among this page's children by the name given to listeknap and ties it to
    // its enable test.
    const auto regel = [this, &regler](const char* navn, std::function<bool()> Update) {
        regler.tilfoej(findChild<QAction*>(QLatin1String(navn)), std::move(Update));
    };
    const auto antal = [this] { return HistorieListe->count(); };
    regel("hGem", [this] { return HListeForandret; });
    regel("hOp", [valgt] { return valgt() > 0; });
    // With 3 lines, row 1 gives 1 < 2 and is enabled, while row 2 gives 2 < 2 and is not; the last
    // line cannot move down.
    regel("hNed", [valgt, antal] { return valgt() >= 0 && valgt() < antal() - 1; });
    regel("hSlet", [valgt] { return valgt() >= 0; });
    // Clearing and both outlines need at least one line.
    for (const char* navn : {"hClearListe", "hStruktur", "hStruktur2"})
        regel(navn, [antal] { return antal() > 0; });
    // Ties the list to its box and to the file listefil, with entries of type itBibliotek.
    forbindListe(*historieDir, main, listefil, itBibliotek, HistorieListe);
    // A double click on a line goes to that line's folder.
    historieDir->OnDblListeKlik = [this](const QString&, const QString& sti) { this->vaert.gaaTilMappe(sti); };
}

void Historieside::besoegt(const QString& mappe)
{
    // The caption is the folder's last name from getLastDirectory, and the whole path is stored
    // with it.
    historieDir->InsertItem(mappe, getLastDirectory(mappe));
    HListeForandret = true;
}

// Wraps round the ends: with 4 lines, row 0 and retning -1 gives row 3, and row 3 and +1 gives row
// 0. With no selection (row -1), -1 selects the last line and +1 selects the first.
void Historieside::skift(int retning)
{
    const int row = HistorieListe->currentRow();
    if (retning < 0)
        HistorieListe->setCurrentRow(row <= 0 ? HistorieListe->count() - 1 : row - 1);
    else
        HistorieListe->setCurrentRow(row >= HistorieListe->count() - 1 ? 0 : row + 1);
    skiftHisDir();
}

// A single line is excluded because stepping from it would land on the same line again.
bool Historieside::kanSkifte() const { return HistorieListe->currentRow() >= 0 && HistorieListe->count() > 1; }

void Historieside::skiftHisDir()
{
    // The folder is entered only if the stored path still is a folder; otherwise nothing happens.
    const QString sti = historieDir->GetFilnavn(HistorieListe->currentRow());
    if (QFileInfo(sti).isDir())
        vaert.gaaTilMappe(sti);
}
