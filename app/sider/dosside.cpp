// The page "Dos": the list of console commands, each a file in dosMappe whose name is the command
// and whose lines are its description, and the buttons that open a console or the run box.
#include "app/sider/dosside.h"

#include "app/gemtekstfil.h"
#include "app/handlingsregler.h"
#include "app/kontroller.h"
#include "app/ombrydningslayout.h"
#include "app/ombrudtefaner.h"
#include "app/programkontekst.h"
#include "app/soegpaanettet.h"
#include "app/treopenfiler.h"
#include "core/beskeder.h"
#include "core/pathhelpers.h"
#include "core/tekstfilnavn.h"
#include "platform/textfile.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The command file in the folder that is the command: the one whose name equals the file name
// with the letters A to Z folded (so "Dir" is the command of "dir.txt"), else the file name itself.
QString kommandofil(const QString& mappe, const QString& filnavn)
{
    // Hidden and system files are listed too, so a command file stored with those attributes is
    // still matched. The first matching name wins. mappe is joined to the name with no separator
    // added, so it must already end in one.
    const QStringList navne = QDir(mappe).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& navn : navne)
        if (sammeTekst(navn, filnavn))
            return mappe + navn;
    // With no match, the name given is used as it stands, so a new file keeps the spelling the
    // user typed.
    return mappe + filnavn;
}

// completeBaseName drops only the last suffix: "git.log.txt" becomes "git.log". tekstAfFilnavn
// then gives the caption shown in the list.
QString kommandoAf(const QString& fil) { return tekstAfFilnavn(QFileInfo(fil).completeBaseName()); }


}  // namespace

// The page has two tabs, the command list with its buttons and the entry form, above a row of
// console buttons. Every action is paired with an enabling test kept in regler. Selection and text
// changes call opdaterSenere, which reruns those tests instead of enabling buttons by hand.
Dosside::Dosside(Programkontekst& program, QWidget* parent)
    : QWidget(parent), program(program), regler(new Handlingsregler(this)), dosFiler(new TReopenFilerY(this))
{
    QWidget* side = this;
    dosFiler->Itemtype = itFil;
    auto* dosBog = new QTabWidget(side);
    dosBog->setObjectName(QStringLiteral("dosBog"));
    auto* kommandoside = new QWidget(dosBog);
    auto* indfoerside = new QWidget(dosBog);
    dosBog->addTab(kommandoside, QStringLiteral("Dos kommandoer"));
    dosBog->addTab(indfoerside, QStringLiteral("Indfør kommandoer"));

    // The list and the description of the selected command.
    dosBoxen = new QListWidget(kommandoside);
    dosBoxen->setObjectName(QStringLiteral("dosBoxen"));
    dosBoxen->setMinimumHeight(200);
    // dosFiler holds the rows of dosBoxen. The page reads each row's caption and file name back
    // from it by row number.
    dosFiler->setListeBoks(dosBoxen, QColor(255, 128, 128), 19);
    MemoDos = new QPlainTextEdit(kommandoside);
    MemoDos->setObjectName(QStringLiteral("MemoDos"));
    MemoDos->setReadOnly(true);
    MemoDos->setMinimumHeight(90);
    // The selected command's description, however it was selected; a click on a command whose file
    // is gone says so (the list's own test).
    connect(dosBoxen, &QListWidget::currentRowChanged, this, [this](int row) {
        // An unreadable file shows as an empty description, because value_or turns the missing
        // lines into an empty list. The lines are joined back with newlines.
        MemoDos->setPlainText(platform::readTextLines(dosFiler->GetFilnavn(row)).value_or(QStringList()).join(u'\n'));
    });

    // Pairs each action with its enabling test in regler, so the test is rerun by every
    // opdaterSenere call rather than at the places that change the state.
    const auto valgt = [this] { return dosBoxen->currentRow(); };
    const auto handlingMedRegel = [this](const char* navn, const QString& tekst, const QString& hint,
                                         std::function<void()> udfoer, std::function<bool()> Update) {
        QAction* action = regler->handlingMedGenvej(navn, tekst, hint, {}, std::move(udfoer));
        regler->tilfoej(action, std::move(Update));
        return action;
    };
    // dosBog is captured so that redigerDos can switch to the entry tab after filling in the form.
    QAction* aRediger = handlingMedRegel("aRediger", QStringLiteral("Rediger"), QStringLiteral("Rediger valgte"),
                                         [this, dosBog] { redigerDos(dosBog); }, [valgt] { return valgt() >= 0; });
    QAction* aSletDos = handlingMedRegel("aSletDos", QStringLiteral("Slet valgte"), QStringLiteral("Slet valgte"),
                                         [this] { aSletDosExecute(); }, [valgt] { return valgt() >= 0; });
    QAction* aSletAltDos = handlingMedRegel(
        "aSletAltDos", QStringLiteral("Slet alt"), QStringLiteral("Sletter alle kommandoer, der er indført i listen"),
        [this] {
            // Gem is enabled only when SletAlleItems reports success, which marks the list shown
            // as differing from its file.
            if (dosFiler->SletAlleItems())
                gemDosKnap->setEnabled(true);
        },
        [this] { return dosFiler->Antal() > 0; });
    // Up needs a row above (row > 0) and down needs a row below (row < Antal - 1). With three
    // commands and row 2 selected, only up is enabled. With no selection (-1), neither is.
    QAction* aDosOp = handlingMedRegel("aDosOp", QString(), QStringLiteral("Flyt valgte op"),
                                       [this] { flytDos(-1); }, [valgt] { return valgt() > 0; });
    QAction* aDosNed = handlingMedRegel("aDosNed", QString(), QStringLiteral("Flyt valgte ned"), [this] { flytDos(1); },
                                        [this, valgt] { return valgt() >= 0 && valgt() < dosFiler->Antal() - 1; });
    QPushButton* sorterButton =
        tekstknap("sorterButton", QStringLiteral("Sorter"),
                  QStringLiteral("Sorter listen alfabetisk. Tryk Gem for at bevare listen som sorteret"), kommandoside);
    connect(sorterButton, &QPushButton::clicked, this, [this] { sorterDos(); });
    // A rule with no action: the lambda sets the button itself, since sorting fewer than two
    // commands changes nothing.
    regler->tilfoej([this, sorterButton] { sorterButton->setEnabled(dosFiler->Antal() >= 2); });
    // The list file is written only here and when a command is stored; the button tells whether
    // the list shown differs from it.
    gemDosKnap = tekstknap("gemDosKnap", QString(), QStringLiteral("Gem listen med aktuelle rækkefølge"), kommandoside);
    gemDosKnap->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    // Starts disabled because a freshly loaded list matches its file. Only deletes, moves, sorts
    // and failed saves enable it.
    gemDosKnap->setEnabled(false);
    connect(gemDosKnap, &QPushButton::clicked, this, [this] { gemDosListe(); });
    // Most tests depend on the current row, so each change of selection reruns them.
    connect(dosBoxen, &QListWidget::currentRowChanged, regler, &Handlingsregler::opdaterSenere);

    QPushButton* opKnap = knapFor(aDosOp, kommandoside);
    opKnap->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    QPushButton* nedKnap = knapFor(aDosNed, kommandoside);
    nedKnap->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    auto* kommandoKolonne = new QVBoxLayout(kommandoside);
    kommandoKolonne->addWidget(dosBoxen, 1);
    kommandoKolonne->addWidget(ombrudtRaekke(kommandoside, {knapFor(aRediger, kommandoside), knapFor(aSletDos, kommandoside),
                                                       knapFor(aSletAltDos, kommandoside), opKnap, nedKnap, sorterButton,
                                                       gemDosKnap}));
    kommandoKolonne->addWidget(MemoDos);

    // Typing in a command and its description.
    dosEdit = felt<QLineEdit>("dosEdit", QStringLiteral("Indfør ny tekst til valgte punkt"),
                              QStringLiteral("Indfør den nye kommando her"), indfoerside);
    dosMemo = felt<QPlainTextEdit>("dosMemo", QString(), QString(), indfoerside);
    dosMemo->setTabChangesFocus(true);
    dosCheck = new QCheckBox(QStringLiteral("Klargør til ny efter gem"), indfoerside);
    dosCheck->setObjectName(QStringLiteral("dosCheck"));
    dosCheck->setToolTip(QStringLiteral("Placer øverst eller nederst"));
    // Gem needs a command, a description and an edit to at least one of them since the last load,
    // store or clear. redigerDos and nyDos reset both modified flags, so a command that was only
    // reloaded cannot be stored again unchanged.
    const auto modificeret = [this] { return dosEdit->isModified() || dosMemo->document()->isModified(); };
    QAction* aInsertDos = handlingMedRegel(
        "aInsertDos", QStringLiteral("Gem"), QStringLiteral("Indfør kommandoen i kommandolisten"), [this] { aInsertDosExecute(); },
        [this, modificeret] { return !dosEdit->text().isEmpty() && !dosMemo->document()->isEmpty() && modificeret(); });
    QAction* aNyDos = handlingMedRegel("aNyDos", QStringLiteral("Ny"), QStringLiteral("Klargør til ny kommando"),
                                       [this] { nyDos(); },
                                       [this] { return !dosEdit->text().isEmpty() || !dosMemo->document()->isEmpty(); });
    // Searches the typed command, not the selected one, so it is enabled as soon as the field has
    // text.
    QAction* googleUrlDos = handlingMedRegel("googleUrlDos", QString(), QStringLiteral("Søg på Google"),
                                             [this] {
                                                 soegPaaNettet(*this->program.beskeder(), Soegetjeneste::Google,
                                                               dosEdit->text());
                                             },
                                             [this] { return !dosEdit->text().isEmpty(); });
    // Typing changes what Gem, Ny and the search allow, so both fields rerun the tests.
    connect(dosEdit, &QLineEdit::textChanged, regler, &Handlingsregler::opdaterSenere);
    connect(dosMemo, &QPlainTextEdit::textChanged, regler, &Handlingsregler::opdaterSenere);
    QPushButton* ButtonOpdater = knapFor(googleUrlDos, indfoerside);
    ButtonOpdater->setObjectName(QStringLiteral("ButtonOpdater"));
    ButtonOpdater->setIcon(style()->standardIcon(QStyle::SP_DriveNetIcon));

    auto* indfoerKolonne = new QVBoxLayout(indfoerside);
    indfoerKolonne->addWidget(new QLabel(QStringLiteral("Kommando"), indfoerside));
    indfoerKolonne->addWidget(dosEdit);
    indfoerKolonne->addWidget(new QLabel(QStringLiteral("Beskrivelse"), indfoerside));
    indfoerKolonne->addWidget(dosMemo, 1);
    indfoerKolonne->addWidget(
        ombrudtRaekke(indfoerside, {knapFor(aInsertDos, indfoerside), knapFor(aNyDos, indfoerside), ButtonOpdater}));
    indfoerKolonne->addWidget(dosCheck);

    // Below the commands, a console, PowerShell and the run box.
    const auto konsolknap = [&](const char* navn, const QString& tekst, const QString& hint, std::function<void()> klik) {
        QPushButton* knap = tekstknap(navn, tekst, hint, side);
        connect(knap, &QPushButton::clicked, this, std::move(klik));
        return knap;
    };
    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(medOmbrudteFaner(dosBog), 1);
    layout->addWidget(ombrudtRaekke(
        side, {konsolknap("dosKnap", QStringLiteral("Konsol"), QStringLiteral("Åben en dos-konsol"), [this] { Q_EMIT konsolOensket(); }),
               konsolknap("SpeedButton81", QStringLiteral("PowerShell"), QStringLiteral("Åben en PowerShell-konsol"),
                          [this] { Q_EMIT powerShellOensket(); }),
               konsolknap("goboxButton", QStringLiteral("Kørkassen"), QStringLiteral("Åbner Kør-kassen"),
                          [this] { Q_EMIT koerboksOensket(); })}));
    // Runs the tests once the page is built, so every action starts in the state that matches the
    // empty list and fields.
    regler->opdaterSenere();
}

void Dosside::setBeskeder(Beskeder* beskeder) { dosFiler->setBeskeder(beskeder); }

void Dosside::hentDosFiler()
{
    // The list file's path is set before anything is read or saved, because both HentReopenFiler
    // and GemReopenFiler use Itemfile.
    dosFiler->Itemfile = program.folders.OptMappe + QStringLiteral("dosfiler.txt");
    if (QFileInfo::exists(dosFiler->Itemfile)) {
        // An existing list file wins, and its order is kept even when files have been added to the
        // folder since.
        dosFiler->HentReopenFiler();
        return;
    }
    // A first start lists the command files there are, in name order, and keeps that list.
    const QFileInfoList filer = QDir(program.folders.dosMappe).entryInfoList(
        {QStringLiteral("*.txt")}, QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase | QDir::LocaleAware);
    // Only the first Filantal files in name order are listed. With a limit of 5 and 8 files, the
    // last 3 are left out.
    for (const QFileInfo& fil : filer.mid(0, dosFiler->Filantal))
        dosFiler->InsertItem(fil.filePath(), kommandoAf(fil.fileName()));
    dosBoxen->setCurrentRow(-1);
    // With no command files, no list file is written, so the next start scans the folder again.
    if (!filer.isEmpty())
        gemDosListe();
}

bool Dosside::gemDosListe()
{
    // The list says itself when its file could not be written.
    if (!dosFiler->GemReopenFiler()) {
        // Enabled again so the user can retry; the list shown still differs from its file.
        gemDosKnap->setEnabled(true);
        return false;
    }
    gemDosKnap->setEnabled(false);
    return true;
}

void Dosside::aInsertDosExecute()
{
    // Trimmed first so surrounding spaces do not become part of the file name. tekstfilnavn gives
    // nothing when the text cannot serve as one.
    const std::optional<QString> filnavn = tekstfilnavn(dosEdit->text().trimmed());
    if (!filnavn) {
        program.beskeder()->sig(QStringLiteral("Teksten kan ikke bruges som filnavn."));
        return;
    }
    // Reuses an existing file whose name matches the one given, so storing a command under a name
    // that differs only in case overwrites that file instead of adding a second one.
    const QString fil = kommandofil(program.folders.dosMappe, *filnavn);
    // The command is taken from the resolved file, so its caption follows the existing file's
    // spelling. If the folder holds "dir.txt" and the typed text maps to "DIR.txt", fil is
    // "…dir.txt" and the caption comes from "dir".
    const QString kommando = kommandoAf(fil);
    // Answering no stops before anything is written, so both the file and the list stay as they
    // were.
    if (QFileInfo::exists(fil)
        && !program.beskeder()->spoerg(QStringLiteral("Filen ") + kommando + QStringLiteral(" eksisterer allerede.\nSkal den overskrives?"),
                               Beskeder::AlleCheck::Skjul).ja)
        return;
    // gemTekstfil is given the message boxes and reports its own failure. Returning here keeps the
    // list and the modified flags unchanged.
    if (!gemTekstfil(*program.beskeder(), fil, dosMemo->toPlainText()))
        return;
    dosFiler->InsertItem(fil, kommando);
    // On a failed save the modified flags are left set, so Gem stays enabled for another try.
    if (!gemDosListe())
        return;
    // currentRowChanged does not fire when the selected command's own file is rewritten, so its
    // description is refreshed here.
    if (dosFiler->GetFilnavn(dosBoxen->currentRow()) == fil)
        MemoDos->setPlainText(dosMemo->toPlainText());
    dosEdit->setModified(false);
    dosMemo->document()->setModified(false);
    // The check box decides whether the fields are emptied for the next command or keep the one
    // just stored.
    if (dosCheck->isChecked())
        nyDos();
}

void Dosside::aSletDosExecute()
{
    const int row = dosBoxen->currentRow();
    // Nothing happens with no selection or when the user answers no.
    if (row < 0
        || !program.beskeder()->spoerg(QStringLiteral("Skal kommandoen ") + dosFiler->GetCaption(row) + QStringLiteral(" slettes?"),
                               Beskeder::AlleCheck::Skjul).ja)
        return;
    dosFiler->DeleteItem(row);
    // Selects the row that took the deleted one's place, or the new last row. Deleting row 4 of 5
    // selects row 3, and deleting the only command selects -1. The file is not written; Gem is
    // enabled instead.
    dosBoxen->setCurrentRow(std::min(row, dosFiler->Antal() - 1));
    gemDosKnap->setEnabled(true);
}

void Dosside::flytDos(int retning)
{
    const int row = dosBoxen->currentRow();
    // flytOp and flytNed report whether a move happened, so a move at either end changes nothing
    // here.
    if (!(retning < 0 ? dosFiler->flytOp(row) : dosFiler->flytNed(row)))
        return;
    // The rows are rebuilt after a move, and the selection follows the moved command: row 2 moved
    // up becomes row 1.
    dosFiler->MakeListeMenu();
    dosBoxen->setCurrentRow(row + retning);
    gemDosKnap->setEnabled(true);
}

void Dosside::sorterDos()
{
    const int antal = dosFiler->Antal();
    if (antal < 2)
        return;
    // The selected command is remembered by its file name, because its row changes during sorting.
    const QString valgtFil = dosFiler->GetFilnavn(dosBoxen->currentRow());
    const auto stoerre = [this](int a, int b) { return sammenlignTekst(dosFiler->GetCaption(a), dosFiler->GetCaption(b)) > 0; };
    // Each entry goes down past the smaller ones below it and then up past the greater ones above
    // it, pass after pass, until a pass moves nothing.
    bool flyttet = false;
    // A trace with captions [c, a, b]: for i = 0, c moves down past a and then past b, giving [a,
    // b, c]. The next pass moves nothing and ends the loop. flyttet remembers whether any pass
    // moved something.
    for (bool flytter = true; flytter;) {
        flytter = false;
        for (int i = 0; i < antal; ++i) {
            int j = i;
            while (j < antal - 1 && stoerre(j, j + 1)) {
                dosFiler->flytNed(j++);
                flytter = true;
            }
            while (j > 0 && stoerre(j - 1, j)) {
                dosFiler->flytOp(j--);
                flytter = true;
            }
        }
        flyttet = flyttet || flytter;
    }
    // A list that is already sorted is reported and left alone, so Gem does not become enabled.
    if (!flyttet) {
        program.beskeder()->sig(QStringLiteral("Listen var sorteret i forvejen.\nDer blev altså ikke flyttet nogen elementer."));
        return;
    }
    // The rows are rebuilt once after all moves rather than after each one, and the remembered
    // command is selected again at its new row.
    dosFiler->MakeListeMenu();
    // When no file name was remembered, the selection is left as it is.
    for (int i = 0; i < antal; ++i)
        if (!valgtFil.isEmpty() && dosFiler->GetFilnavn(i) == valgtFil)
            dosBoxen->setCurrentRow(i);
    gemDosKnap->setEnabled(true);
}

void Dosside::redigerDos(QTabWidget* dosBog)
{
    const int row = dosBoxen->currentRow();
    if (row < 0)
        return;
    // The caption and the file's text fill the form. The modified flags are then cleared so that
    // Gem waits for a real edit.
    dosEdit->setText(dosFiler->GetCaption(row));
    dosMemo->setPlainText(platform::readTextLines(dosFiler->GetFilnavn(row)).value_or(QStringList()).join(u'\n'));
    dosEdit->setModified(false);
    dosMemo->document()->setModified(false);
    // Index 1 is the entry tab, the second one added to dosBog.
    dosBog->setCurrentIndex(1);
}

void Dosside::nyDos()
{
    dosEdit->clear();
    dosMemo->clear();
    // Replaces the placeholder set when the field was made, marking the fields as ready for a new
    // command.
    dosEdit->setPlaceholderText(QStringLiteral("Indfør ny kommando"));
    // Both flags are cleared after clear(), so Gem and Ny are enabled again only by typing.
    dosEdit->setModified(false);
    dosMemo->document()->setModified(false);
    dosEdit->setFocus();
}
