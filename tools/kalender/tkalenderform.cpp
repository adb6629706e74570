/*
 * Runs the calendar tool: a date picker with a daily note, a date-difference tab, a holiday panel
 * and a chosen calendar folder. Each date's note lives in its own file under brugerNotatMappe,
 * named by notatFilnavn. visNotat loads a date's note, gemNotat writes it, and aMemoSletExecute
 * removes it. notatDato and memoFilename record which date and which existing file the editor
 * currently shows. notatKanForlades guards every way of leaving unsaved text: changing the date,
 * closing the window, and maaLukke. The form runs either inside the main window's MDI area or as a
 * fixed-size window of its own, and each mode resets the date groups to today in its own way when
 * the form is activated.
 */
#include "tools/kalender/tkalenderform.h"

#include "app/handlingsregler.h"
#include "app/kontroller.h"
#include "app/tmainform.h"
#include "app/strukturmenu.h"
#include "app/vaerktoejsbund.h"
#include "core/beskeder.h"
#include "platform/textfile.h"
#include "tools/kalender/datoforskelside.h"
#include "tools/kalender/datogruppe.h"
#include "tools/kalender/helligdagspanel.h"
#include "tools/kalender/kalenderfiler.h"

#include <QAction>
#include <QCalendarWidget>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

// internt selects embedding in the MDI area. That mode decides how activation is detected below
// and whether the size is fixed.
Tkalenderform::Tkalenderform(Tmainform& main, bool internt)
    : QWidget(&main), showInternt(internt), main(main), regler(new Handlingsregler(this))
{
    setWindowTitle(QStringLiteral("Kalender"));
    auto* layout = new QVBoxLayout(this);
    auto* indhold = new QHBoxLayout;
    auto* venstre = new QVBoxLayout;
    auto* bog = new QTabWidget(this);
    bog->setObjectName(QStringLiteral("kalenderBog"));
    bog->addTab(byggeKalenderside(), QStringLiteral("Kalender"));
    Side2 = new Datoforskelside(main, bog);
    bog->addTab(Side2, QStringLiteral("Datoforskelle"));
    venstre->addWidget(bog, 1);

    auto* mappeRaekke = new QHBoxLayout;
    mappeRaekke->addWidget(new QLabel(QStringLiteral("Kalendermappe "), this));
    // The folder field is read-only and changes only through InsertMappeButtonClick.
    mappeEdit = new QLineEdit(main.folders.brugerKalenderMappe, this);
    mappeEdit->setObjectName(QStringLiteral("mappeEdit"));
    mappeEdit->setReadOnly(true);
    mappeRaekke->addWidget(mappeEdit, 1);
    QPushButton* indsaet = tekstknap("InsertMappeButton", QStringLiteral("Indsæt aktuelle"),
                                     QStringLiteral("Vælg aktuelle mappe som kalendermappe"), this);
    connect(indsaet, &QPushButton::clicked, this, &Tkalenderform::InsertMappeButtonClick);
    mappeRaekke->addWidget(indsaet);
    QPushButton* vis = tekstknap("visDatomappe", QStringLiteral("Vis"), QStringLiteral("Vis kalendermappe"), this);
    connect(vis, &QPushButton::clicked, this, [this] {
        this->main.visKalMappe(this->main.folders.brugerKalenderMappe);
    });
    mappeRaekke->addWidget(vis);
    venstre->addLayout(mappeRaekke);
    indhold->addLayout(venstre, 1);

    panel = new Helligdagspanel(main, this);
    indhold->addWidget(panel);
    layout->addLayout(indhold, 1);
    layout->addLayout(vaerktoejsBund(main, this, showInternt, QStringLiteral("Kalender.html")));

    if (showInternt) {
        // Inside the MDI area the widget is not a window, so changeEvent never sees the
        // activation. Activation is caught here instead, whenever this form's subwindow becomes
        // active.
        connect(main.elementstyring().mdi(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
            if (sub && sub->widget() == this)
                aktiveret();
        });
    } else {
        setFixedSize(940, 550);
    }
    connect(kalender->kalender(), &QCalendarWidget::selectionChanged, this, &Tkalenderform::kalenderChange);
    // The note of the initially selected date is loaded at once. This sets notatDato before any
    // selectionChanged arrives.
    visNotat(kalender->dato());
    regler->opdaterNu();
}

QWidget* Tkalenderform::byggeKalenderside()
{
    auto* side = new QWidget(this);
    side->setObjectName(QStringLiteral("Side1"));
    auto* layout = new QHBoxLayout(side);

    auto* venstre = new QVBoxLayout;
    kalender = new Datogruppe(QString(), side);
    venstre->addWidget(kalender, 1);
    QPushButton* opret =
        tekstknap("ButtonOpretMappe", QStringLiteral("Opret/Aktiver mappe"),
                  QStringLiteral("Opret eller se mappe til datorelaterede filer for valgte dato"), side);
    connect(opret, &QPushButton::clicked, this, &Tkalenderform::opretMappe);
    venstre->addWidget(opret, 0, Qt::AlignLeft);
    layout->addLayout(venstre);

    auto* notat = new QVBoxLayout;
    notat->addWidget(new QLabel(QStringLiteral("Dagens notater"), side));
    kalnotatMemo = new QPlainTextEdit(side);
    kalnotatMemo->setObjectName(QStringLiteral("kalnotatMemo"));
    kalnotatMemo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    connect(kalnotatMemo, &QPlainTextEdit::modificationChanged, regler, &Handlingsregler::opdaterSenere);
    notat->addWidget(kalnotatMemo, 1);
    auto* knapper = new QHBoxLayout;
    // Each note button is backed by an action in regler, whose predicate decides when the action
    // is enabled.
    const auto knap = [this, side, knapper](const char* navn, const char* knapnavn, const QString& tekst,
                                            void (Tkalenderform::*udfoer)(), std::function<bool()> aktiv) {
        QAction* action = regler->handling(navn, tekst, QString(), std::move(aktiv));
        connect(action, &QAction::triggered, this, udfoer);
        QPushButton* knap = knapFor(action, side);
        knap->setObjectName(QLatin1String(knapnavn));
        knapper->addWidget(knap);
    };
    // Gem is enabled only while the text differs from what was last loaded or saved.
    knap("aMemoGem", "gemNotatKnap", QStringLiteral("Gem"), &Tkalenderform::aMemoGemExecute,
         [this] { return kalnotatMemo->document()->isModified(); });
    // Slet is enabled only when the shown date has a note file, which visNotat and gemNotat record
    // in memoFilename.
    knap("aMemoSlet", "sletNotatKnap", QStringLiteral("Slet"), &Tkalenderform::aMemoSletExecute,
         [this] { return !memoFilename.isEmpty(); });
    knapper->addStretch();
    QPushButton* notatmappe =
        tekstknap("visNotatmappe", QStringLiteral("Notatmappen"), QStringLiteral("Åben notatmappen"), side);
    connect(notatmappe, &QPushButton::clicked, this, [this] { main.visKalMappe(main.folders.brugerNotatMappe); });
    knapper->addWidget(notatmappe);
    notat->addLayout(knapper);
    layout->addLayout(notat, 1);
    return side;
}

void Tkalenderform::aktiveret()
{
    // The main calendar and both date-difference groups jump to today each time the form is
    // activated.
    for (Datogruppe* gruppe : {kalender, Side2->gruppe1(), Side2->gruppe2()})
        gruppe->visIDag();
    main.anvendHints(this);
    panel->rydDatoerLabel();
}

void Tkalenderform::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // This handles only the standalone window. The isWindow check keeps the embedded form from
    // reacting here.
    if (event->type() == QEvent::ActivationChange && isWindow() && isActiveWindow())
        aktiveret();
}

void Tkalenderform::kalenderChange()
{
    const QDate valgt = kalender->dato();
    // Reselecting the date already shown does nothing, including the reselection made by vaelg
    // below. This keeps the revert from asking again.
    if (valgt == notatDato)
        return;
    // Typing that could not be saved keeps its date selected.
    if (!notatKanForlades()) {
        kalender->vaelg(notatDato);
        return;
    }
    visNotat(valgt);
}

void Tkalenderform::visNotat(const QDate& dato)
{
    notatDato = dato;
    const QString fil = notatFilnavn(main.folders.brugerNotatMappe, dato);
    // A missing file shows an empty, editable note with no memoFilename, so Slet stays disabled
    // until the note is saved.
    const bool findes = QFileInfo::exists(fil);
    const std::optional<QStringList> linjer = findes ? platform::readTextLines(fil) : std::nullopt;
    kalnotatMemo->setPlainText(linjer ? linjer->join(u'\n') : QString());
    // A note that cannot be read is not written over from an empty field.
    kalnotatMemo->setReadOnly(findes && !linjer);
    // Loading the text marks the document modified, so the flag is cleared here. Otherwise Gem
    // would light up and leaving the date would prompt at once.
    kalnotatMemo->document()->setModified(false);
    memoFilename = findes ? fil : QString();
    regler->opdaterSenere();
    if (findes && !linjer)
        main.beskeder()->sig(QStringLiteral("Notatet kunne ikke læses:\n") + fil);
}

bool Tkalenderform::notatKanForlades()
{
    if (!kalnotatMemo->document()->isModified())
        return true;
    const QString spoergsmaal = QStringLiteral("Dagens notater er ikke gemt.\nSkal de gemmes?");
    if (main.beskeder()->spoerg(spoergsmaal, Beskeder::AlleCheck::Skjul).ja)
        return gemNotat();
    kalnotatMemo->document()->setModified(false);
    return true;
}

bool Tkalenderform::gemNotat()
{
    const QString fil = notatFilnavn(main.folders.brugerNotatMappe, notatDato);
    // The notes folder is created on demand, so the first note ever saved also makes the folder.
    QDir().mkpath(main.folders.brugerNotatMappe);
    // The text is split on '\n', which mirrors the join in visNotat, so a save followed by a load
    // gives the same lines back.
    if (!platform::writeTextLines(fil, kalnotatMemo->toPlainText().split(u'\n'))) {
        main.beskeder()->sig(QStringLiteral("Notatet kunne ikke gemmes:\n") + fil);
        return false;
    }
    kalnotatMemo->document()->setModified(false);
    // After a successful save the file exists, so memoFilename is set and Slet becomes enabled.
    memoFilename = fil;
    regler->opdaterSenere();
    return true;
}

void Tkalenderform::aMemoGemExecute() { gemNotat(); }

void Tkalenderform::aMemoSletExecute()
{
    const QString fil = notatFilnavn(main.folders.brugerNotatMappe, notatDato);
    // A note whose file is already missing counts as deleted. Only a failed removal of an existing
    // file stops the reset below.
    if (QFileInfo::exists(fil) && !QFile::remove(fil)) {
        main.beskeder()->sig(QStringLiteral("Notatet kunne ikke slettes:\n") + fil);
        return;
    }
    kalnotatMemo->clear();
    // This clears a read-only state left by a note that could not be read, so the date can take a
    // new note.
    kalnotatMemo->setReadOnly(false);
    kalnotatMemo->document()->setModified(false);
    memoFilename.clear();
    regler->opdaterSenere();
}

bool Tkalenderform::maaLukke() { return notatKanForlades(); }

void Tkalenderform::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps the form open when unsaved text could not be saved.
    if (!notatKanForlades()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void Tkalenderform::opretMappe()
{
    // The folder for the selected date is created or found under brugerKalenderMappe. A nonempty
    // fejl aborts before anything is added to the structure menu.
    const Datomappe mappe = opretDatomappe(main.folders.brugerKalenderMappe, kalender->dato());
    if (!mappe.fejl.isEmpty()) {
        main.beskeder()->sig(QStringLiteral("Mappen kunne ikke oprettes:\n") + mappe.fejl);
        return;
    }
    main.strukturmenu().opretKalenderStruk(mappe.liste, mappe.dagMappe);
}

void Tkalenderform::InsertMappeButtonClick()
{
    const QString sti = main.EditSti()->text();
    // The path comes from the main window's path field and must name an existing folder.
    if (sti.isEmpty() || !QFileInfo(sti).isDir()) {
        main.beskeder()->sig(QStringLiteral("Der skal være valgt en mappe."));
        return;
    }
    // cleanPath normalises the path, and the result is stored in main.folders and mirrored in the
    // read-only field.
    main.folders.brugerKalenderMappe = QDir::cleanPath(sti);
    mappeEdit->setText(main.folders.brugerKalenderMappe);
}

void registrerKalender(Tmainform& main)
{
    // A window of its own has a fixed size: its file holds its place alone.
    main.vaerktoejsregister().registrer(
        QStringLiteral("visKalender"), [&main] { return new Tkalenderform(main, main.opt.openKalender == 0); },
        {QStringLiteral("kalender.txt"), {20, 40}});
}
