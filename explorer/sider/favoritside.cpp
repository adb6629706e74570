// The explorer's favourite pages: the favourite folders or files, their buttons and enable rules,
// and the outlines made from the lists.
#include "explorer/sider/favoritside.h"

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
#include "platform/shell.h"

#include <QAction>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

// One class serves both favourite pages, and filer selects the names, texts, button order and
// extra open buttons. The lambdas reach the list through komponent, and FavListe only exists after
// the assignment near the end, so no action may fire before the constructor returns.
Favoritside::Favoritside(Programkontekst& main, Sidevaert& vaert, bool filer, const QString& listefil, QWidget* parent)
    : QWidget(parent)
    , main(main)
    , vaert(vaert)
    , filer(filer)
{
    Handlingsregler& regler = vaert.handlingsregler();
    setObjectName(filer ? QStringLiteral("sideFav2") : QStringLiteral("sideFav1"));
    auto* layout = new QVBoxLayout(this);
    auto* knapper = new QWidget(this);
    auto* raekke = new Ombrydningslayout(knapper);
    // Dereferences FavListe each time it is called, not when the lambda is created. That is why
    // lambdas built before FavListe exists still work later.
    const auto komponent = [this]() -> TReopenFilerX& { return *FavListe; };
    QListWidget* liste =
        listeboks(filer ? "favfilerListe" : "favoritliste",
                  filer ? QStringLiteral("Favoritfiler") : QStringLiteral("Favoritmapper"), &regler, this);
    // The list's current row, which is -1 when nothing is selected.
    const auto valgt = [liste] { return liste->currentRow(); };
    // The stored path of the selected entry, looked up by its row in the reopen list.
    const auto sti = [komponent, valgt] { return komponent().GetFilnavn(valgt()); };
    const char* hjaelp = filer ? "fInformation" : "mInformation";
    QToolButton* information =
        hjaelpKnap(hjaelp, QStringLiteral("Information"),
                   filer ? QStringLiteral("Favoritfiler.html") : QStringLiteral("Favoritmapper.html"), main, knapper);
    const QString tom = QStringLiteral("Der blev ikke fundet eksisterende emner i favoritlisten.");
    // On the file page this goes to the selected file in structure 2; on the folder page it goes
    // to the folder.
    QToolButton* vis = listeknap(
        this, regler, filer ? "FLVisMappe" : "MLVisMappe",
        filer ? QStringLiteral("Indstil Struktur 2 til valgte fils mappe")
              : QStringLiteral("Indstil Struktur 2 til valgte mappe"),
        QStyle::SP_DirOpenIcon,
        [this, sti] { this->filer ? this->vaert.gaaTilFil(sti()) : this->vaert.gaaTilMappe(sti()); }, knapper);
    // The point outline and the level outline differ only in the flags after filer. tom is the
    // message for when the list has no existing entries.
    QToolButton* punkt = listeknap(
        this, regler, filer ? "fxStruktur" : "fStruktur", QStringLiteral("Fremstil en punktstruktur"),
        QStyle::SP_FileDialogListView,
        [this, komponent, filer, tom] { listestruktur(this->vaert, this->main, komponent(), filer, true, filer, tom); },
        knapper);
    QToolButton* niveau = listeknap(
        this, regler, filer ? "fxStruktur1" : "fStruktur1", QStringLiteral("Fremstil en niveaustruktur"),
        QStyle::SP_FileDialogDetailedView,
        [this, komponent, filer, tom] {
            listestruktur(this->vaert, this->main, komponent(), filer, false, false, tom);
        },
        knapper);
    // Moves the selected entry one place up (-1) or, in the next button, down (+1).
    QToolButton* op = listeknap(
        this, regler, filer ? "FLop" : "fOp", QStringLiteral("Flyt valgte op"), QStyle::SP_ArrowUp,
        [this, komponent, valgt] { flyt(komponent(), valgt(), -1); }, knapper);
    QToolButton* ned = listeknap(
        this, regler, filer ? "FLned" : "fNed", QStringLiteral("Flyt valgte ned"), QStyle::SP_ArrowDown,
        [this, komponent, valgt] { flyt(komponent(), valgt(), 1); }, knapper);
    QToolButton* sletEn = listeknap(
        this, regler, filer ? "FLsletValgte" : "fSletValgte", QStringLiteral("Slet valgte element fra listen"),
        QStyle::SP_DialogDiscardButton, [this, komponent, valgt] { sletValgte(komponent(), valgt()); }, knapper);
    QToolButton* sletAlle = listeknap(
        this, regler, filer ? "FLsletAlle" : "fSletAlle", QStringLiteral("Slet alle elementer fra listen"),
        QStyle::SP_DialogResetButton, [komponent] { komponent().SletAlleItems(); }, knapper);
    // Puts the selected path on the program's clipboard through tilKlipbordet. That function first
    // checks the path is of the page's kind.
    QToolButton* kopier = listeknap(
        this, regler, filer ? "fLkopier" : "fKopier",
        filer ? QStringLiteral("Indsæt valgte fil i klipbordet") : QStringLiteral("Indsæt valgte mappe i klipbordet"),
        filer ? QStyle::SP_FileLinkIcon : QStyle::SP_DirLinkIcon, [this, sti] { tilKlipbordet(sti()); }, knapper);
    // The buttons in the order each page shows them.
    const QList<QToolButton*> orden = filer ? QList{vis, punkt, op, niveau, sletAlle, sletEn, ned, information, kopier}
                                            : QList{op, ned, punkt, sletAlle, sletEn, niveau, information, vis, kopier};
    for (QToolButton* knap : orden)
        raekke->addWidget(knap);
    layout->addWidget(knapper);
    layout->addWidget(liste, 1);

    // Only the file page gets the Program, Rediger and Kør buttons.
    if (filer) {
        auto* aabning = new QHBoxLayout;
        const struct {
            const char* navn;
            const char* tekst;
            const char* hint;
            std::function<void()> udfoer;
        } knapperTilFil[] = {
            {"FLopenProgram", "Program", "Kør aktive program med valgte fil som parameter",
             [this, sti] {
                 // Runs only when the path is an existing file. The configured program gets the
                 // path, quoted by platform::quoteArgument, as its argument; otherwise only a
                 // message is shown.
                 if (QFileInfo(sti()).isFile())
                     this->main.OpenFilMedProgram(this->main.opt.exeProgram, platform::quoteArgument(sti()));
                 else
                     this->main.beskeder()->sig(QStringLiteral("Filen kunne ikke findes."));
             }},
            {"FLopenEdit", "Rediger", "Åben valgte fil i listen til redigering, hvis muligt",
             [this, sti] { koer(sti(), true); }},
            {"FLopen", "Kør", "Forsøg at køre valgte fil i listen", [this, sti] { koer(sti(), false); }},
        };
        // The hint becomes the tooltip through nyHandling, and the short text is set on the action
        // afterwards.
        for (const auto& k : knapperTilFil) {
            QAction* action = nyHandling(this, regler, k.navn, QString::fromUtf8(k.hint), {}, k.udfoer);
            action->setText(QString::fromUtf8(k.tekst));
            auto* knap = new QToolButton(this);
            knap->setDefaultAction(action);
            aabning->addWidget(knap);
        }
        aabning->addStretch();
        layout->addLayout(aabning);
    }

    auto* edit = new QLineEdit(this);
    edit->setObjectName(filer ? QStringLiteral("RenamFEdit") : QStringLiteral("RenamMEdit"));
    edit->setToolTip(QStringLiteral("Indfør ny tekst til valgte punkt"));
    RenamEdit = edit;
    // Every edit of the text asks the rules to re-evaluate, because the rename, copy-text and
    // show-name actions depend on the field having text.
    connect(edit, &QLineEdit::textChanged, &regler, &Handlingsregler::opdaterSenere);
    layout->addWidget(edit);
    auto* tekstknapper = new QWidget(this);
    auto* tekstraekke = new Ombrydningslayout(tekstknapper);
    QToolButton* omdoeb = listeknap(
        this, regler, filer ? "FLRenameCaption" : "fRenameCaption", QStringLiteral("Omdøb valgte elements tekst"),
        QStyle::SP_DialogApplyButton,
        [komponent, valgt, edit] {
            // Renames the selected entry's caption to the field's text, then empties the field.
            // The empty field disables the rename action again.
            komponent().SetCaption(valgt(), edit->text());
            edit->clear();
        },
        tekstknapper);
    // Pressing Enter renames only when the button's own rule allows it, the same guard a click
    // has.
    connect(edit, &QLineEdit::returnPressed, this, [omdoeb] {
        if (omdoeb->defaultAction()->isEnabled())
            omdoeb->defaultAction()->trigger();
    });
    QToolButton* saetInd = listeknap(
        this, regler, filer ? "pasteFavFiler" : "pasteFavMapper", QStringLiteral("Sæt ind fra klipbord"),
        QStyle::SP_ArrowDown,
        [edit] {
            // Selecting everything first makes insert replace the whole field with the clipboard
            // text, with line breaks removed.
            edit->selectAll();
            edit->insert(udenLinjeskift(QGuiApplication::clipboard()->text()));
        },
        tekstknapper);
    QToolButton* kopierTekst = listeknap(
        this, regler, filer ? "kopierFavFiler" : "kopierFavMapper", QStringLiteral("Kopier til klipbord"),
        QStyle::SP_ArrowUp,
        [edit] {
            // Copies the whole field's text to the system clipboard.
            edit->selectAll();
            QGuiApplication::clipboard()->setText(edit->text());
        },
        tekstknapper);
    QAction* navn =
        nyHandling(this, regler, filer ? "visFavFilnavn" : "visFavMappenavn",
                   filer ? QStringLiteral("Vis elementets filnavn") : QStringLiteral("Vis elementets mappenavn"), {},
                   [this, komponent, valgt] {
                       // The file page shows the file's folder and name in a message; the folder
                       // page passes the work to visMappenavn.
                       if (this->filer)
                           visFilnavn(valgt());
                       else
                           visMappenavn(this->main, komponent(), valgt(), QStringLiteral("Filen kunne ikke findes."));
                   });
    navn->setText(filer ? QStringLiteral("Vis filnavn") : QStringLiteral("Vis mappenavn"));
    QPushButton* sorter = tekstknap(
        filer ? "sorterFilFavKnap" : "sorterMappeFavKnap", QStringLiteral("Sorter"),
        filer ? QStringLiteral("Sorter fillisten alfabetisk") : QStringLiteral("Sorter mappelisten alfabetisk"),
        tekstknapper);
    // Sorts the list alphabetically; this button has no enable rule.
    connect(sorter, &QPushButton::clicked, this, [komponent] { komponent().sorterListe(); });
    for (QWidget* knap : std::initializer_list<QWidget*>{omdoeb, saetInd, kopierTekst})
        tekstraekke->addWidget(knap);
    tekstraekke->addWidget(
        knapFor(navn, filer ? QStringLiteral("Filnavn") : QStringLiteral("Mappenavn"),
                filer ? QStringLiteral("Vis valgte elements filnavn") : QStringLiteral("Vis valgte elements mappenavn"),
                tekstknapper));
    tekstraekke->addWidget(sorter);
    layout->addWidget(tekstknapper);
    // Enter or Space on a line shows it in the folder-and-file tree, when that is allowed.
    new AktiverTaster(liste, [vis] {
        if (vis->defaultAction()->isEnabled())
            vis->defaultAction()->trigger();
    });

    // Registers an enable rule on the action behind a tool button.
    const auto regel = [&regler](QToolButton* knap, std::function<bool()> Update) {
        regler.tilfoej(knap->defaultAction(), std::move(Update));
    };
    const auto antal = [liste] { return liste->count(); };
    const auto linje = [valgt] { return valgt() >= 0; };
    const auto tekst = [edit] { return !edit->text().isEmpty(); };
    for (QToolButton* knap : {vis, sletEn, kopier})
        regel(knap, linje);
    // The first line cannot move up, so a row above 0 is needed.
    regel(op, [valgt] { return valgt() > 0; });
    // The last line cannot move down. With 5 lines, rows 0 to 3 qualify and row 4 does not.
    regel(ned, [valgt, antal] { return valgt() >= 0 && valgt() < antal() - 1; });
    for (QToolButton* knap : {sletAlle, punkt, niveau})
        regel(knap, [antal] { return antal() > 0; });
    // Renaming needs both a selected line and text in the field.
    regel(omdoeb, [linje, tekst] { return linje() && tekst(); });
    regel(kopierTekst, tekst);
    // Reads the flag that forbindListen keeps, instead of querying the clipboard on every pass of
    // the rules.
    regel(saetInd, [this] { return systemklipbordHarTekst; });
    // The show-name action is enabled only while the edit field holds text.
    regler.tilfoej(navn, tekst);
    if (filer) {
        for (const char* navn2 : {"FLopen", "FLopenEdit"})
            regler.tilfoej(findChild<QAction*>(QLatin1String(navn2)), linje);
        // Running with the program also needs a program to be configured in the options.
        regler.tilfoej(findChild<QAction*>(QStringLiteral("FLopenProgram")),
                       [this, linje] { return linje() && !this->main.opt.exeProgram.isEmpty(); });
    }
    // From this point on, the komponent lambdas have a list to reach.
    FavListe = new TReopenFilerX(this);
    // Loads the list from listefil as file or folder entries and ties it to the list widget.
    forbindListe(*FavListe, main, listefil, filer ? itFil : itBibliotek, liste);
    // On the file page a double-click runs the file with mode 0, as Kør does. On the folder page
    // it goes to the folder.
    if (filer)
        FavListe->OnDblListeKlik = [this](const QString&, const QString& sti) { this->main.runFilname(sti, 0); };
    else
        FavListe->OnDblListeKlik = [this](const QString&, const QString& sti) { this->vaert.gaaTilMappe(sti); };
    forbindListen();
}

void Favoritside::forbindListen()
{
    // A click also puts the caption into the page's edit field.
    FavListe->OnListeKlik = [this](const QString& caption, const QString& sti) {
        // A click puts the caption into the rename field and shows the entry's path.
        RenamEdit->setText(caption);
        main.UdskrivInfo(sti);
    };
    // Whether the system clipboard holds text is kept from its changes: reading it on every pass
    // of the rules would ask the program that owns it each time.
    QClipboard* klipbord = QGuiApplication::clipboard();
    const auto husk = [this, klipbord] {
        // A null mimeData, non-text data or an empty text all count as no text.
        const QMimeData* data = klipbord->mimeData();
        systemklipbordHarTekst = data && data->hasText() && !data->text().isEmpty();
        vaert.handlingsregler().opdaterSenere();
    };
    connect(klipbord, &QClipboard::dataChanged, this, husk);
    // Called once now, so the flag is correct before the first clipboard change arrives.
    husk();
}

void Favoritside::visFilnavn(int index)
{
    // A negative index, meaning no selection, returns without any message.
    if (index < 0)
        return;
    const QFileInfo fil(FavListe->GetFilnavn(index));
    main.beskeder()->sig(fil.isFile() ? QStringLiteral("Mappenavn:\r") + fil.absolutePath() +
                                            QStringLiteral("\rFilnavn:\r") + fil.fileName()
                                      : QStringLiteral("Filen kunne ikke findes."));
}

void Favoritside::koer(const QString& fil, bool redigering)
{
    if (!QFileInfo(fil).isFile()) {
        main.beskeder()->sig(QStringLiteral("Filen kunne ikke findes."));
        return;
    }
    // Mode 1 opens the file for editing and mode 0 runs it, after the check that it exists.
    main.runFilname(fil, redigering ? 1 : 0);
}

void Favoritside::tilKlipbordet(const QString& sti)
{
    const QFileInfo element(sti);
    // The entry must match the page: a file on the file page, a folder on the folder page. A
    // missing path or one of the wrong kind gives a message and nothing is added.
    if (filer ? !element.isFile() : !element.isDir()) {
        main.beskeder()->sig(filer ? QStringLiteral("Filen kunne ikke findes.\rSlet eventuelt valgte element.")
                                   : QStringLiteral("Mappen kunne ikke findes.\rSlet eventuelt valgte element."));
        return;
    }
    vaert.tilKlipbordet(sti, filer);
}
