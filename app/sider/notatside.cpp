// The page "Notater": plain-text notes in NotatMappe, one file per heading.
#include "app/sider/notatside.h"

#include "app/elementvinduer.h"
#include "app/gemtekstfil.h"
#include "app/handlingsregler.h"
#include "app/kontroller.h"
#include "app/linjetegner.h"
#include "app/programkontekst.h"
#include "app/soegpaanettet.h"
#include "core/beskeder.h"
#include "core/tekstfilnavn.h"
#include "platform/textfile.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

// Lays out the heading field, the counter label, the note list, the Gem and Hent buttons, a row of
// icon buttons and the note text in one grid. It then wires the rules that enable Gem and Hent.
// The list stays empty until loadNotater is called.
Notatside::Notatside(Programkontekst& program, std::function<StifinderVindue*()> aktivStifinder, QWidget* parent)
    : QWidget(parent), program(program), aktivStifinder(std::move(aktivStifinder)), regler(new Handlingsregler(this))
{
    setObjectName(QStringLiteral("notatIndhold"));
    QWidget* side = this;
    auto* gitter = new QGridLayout(side);
    notatEdit = felt<QLineEdit>("notatEdit", QStringLiteral("Overskriften danner filnavnet"),
                                QStringLiteral("Indfør ny eller vælg eksisterende"), side);
    NotatLabel = new QLabel(side);
    NotatLabel->setObjectName(QStringLiteral("NotatLabel"));
    notatBox = new QListWidget(side);
    notatBox->setObjectName(QStringLiteral("notatBox"));
    notatBox->setItemDelegate(new Linjetegner(Linjetegner::Maerke::Firkant, notatBox->palette().color(QPalette::Highlight),
                                              19, notatBox));
    notatBox->setFixedHeight(150);
    notatMemo = new QPlainTextEdit(side);
    notatMemo->setObjectName(QStringLiteral("notatMemo"));
    notatMemo->setMinimumHeight(220);

    // The note's own pop-up menu, in Danish.
    notatMemo->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu is built on the stack at each request, so every entry's enabled state is read at
    // that moment: Fortryd from the undo stack, Klip, Kopier and Slet only with a selection, and
    // Sæt ind when canPaste holds. exec blocks until the menu closes, and the point is mapped from
    // widget to screen coordinates.
    connect(notatMemo, &QPlainTextEdit::customContextMenuRequested, this, [this](const QPoint& punkt) {
        QMenu menu(notatMemo);
        menu.setObjectName(QStringLiteral("notatMenu"));
        const bool markeret = notatMemo->textCursor().hasSelection();
        menu.addAction(QStringLiteral("Fortryd"), notatMemo, &QPlainTextEdit::undo)
            ->setEnabled(notatMemo->document()->isUndoAvailable());
        menu.addSeparator();
        menu.addAction(QStringLiteral("Klip"), notatMemo, &QPlainTextEdit::cut)->setEnabled(markeret);
        menu.addAction(QStringLiteral("Kopier"), notatMemo, &QPlainTextEdit::copy)->setEnabled(markeret);
        menu.addAction(QStringLiteral("Sæt ind"), notatMemo, &QPlainTextEdit::paste)->setEnabled(notatMemo->canPaste());
        menu.addAction(QStringLiteral("Slet"), notatMemo, [this] { notatMemo->textCursor().removeSelectedText(); })
            ->setEnabled(markeret);
        menu.addSeparator();
        menu.addAction(QStringLiteral("Marker alt"), notatMemo, &QPlainTextEdit::selectAll);
        menu.exec(notatMemo->mapToGlobal(punkt));
    });

    // Ctrl+G and Ctrl+H act on the notes where the focus is on this page, and on an explorer's
    // structure where the focus is in the explorer.
    const auto paaSiden = [this](QAction* action) {
        // WidgetWithChildrenShortcut only takes effect for an action added to a widget. Without
        // addAction the shortcut would never fire.
        addAction(action);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        return action;
    };
    QAction* aGemNotat = paaSiden(regler->handlingMedGenvej("aGemNotat", QStringLiteral("Gem"),
                                                            QStringLiteral("Gem nuværende notat: Ctrl+G"),
                                                            Qt::CTRL | Qt::Key_G, [this] { aGemNotatExecute(); }));
    QAction* aHentNotat = paaSiden(regler->handlingMedGenvej("aHentNotat", QStringLiteral("Hent"),
                                                             QStringLiteral("Hent valgte notat: Ctrl+H"),
                                                             Qt::CTRL | Qt::Key_H, [this] { aHentNotatExecute(); }));
    // Gem is enabled when the note text or the heading changed since the last save or load and the
    // heading is not empty. For example, typing "Indkøb" over an empty note enables it, and
    // clearing the heading disables it again.
    regler->tilfoej(aGemNotat, [this] {
        return (notatMemo->document()->isModified() || notatEdit->isModified()) && !notatEdit->text().isEmpty();
    });
    // currentRow is -1 when the list is empty or nothing is selected, which keeps Hent disabled.
    regler->tilfoej(aHentNotat, [this] { return notatBox->currentRow() >= 0; });
    // textEdited fires only on typing, not on setText, so loading a note in aHentNotatExecute does
    // not mark its heading as new.
    connect(notatEdit, &QLineEdit::textEdited, this, [this] { nytNotatNavn = true; });
    // These three signals cover everything the Gem and Hent rules read. Each one only asks for a
    // later re-evaluation.
    connect(notatEdit, &QLineEdit::textChanged, regler, &Handlingsregler::opdaterSenere);
    connect(notatMemo, &QPlainTextEdit::modificationChanged, regler, &Handlingsregler::opdaterSenere);
    connect(notatBox, &QListWidget::currentRowChanged, regler, &Handlingsregler::opdaterSenere);
    // A double click takes the same path as Hent, including the question about unsaved text.
    connect(notatBox, &QListWidget::itemDoubleClicked, this, [this] { aHentNotatExecute(); });

    // The icon buttons get empty text: the hint becomes the tooltip and the icon comes from the
    // current style.
    const auto ikonknap = [side](const char* navn, const QString& hint, QStyle::StandardPixmap ikon) {
        QPushButton* knap = tekstknap(navn, QString(), hint, side);
        knap->setIcon(side->style()->standardIcon(ikon));
        return knap;
    };
    QPushButton* nytNotatButton = ikonknap("nytNotatButton", QStringLiteral("Opret nyt notat"), QStyle::SP_FileIcon);
    QPushButton* notatMappeVisKnap = ikonknap("notatMappeVisKnap", QStringLiteral("Vis notatmappe"), QStyle::SP_DirOpenIcon);
    QPushButton* opdaterNoterButton = ikonknap("opdaterNoterButton", QStringLiteral("Opdater listen"), QStyle::SP_BrowserReload);
    QPushButton* googleUrl2 = ikonknap("googleUrl2", QStringLiteral("Søg på Google"), QStyle::SP_DriveNetIcon);
    connect(nytNotatButton, &QPushButton::clicked, this, [this] { nytNotat(); });
    connect(notatMappeVisKnap, &QPushButton::clicked, this, [this] { visNotatmappe(); });
    connect(opdaterNoterButton, &QPushButton::clicked, this, [this] { loadNotater(); });
    // Searches for the heading text as it stands, saved or not.
    connect(googleUrl2, &QPushButton::clicked, this,
            [this] { soegPaaNettet(*this->program.beskeder(), Soegetjeneste::Google, notatEdit->text()); });

    gitter->addWidget(notatEdit, 0, 0, 1, 4);
    gitter->addWidget(NotatLabel, 1, 0, 1, 4);
    gitter->addWidget(notatBox, 2, 0, 1, 4);
    gitter->addWidget(knapFor(aGemNotat, side), 3, 0);
    gitter->addWidget(knapFor(aHentNotat, side), 3, 1);
    QPushButton* knapper[] = {nytNotatButton, notatMappeVisKnap, opdaterNoterButton, googleUrl2};
    auto* raekke = new QHBoxLayout;
    for (QPushButton* knap : knapper)
        raekke->addWidget(knap);
    gitter->addLayout(raekke, 4, 0, 1, 4);
    gitter->addWidget(notatMemo, 5, 0, 1, 4);
    // Only row 5, the note text, takes extra height when the page grows.
    gitter->setRowStretch(5, 1);
    // The first evaluation disables both actions, since nothing is modified and the list has no
    // rows yet.
    regler->opdaterSenere();
}

void Notatside::loadNotater()
{
    // Both the list and the heading are cleared first, so an unreadable folder leaves an empty
    // list and heading.
    notatBox->clear();
    notatEdit->clear();
    // A notes folder that could not be made was said at start: its list is empty.
    const QDir mappe(program.folders.NotatMappe);
    // Only a folder that exists but cannot be read is reported. A missing folder yields no
    // entries, so the list shows a count of 0.
    if (mappe.exists() && !mappe.isReadable()) {
        program.beskeder()->sig(QStringLiteral("Der opstod en fejl i forbindelse med indlæsningen af notatfiler."));
        return;
    }
    // Takes only *.txt files, hidden ones included, sorted by name without regard to case and in
    // the locale's order. completeBaseName drops only the last suffix, so "a.b.txt" gives "a.b"
    // before tekstAfFilnavn is applied.
    const QFileInfoList filer = mappe.entryInfoList({QStringLiteral("*.txt")}, QDir::Files | QDir::Hidden,
                                                    QDir::Name | QDir::IgnoreCase | QDir::LocaleAware);
    for (const QFileInfo& fil : filer)
        notatBox->addItem(tekstAfFilnavn(fil.completeBaseName()));
    NotatLabel->setText(QStringLiteral("Eksisterende notater: %1").arg(notatBox->count()));
}

bool Notatside::notatKanForlades(const QString& spoergsmaal)
{
    // The question is asked only when the note text is modified. A changed heading alone does not
    // ask, and a "no" keeps the current note.
    return !notatMemo->document()->isModified() || program.beskeder()->spoerg(spoergsmaal, Beskeder::AlleCheck::Skjul).ja;
}

void Notatside::aGemNotatExecute()
{
    const QString overskrift = notatEdit->text();
    // The heading becomes the file name, or no value when it cannot be one. NotatMappe is joined
    // to it with no separator added.
    const std::optional<QString> navn = tekstfilnavn(overskrift);
    if (!navn) {
        program.beskeder()->sig(QStringLiteral("Teksten kan ikke bruges som filnavn."));
        return;
    }
    const QString fil = program.folders.NotatMappe + *navn;
    const bool findes = QFileInfo::exists(fil);
    // The overwrite question comes only when the heading was typed since the last save or load.
    // Saving a loaded note under its own heading therefore overwrites its file without asking.
    if (nytNotatNavn && findes
        && !program.beskeder()->spoerg(QStringLiteral("Filnavn:\n") + fil + QStringLiteral("\nSkal denne fil overskrives?"),
                               Beskeder::AlleCheck::Skjul).ja)
        return;
    // On failure the modified flags stay set, so Gem stays enabled for another try.
    if (!gemTekstfil(*program.beskeder(), fil, notatMemo->toPlainText()))
        return;
    // A new file's heading is appended at the end of the list, unsorted, until the next
    // loadNotater.
    if (!findes) {
        notatBox->addItem(overskrift);
        NotatLabel->setText(QStringLiteral("Eksisterende notater: %1").arg(notatBox->count()));
    }
    // Resetting the flags disables Gem through modificationChanged, and the next save of this
    // heading does not ask again.
    notatMemo->document()->setModified(false);
    notatEdit->setModified(false);
    nytNotatNavn = false;
}

void Notatside::aHentNotatExecute()
{
    QListWidgetItem* valgt = notatBox->currentItem();
    // Returns when nothing is selected, or when the user keeps unsaved text.
    if (!valgt || !notatKanForlades(QStringLiteral("Nuværende notat er ikke gemt.\nSkal der åbnes et nyt notat alligevel?")))
        return;
    const std::optional<QString> navn = tekstfilnavn(valgt->text());
    // An unusable heading and an unreadable file both end as no lines, so both report that the
    // file was not found.
    const std::optional<QStringList> linjer = navn ? platform::readTextLines(program.folders.NotatMappe + *navn) : std::nullopt;
    if (!linjer) {
        program.beskeder()->sig(QStringLiteral("Filen blev ikke fundet.\n"));
        return;
    }
    notatEdit->setText(valgt->text());
    // The lines are joined with '\n', so the text shows the same line breaks whatever the file
    // used.
    notatMemo->setPlainText(linjer->join(u'\n'));
    // setText and setPlainText do not leave the fields counted as changes, so the flags are
    // cleared explicitly and the heading is not treated as new.
    notatEdit->setModified(false);
    notatMemo->document()->setModified(false);
    nytNotatNavn = false;
}

void Notatside::nytNotat()
{
    // Clears everything only after a confirmation when the note text is unsaved. The focus then
    // goes to the heading for the new note.
    if (!notatKanForlades(QStringLiteral("Nuværende notat er redigeret men ikke gemt.\nSkal der startes et nyt notat alligevel?")))
        return;
    notatEdit->clear();
    notatMemo->clear();
    notatEdit->setModified(false);
    notatMemo->document()->setModified(false);
    nytNotatNavn = false;
    notatEdit->setFocus();
}

void Notatside::visNotatmappe()
{
    // There may be no active explorer, in which case the user is told and nothing else happens.
    StifinderVindue* stifinder = aktivStifinder();
    if (!stifinder) {
        program.beskeder()->sig(QStringLiteral("Der skal være en Stifinder aktiv for denne funktion.\nAktiver en Stifinder og prøv igen!"));
        return;
    }
    const QListWidgetItem* valgt = notatBox->currentItem();
    const std::optional<QString> navn = valgt ? tekstfilnavn(valgt->text()) : std::nullopt;
    // Goes to the selected note's file when it exists, otherwise to the folder. cleanPath drops a
    // trailing separator, so "/x/Noter/" becomes "/x/Noter".
    if (navn && QFileInfo(program.folders.NotatMappe + *navn).isFile())
        stifinder->gaaTilFil(program.folders.NotatMappe + *navn);
    else
        stifinder->gaaTilMappe(QDir::cleanPath(program.folders.NotatMappe));
}
