/*
 * A tool that creates shortcuts. Its left panel holds instructions and fields for target,
 * placement, name and a fixed placement folder, each with buttons bound to actions whose enabled
 * rules read the fields and main's current element path. Its right panel lists the .lnk files in
 * the fixed folder and runs the selected one. Edits to any field, or to main.EditSti(), schedule a
 * reevaluation of those rules. The fixed folder is saved in main.opt.PlaceringsMappe, and the
 * auto-load choice in the form's placement line in optFilnavn.
 */
#include "tools/genveje/tgenvejform.h"

#include "app/handlingsregler.h"
#include "app/kontroller.h"
#include "app/linjetegner.h"
#include "app/placeringsfil.h"
#include "app/tmainform.h"
#include "app/vaerktoejsbund.h"
#include "core/beskeder.h"
#include "core/genveje.h"
#include "core/pathhelpers.h"
#include "platform/shelllinks.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The fixed size of the form when it is a window of its own.
constexpr int eksternBredde = 570;
constexpr int eksternHoejde = 620;

// An empty path is rejected before QFileInfo is asked.
bool erMappe(const QString& sti) { return !sti.isEmpty() && QFileInfo(sti).isDir(); }

// The same folder, the letters A to Z folded and a closing "/" ignored.
bool sammeMappe(const QString& a, const QString& b) { return sammeTekst(delimKon(a), delimKon(b)); }

}  // namespace

Tgenvejform::Tgenvejform(Tmainform& main, bool internt)
    : QWidget(&main), showInternt(internt), optFilnavn(main.folders.OptMappe + QStringLiteral("Genveje.txt")), main(main),
      regler(new Handlingsregler(this))
{
    setWindowTitle(QStringLiteral("Genveje"));
    auto* layout = new QVBoxLayout(this);
    auto* dele = new QHBoxLayout;
    // Left and right panels share the width in the ratio 3 : 2.
    dele->addWidget(byggeVenstre(), 3);
    dele->addWidget(byggeHoejre(), 2);
    layout->addLayout(dele, 1);
    layout->addLayout(vaerktoejsBund(main, this, showInternt, QStringLiteral("Genveje.html"), "SpeedButton3"));
    // Both placement fields start at the saved fixed folder, so a new shortcut goes there unless
    // changed.
    EditDestFast->setText(main.opt.PlaceringsMappe);
    EditDest->setText(main.opt.PlaceringsMappe);
    // The checkbox is checked only when egenPlaceringslinje returns 1 for this form's placement
    // line.
    autoLoadCheck->setChecked(egenPlaceringslinje(optFilnavn, placering, 0) == 1);
    // As a separate window, the list panel is hidden and the form becomes a dialog of fixed size
    // eksternBredde x eksternHoejde.
    if (!showInternt) {
        panelFunk->hide();
        setWindowFlag(Qt::Dialog);
        setFixedSize(eksternBredde, eksternHoejde);
    }
    // Actions follow the current element the explorers set.
    connect(main.EditSti(), &QLineEdit::textChanged, regler, &Handlingsregler::opdaterSenere);
    regler->opdaterSenere();
}

// Every field edit schedules a reevaluation, since several enabled rules read these fields.
QLineEdit* Tgenvejform::felt(const char* navn, const QString& hint)
{
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QLatin1String(navn));
    edit->setToolTip(hint);
    connect(edit, &QLineEdit::textChanged, regler, &Handlingsregler::opdaterSenere);
    return edit;
}

void Tgenvejform::udfoerNaarAktiv(const char* navn)
{
    // The rules are evaluated at once rather than deferred, so the enabled check below sees the
    // current fields; a disabled action is silently skipped.
    regler->opdaterNu();
    if (auto* action = findChild<QAction*>(QLatin1String(navn)); action && action->isEnabled())
        action->trigger();
}

QWidget* Tgenvejform::byggeVenstre()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("progSidePanel"));
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    for (const char* tekst :
         {"Nemmeste metode til oprettelse af genvej er:", "1. Indfør en fast placering ved hjælp af Stifinder og gem den.",
          "2. Åben Stifinder og vælg genvejens destination.", "3. Vælg Nem-funktionen \"Opret\".", "4. Tryk \"Opret genvej\".",
          "5. Genvejen skabes og vises i Stifinder i mappen, der er valgt til fast placering.",
          "Det kan tage lidt tid. Der bringes en information, når funktionen er gennemført.",
          "Filer anbragt her kan naturligvis flyttes senere, hvis relevant.",
          "Ved at oprette en fast placering anbringes alle genveje i samme mappe og er derved lette at finde frem til.",
          "Alle navne hentes fra \"Aktuelle element\", der bestemmes ved Stifinder."}) {
        auto* label = new QLabel(QString::fromUtf8(tekst), panel);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    auto* overskrift = new QLabel(QStringLiteral("Valgte element: Genvejens destination"), panel);
    QFont fed = overskrift->font();
    fed.setBold(true);
    overskrift->setFont(fed);
    layout->addWidget(overskrift);

    // Reads main's current element path afresh on each call, so actions follow the element
    // selected in the explorers.
    const auto sti = [this] { return main.EditSti()->text(); };
    EditTarget = felt("EditTarget", QStringLiteral("Genvejens mål: Mappe eller program exe fil"));
    EditDest = felt("EditDest", QStringLiteral("Den færdige genvejs placering"));
    EditName = felt("EditName", QStringLiteral("Genvejens navn"));
    EditDestFast = felt("EditDestFast", QStringLiteral("Den færdige genvejs placering"));
    // Return in the name field creates the shortcut, but only when opretGenvej is enabled.
    connect(EditName, &QLineEdit::returnPressed, this, [this] { udfoerNaarAktiv("opretGenvej"); });
    const auto fastMappe = [this] { return erMappe(EditDestFast->text()); };

    // A field with its buttons on a line of its own, under its label.
    const auto raekke = [&](const QString& tekst, QLineEdit* edit, std::initializer_list<QAction*> actions) {
        // An empty text gives no label line; the target field is the only one without a label.
        if (!tekst.isEmpty())
            layout->addWidget(new QLabel(tekst, panel));
        auto* linje = new QHBoxLayout;
        linje->addWidget(edit, 1);
        for (QAction* action : actions)
            linje->addWidget(knapFor(action, panel));
        layout->addLayout(linje);
    };
    // Both target buttons copy the current path; insertMappe is enabled only for a folder and
    // insertFil only for a file.
    raekke(QString(), EditTarget,
           {regler->handling("insertMappe", QStringLiteral("Indfør mappe"), QStringLiteral("Indfør mappe der skal oprettes en genvej til"),
                     [this, sti] { EditTarget->setText(sti()); }, [sti] { return erMappe(sti()); }),
            regler->handling("insertFil", QStringLiteral("Indfør program eller fil"),
                     QStringLiteral("Indfør fil der skal oprettes en genvej til"), [this, sti] { EditTarget->setText(sti()); },
                     [sti] { return QFileInfo(sti()).isFile(); })});
    // A folder is used as the placement itself and a file gives its containing folder; the action
    // is enabled for any non-empty path, and a path that is neither changes nothing.
    raekke(QStringLiteral("Placering"), EditDest,
           {regler->handling("destinationMappe", QStringLiteral("Indfør placering"), QStringLiteral("Indfør hvor genvejen skal placeres"),
                     [this, sti] {
                         const QFileInfo element(sti());
                         if (element.isDir())
                             EditDest->setText(sti());
                         else if (element.isFile())
                             EditDest->setText(element.absolutePath());
                     },
                     [sti] { return !sti().isEmpty(); })});
    // Only emptiness is checked for enabling; makeGenvej checks that the target exists, the name
    // and the folder.
    raekke(QStringLiteral("Navn:"), EditName,
           {regler->handling("opretGenvej", QStringLiteral("Opret genvej"), QStringLiteral("Opret genvejen"), [this] { makeGenvej(); },
                     [this] {
                         return !EditTarget->text().isEmpty() && !EditName->text().isEmpty() && !EditDest->text().isEmpty();
                     })});
    // Choosing a fixed folder sets the current placement too. Gem is enabled only for an existing
    // folder that differs from the saved one, so a difference only in letter case or a closing "/"
    // leaves it disabled.
    raekke(QStringLiteral("Fast plasering"), EditDestFast,
           {regler->handling("fastPlaceringsMappe", QStringLiteral("Indfør"), QStringLiteral("Indfør en fast placering af genveje"),
                     [this, sti] {
                         EditDestFast->setText(sti());
                         EditDest->setText(sti());
                     },
                     [sti] { return erMappe(sti()); }),
            regler->handling("gemFastPlacering", QStringLiteral("Gem"), QStringLiteral("Gem mappen til senere brug"),
                     [this] { gemFastPlacering(); },
                     [this, fastMappe] { return fastMappe() && !sammeMappe(EditDestFast->text(), main.opt.PlaceringsMappe); })});
    layout->addStretch();
    // These two actions get no button here; byggeHoejre adds them by object name, so byggeVenstre
    // must run first.
    regler->handling("hentGenveje", QStringLiteral("Hent"), QStringLiteral("Indlæser alle genveje anbragt i den faste placering"),
             [this] { loadGenveje(EditDestFast->text()); }, fastMappe);
    regler->handling("visStifinder", QStringLiteral("Vis"), QStringLiteral("Vis mappen i Stifinder"),
             [this] { main.visKalMappe(EditDestFast->text()); }, fastMappe);
    return panel;
}

QWidget* Tgenvejform::byggeHoejre()
{
    panelFunk = new QWidget(this);
    panelFunk->setObjectName(QStringLiteral("panelFunk"));
    auto* layout = new QVBoxLayout(panelFunk);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Genveje i Fast placering"), panelFunk));
    genvejsListe = new QListWidget(panelFunk);
    genvejsListe->setObjectName(QStringLiteral("genvejsListe"));
    // Items are drawn by Linjetegner with a circle mark in the palette's link colour.
    genvejsListe->setItemDelegate(
        new Linjetegner(Linjetegner::Maerke::Cirkel, genvejsListe->palette().color(QPalette::Link), 0, genvejsListe));
    connect(genvejsListe, &QListWidget::currentRowChanged, regler, &Handlingsregler::opdaterSenere);
    // A double click runs the selected shortcut through the same enabled check as the Kør button.
    connect(genvejsListe, &QListWidget::itemDoubleClicked, this, [this] { udfoerNaarAktiv("runGenvej"); });
    genvejsListe->installEventFilter(this);
    layout->addWidget(genvejsListe, 1);
    auto* knapper = new QHBoxLayout;
    regler->handling("runGenvej", QStringLiteral("Kør"), QStringLiteral("Kør valgte genvej"), [this] { runGenvej(); },
             [this] { return genvejsListe->currentRow() >= 0; });
    // findChild finds hentGenveje and visStifinder from byggeVenstre and runGenvej from just
    // above.
    for (const char* navn : {"hentGenveje", "visStifinder", "runGenvej"})
        knapper->addWidget(knapFor(findChild<QAction*>(QLatin1String(navn)), panelFunk));
    knapper->addStretch();
    layout->addLayout(knapper);
    autoLoadCheck = new QCheckBox(QStringLiteral("Indlæs genveje automatisk ved opstart"), panelFunk);
    autoLoadCheck->setObjectName(QStringLiteral("autoLoadCheck"));
    autoLoadCheck->setToolTip(QStringLiteral("Indlæs altid genveje ved opstart"));
    layout->addWidget(autoLoadCheck);
    return panelFunk;
}

bool Tgenvejform::eventFilter(QObject* watched, QEvent* event)
{
    // Space on the list runs the selected shortcut; returning true keeps the list from handling
    // the key.
    if (watched == genvejsListe && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        udfoerNaarAktiv("runGenvej");
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void Tgenvejform::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Auto-loading happens only on the first show, only inside the main window, only when the box
    // is checked and only for an existing fixed folder.
    if (!opstart)
        return;
    opstart = false;
    if (showInternt && autoLoadCheck->isChecked() && erMappe(EditDestFast->text()))
        loadGenveje(EditDestFast->text());
}

// Fills in all three fields and focuses the name, so Return then creates the shortcut.
void Tgenvejform::forbered(const QString& maal, const QString& placering, const QString& navn)
{
    EditTarget->setText(maal);
    EditDest->setText(placering);
    EditName->setText(navn);
    EditName->setFocus();
}

void Tgenvejform::makeGenvej()
{
    const QString maal = EditTarget->text();
    const QString navn = EditName->text();
    const QString placering = EditDest->text();
    // The target must exist as a folder or a file.
    if (!QFileInfo(maal).isDir() && !QFileInfo(maal).isFile()) {
        main.beskeder()->sig(QStringLiteral("Genvejens mål blev ikke fundet."));
        return;
    }
    // A name with "/" would point the link into a subfolder of the placement, so it is refused.
    if (navn.contains(u'/')) {
        main.beskeder()->sig(QStringLiteral("Genvejens navn må ikke indeholde \"/\"."));
        return;
    }
    // The link file is named after the name field plus ".lnk", e.g. "Noter" gives "Noter.lnk" in
    // the placement folder.
    const QString genvej = stiMed(placering, navn + QStringLiteral(".lnk"));
    // A missing placement folder and a failed link creation give the same message.
    if (!erMappe(placering) || !platform::createShellLink(maal, genvej)) {
        main.beskeder()->sig(QStringLiteral("Der er sandsynligvist opstået en fejl.\nGenvejen kan muligvist ikke oprettes på "
                                            "valgte sted."));
        return;
    }
    // Target and name are cleared but the placement stays, ready for the next shortcut.
    EditTarget->clear();
    EditName->clear();
    main.elementstyring().aktiverWinform(false, placering);
    main.beskeder()->sig(QStringLiteral("Genvejen er lavet:\n") + navn + QStringLiteral(".lnk"));
}

void Tgenvejform::loadGenveje(const QString& mappe)
{
    genvejsListe->clear();
    for (const QString& fil : genvejsfiler(mappe)) {
        // The shown text drops the last four characters, e.g. "Noter.lnk" becomes "Noter"; the
        // full file name is kept in UserRole for runGenvej.
        auto* item = new QListWidgetItem(fil.chopped(4), genvejsListe);
        item->setData(Qt::UserRole, fil);
    }
    if (genvejsListe->count() == 0)
        main.beskeder()->sig(QStringLiteral("Der blev ikke fundet nogen genveje i mappen til \"Fast placering\"."));
    regler->opdaterSenere();
}

void Tgenvejform::runGenvej()
{
    if (const QListWidgetItem* item = genvejsListe->currentItem())
        main.runFilname(stiMed(EditDestFast->text(), item->data(Qt::UserRole).toString()), 0);
}

void Tgenvejform::gemFastPlacering()
{
    // The saved folder also becomes the current placement. GemOpt stores the options, and the
    // reevaluation disables Gem because the field now matches the saved folder.
    main.opt.PlaceringsMappe = EditDestFast->text();
    EditDest->setText(main.opt.PlaceringsMappe);
    main.GemOpt();
    regler->opdaterSenere();
}

void Tgenvejform::closeEvent(QCloseEvent* event)
{
    // The place lines are the main window's in a window of its own; the list's choice is kept
    // from the child window.
    const int hent = showInternt ? int(autoLoadCheck->isChecked()) : egenPlaceringslinje(optFilnavn, placering, 0);
    gemEgenPlaceringslinje(optFilnavn, placering, hent);
    QWidget::closeEvent(event);
}

void registrerGenveje(Tmainform& main)
{
    // The factory builds an internal form when main.opt.openGenveje is 0; "Genveje.txt" with
    // placering sets where the form is placed.
    main.vaerktoejsregister().registrer(QStringLiteral("opretGenveje"), [&main] { return new Tgenvejform(main, main.opt.openGenveje == 0); },
                            {QStringLiteral("Genveje.txt"), Tgenvejform::placering});
}
