// The explorer's page of the current element and the clipboard.
#include "explorer/sider/aktuelleside.h"

#include "app/handlingsregler.h"
#include "app/indstillingsbinder.h"
#include "app/programkontekst.h"
#include "core/beskeder.h"
#include "explorer/sider/hjaelpknap.h"
#include "explorer/sider/klipbordsvaert.h"
#include "explorer/sider/sidedele.h"
#include "explorer/sider/sidevaert.h"

#include <QAction>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Every field on this page is read-only because the page only displays values. The vis methods
// below fill them in. The object name lets the fields be found by name.
QLineEdit* feltMed(const char* navn, QWidget* parent)
{
    auto* felt = new QLineEdit(parent);
    felt->setObjectName(QLatin1String(navn));
    felt->setReadOnly(true);
    return felt;
}

// A small button that shows its text in the information box.
QToolButton* infoKnap(const char* navn, const QString& tekst, Programkontekst& main, QWidget* parent)
{
    // The button's only job is to show tekst in the message box. It changes no state and has no
    // enable rule of its own.
    auto* knap = new QToolButton(parent);
    knap->setObjectName(QLatin1String(navn));
    knap->setText(QStringLiteral("?"));
    // main is captured by reference and tekst by value, so main must outlive the button. The
    // parent is the connection's context, so the connection ends when the parent is destroyed.
    QObject::connect(knap, &QToolButton::clicked, parent, [&main, tekst] { main.beskeder()->sig(tekst); });
    return knap;
}

}  // namespace

// Builds one form from top to bottom in the order of the addRow calls: a help row, the element
// fields, the clipboard counts, the size row, the clipboard buttons, and then the paste and delete
// options with their info buttons.
Aktuelleside::Aktuelleside(Programkontekst& main, Sidevaert& vaert, Klipbordsvaert& klipbord, QWidget* parent)
    : QWidget(parent)
    , main(main)
    , vaert(vaert)
    , klipbord(klipbord)
{
    setObjectName(QStringLiteral("mainside"));
    Handlingsregler& regler = vaert.handlingsregler();
    auto* form = new QFormLayout(this);
    AktiveStrukturEdit = feltMed("AktiveStrukturEdit", this);
    AktuelleElementEdit = feltMed("AktuelleElementEdit", this);
    // This text stays until visElementart first reports an element kind.
    AktuelleElementEdit->setText(QStringLiteral("Adgang forbudt"));
    mappenavnFelt = feltMed("mappenavnFelt", this);
    filnavnFelt = feltMed("filnavnFelt", this);
    form->addRow(hjaelpRaekke(hjaelpKnap("infoInfoBut", QStringLiteral("Information"),
                                         QStringLiteral("Aktuel information.html"), main, this)));
    form->addRow(QStringLiteral("Aktive struktur"), AktiveStrukturEdit);
    form->addRow(QStringLiteral("Element"), AktuelleElementEdit);
    form->addRow(QStringLiteral("Mappe"), mappenavnFelt);
    form->addRow(QStringLiteral("Fil"), filnavnFelt);
    EditMappe = feltMed("EditMappe", this);
    // "Ingen" stays until visKlipbordAntal passes a count that is not empty. Empty counts leave
    // the field as it is.
    EditMappe->setText(QStringLiteral("Ingen"));
    EditMappe->setToolTip(QStringLiteral("Antal mapper i klipbordet"));
    EditFil = feltMed("EditFil", this);
    EditFil->setText(QStringLiteral("Ingen"));
    EditFil->setToolTip(QStringLiteral("Antal filer i klipbordet"));
    form->addRow(QStringLiteral("Mapper i klipbordet"), EditMappe);
    form->addRow(QStringLiteral("Filer i klipbordet"), EditFil);
    sizeLabel = new QLabel(this);
    sizeLabel->setObjectName(QStringLiteral("sizeLabel"));
    auto* byteInfoButton = new QToolButton(this);
    byteInfoButton->setObjectName(QStringLiteral("byteInfoButton"));
    auto* aMappeFilSize = new QAction(QStringLiteral("Info"), this);
    aMappeFilSize->setObjectName(QStringLiteral("aMappeFilSize"));
    aMappeFilSize->setToolTip(QStringLiteral("Informer om størrelsen på valgte elementer i klipbordet"));
    // The action turns itself off at once, so the size calculation cannot be started a second time
    // before the rules are next evaluated.
    connect(aMappeFilSize, &QAction::triggered, this, [this, aMappeFilSize] {
        aMappeFilSize->setEnabled(false);
        this->klipbord.beregnKlipbordStoerrelse();
    });
    // The action is enabled only while the clipboard host allows functions and the size label does
    // not read exactly "Beregner...". Any other label text, including an empty one, allows it.
    regler.tilfoej(aMappeFilSize,
                   [this] { return this->klipbord.funktionerTilladt() && sizeLabel->text() != u"Beregner..."; });
    byteInfoButton->setDefaultAction(aMappeFilSize);
    form->addRow(byteInfoButton, sizeLabel);
    form->addRow(byggeKlipbordsKnapper());
    form->addRow(
        hjaelpRaekke(hjaelpKnap("infoIndstillingerButton", QStringLiteral("Information om specifikke egenskaber"),
                                QStringLiteral("indstillinger.html"), main, this)));
    using S = StifinderIndstillinger;
    // Binds a titled group of three choices to the spmBox setting. The texts are listed in the
    // order the group shows them.
    auto* spm = vaert.indstillingsbinder().valgGruppe(
        "spmBox", QStringLiteral("Sæt ind og slet"),
        {QStringLiteral("Spørg altid"), QStringLiteral("Kun før Slet"), QStringLiteral("Spørg aldrig")}, &S::spmBox, {},
        this);
    spm->setToolTip(QStringLiteral("Hvornår skal der spørges om handling skal gennemføres"));
    form->addRow(spm);
    // Binds the same kind of group to the resultBox setting, with four choices.
    auto* result = vaert.indstillingsbinder().valgGruppe("resultBox", QStringLiteral("Sæt ind"),
                                                         {QStringLiteral("Overskriv ikke"), QStringLiteral("Overskriv"),
                                                          QStringLiteral("Opret kopi"), QStringLiteral("Spørg")},
                                                         &S::resultBox, {}, this);
    result->setToolTip(QStringLiteral("Hvad skal der gøres i forbindelse med Sæt-ind funktionen"));
    form->addRow(result);
    // Each entry gives an object name, a label, a tooltip and a member pointer to the bool setting
    // the checkbox edits. The loop below turns every entry into a row.
    const struct {
        const char* navn;
        const char* tekst;
        const char* hint;
        bool S::*felt;
    } checks[] = {
        {"DragDropCheck", "Anvend Drag-Drop-kopiering", "Slet ikke efter drag-drop selvom det er på samme drev",
         &S::DragDropCheck},
        {"opdaterCheck", "Auto-opdater efter sæt ind", "Opdater altid struktur 1 automatisk efter Sæt-ind funktion",
         &S::opdaterCheck},
        {"LukCheck", "Luk progressbokse", "Luk progress bokse efter handlinger", &S::LukCheck},
        {"rydCheck", "Ryd kopieringslister", "Ryd lister efter Sæt-ind funktionen", &S::rydCheck},
        {"visKlipbordCheck", "Vis Klipbord", "Vis Klipbordet efter hver kopiering", &S::visKlipbordCheck},
        {"visIndstillingerCheck", "Gå til indstillinger", "Gå til indstillinger ved klip og kopiering",
         &S::visIndstillingerCheck},
        {"kontrollerCheck", "Kontroller kopier efter sæt ind",
         "Læs hver kopi tilbage fra drevet og sammenlign den med originalen", &S::kontrollerCheck},
    };
    // The keys must match the navn values in checks. Each value is the object name of that row's
    // info button and the text it shows.
    const QHash<QString, std::pair<const char*, QString>> info = {
        {"DragDropCheck",
         {"KlipInf06", QStringLiteral("Hvis \"Anvend Drag-Drop-kopiering\" er valg, slettes der ikke efter "
                                      "Drag-Drop-kopiering selvom det foregår på samme drev.\nDet svarer "
                                      "således til normalkopiering men udført som drag-drop handling.")}},
        {"opdaterCheck",
         {"KlipInf07", QStringLiteral("Bestem om mappestrukturen altid skal opdateres efter \"Sæt-Ind\" eller "
                                      "ej.\nHvis ikke skal den opdateres manuelt efter handlinger, hvor det er "
                                      "nødvendigt.")}},
        {"LukCheck",
         {"KlipInf03", QStringLiteral("Bestemmer om progressbokse skal lukkes automatisk efter brug.\nI modsat "
                                      "fald skal de lukkes manuelt.")}},
        {"rydCheck",
         {"KlipInf02", QStringLiteral("Vælg om alle valgte emner i listerne skal slettes efter \"Sæt-ind\".\n"
                                      "Imodsat fald bevares de. De skal så slettes manuelt, når det er relevant.\n"
                                      "Det kan anvendes, hvis det kopierede skal indsættes flere steder.")}},
        {"visKlipbordCheck",
         {"KlipInf01", QStringLiteral("Vælg om kopierings-listerne skal vises efter hver "
                                      "kopierings-handling.")}},
        {"visIndstillingerCheck",
         {"klipInf", QStringLiteral("Åben altid siden med indstillinger for funktioner, når der "
                                    "klippes eller kopieres.")}},
        {"kontrollerCheck",
         {"KlipInf08", QStringLiteral("Efter \"Sæt ind\" læses hver kopieret fil tilbage fra drevet og sammenlignes "
                                      "med originalen.\nEn kopi, der ikke er ens med originalen, fjernes og nævnes, "
                                      "og ved flytning bevares originalen. Det tager længere tid.")}},
    };
    // Builds one row per entry in checks, with its info button on the left and the checkbox taking
    // the remaining width.
    for (const auto& check : checks) {
        // The clipboard is shown after gathering as the box says, once the window has started.
        std::function<void()> effekt;
        // Only visKlipbordCheck gets an extra effect when toggled. Every other box passes an empty
        // std::function.
        if (check.felt == &S::visKlipbordCheck)
            effekt = [this] { this->klipbord.visKlipbordAendret(); };
        QCheckBox* box = vaert.indstillingsbinder().afkrydsning(check.navn, QString::fromUtf8(check.tekst), check.felt,
                                                                effekt, this);
        box->setToolTip(QString::fromUtf8(check.hint));
        // Looks up the info button's name and text by the checkbox's object name.
        const auto& [knapNavn, tekst] = info.value(QLatin1String(check.navn));
        auto* raekke = new QHBoxLayout;
        raekke->addWidget(infoKnap(knapNavn, tekst, main, this));
        // Stretch factor 1 lets the checkbox take all the width the info button does not use.
        raekke->addWidget(box, 1);
        form->addRow(raekke);
    }
    // A lone info button with no checkbox beside it on this page.
    form->addRow(infoKnap("infSammeK",
                          QStringLiteral("Hvis \"Anvend samme klipbord\" vælges, anvender alle stifindere samme "
                                         "klipbord.\nI modsat fald har hver stifinder sit eget klipbord."),
                          main, this));
}

// The panel is kept in knapPanel so that visFortrydelser can later insert a button into its
// layout.
QWidget* Aktuelleside::byggeKlipbordsKnapper()
{
    // One below the other: side by side, the panel is too narrow for their texts.
    Handlingsregler& regler = vaert.handlingsregler();
    auto* panel = new QWidget(this);
    knapPanel = panel;
    auto* row = new QVBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    // Each action gets its own tool button, aligned left so the buttons keep their natural width
    // in the vertical row.
    const auto knap = [&](QAction* action) {
        auto* button = new QToolButton(panel);
        button->setDefaultAction(action);
        row->addWidget(button, 0, Qt::AlignLeft);
    };
    // The actions are found again just below by the object names given here.
    knap(nyHandling(this, regler, "aAnnullerMapper", QStringLiteral("Annuller kopiering af mapper"), {},
                    [this] { annuller(true, false); }));
    knap(nyHandling(this, regler, "aAnnullerFiler", QStringLiteral("Annuller kopiering af filer"), {},
                    [this] { annuller(false, true); }));
    knap(nyHandling(this, regler, "AnnullerKopiering", QStringLiteral("Annuller kopiering: Ctrl+Z"),
                    Qt::CTRL | Qt::Key_Z, [this] { annuller(true, true); }));
    QAction* aAnnullerMapper = findChild<QAction*>(QStringLiteral("aAnnullerMapper"));
    QAction* aAnnullerFiler = findChild<QAction*>(QStringLiteral("aAnnullerFiler"));
    QAction* AnnullerKopiering = findChild<QAction*>(QStringLiteral("AnnullerKopiering"));
    // Sets the visible text to the part of the tooltip before the first colon. "Annuller
    // kopiering: Ctrl+Z" becomes "Annuller kopiering", and a tooltip with no colon is used whole.
    for (QAction* action : {aAnnullerMapper, aAnnullerFiler, AnnullerKopiering})
        action->setText(action->toolTip().section(u':', 0, 0));
    // Ctrl+Z works in the whole window.
    vaert.stifinder().addAction(AnnullerKopiering);
    // The folder button needs at least one folder line and the file button at least one file line.
    // The combined Ctrl+Z action needs any element in the clipboard.
    regler.tilfoej(aAnnullerMapper, [this] { return klipbord.klipbordslinjer(true) > 0; });
    regler.tilfoej(aAnnullerFiler, [this] { return klipbord.klipbordslinjer(false) > 0; });
    regler.tilfoej(AnnullerKopiering, [this] { return klipbord.klipbordselementer() > 0; });
    const QString infKlipbord = QStringLiteral(
        "Funktionen beregner hvor meget valgte mapper og filer i Klipbordet fylder.\n"
        "Dette kan tage lidt tid, alt efter hvor meget der er placeret i Klipbordet.");
    // This info button must remain the last widget in the row, because visFortrydelser inserts
    // before the last item.
    row->addWidget(infoKnap("infKlipbord", infKlipbord, main, panel), 0, Qt::AlignLeft);
    return panel;
}

// The size label is cleared only when annullerKlipbord reports success, so a cancel that changes
// nothing keeps the size shown.
void Aktuelleside::annuller(bool mapper, bool filer)
{
    if (klipbord.annullerKlipbord(mapper, filer))
        sizeLabel->clear();
}

void Aktuelleside::visAktivStruktur(bool foerste)
{
    // foerste true shows "Struktur 1"; false shows "Struktur 2".
    AktiveStrukturEdit->setText(foerste ? QStringLiteral("Struktur 1") : QStringLiteral("Struktur 2"));
}

void Aktuelleside::visElementart(const QString& art) { AktuelleElementEdit->setText(art); }

void Aktuelleside::visNavne(const QString& mappenavn, const QString& filnavn)
{
    mappenavnFelt->setText(mappenavn);
    filnavnFelt->setText(filnavn);
}

// An empty string means "unchanged", so a caller can update the folder count or the file count
// alone.
void Aktuelleside::visKlipbordAntal(const QString& antMapper, const QString& antFiler)
{
    if (!antMapper.isEmpty())
        EditMappe->setText(antMapper);
    if (!antFiler.isEmpty())
        EditFil->setText(antFiler);
}

void Aktuelleside::visStoerrelse(const QString& tekst) { sizeLabel->setText(tekst); }

void Aktuelleside::visFortrydelser(QAction* fortryd, QMenu* liste)
{
    // Each call adds a new button; nothing removes one placed earlier.
    auto* button = new QToolButton(knapPanel);
    button->setObjectName(QStringLiteral("fortrydKnap"));
    button->setDefaultAction(fortryd);
    button->setMenu(liste);
    // In MenuButtonPopup mode, clicking the button triggers fortryd and its arrow opens liste.
    button->setPopupMode(QToolButton::MenuButtonPopup);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Below the clipboard's buttons, above the information button.
    auto* row = static_cast<QBoxLayout*>(knapPanel->layout());
    // Inserts before the last item, which is the infKlipbord button. With three clipboard buttons
    // plus that one, count() is 4 and the new button goes in at index 3.
    row->insertWidget(row->count() - 1, button, 0, Qt::AlignLeft);
}
