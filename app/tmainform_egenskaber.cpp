// The properties pages and what their options do at once.
#include "app/indstillingsbinder.h"
#include "app/rulbarside.h"
#include "app/sider/egenskabsside.h"
#include "app/tmainform.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QLabel* forklaring(const QString& tekst, QWidget* parent)
{
    auto* label = new QLabel(tekst, parent);
    label->setWordWrap(true);
    return label;
}

// The tab look of one page control or tab bar: 0 flat buttons, 1 buttons, 2 tabs.
// The look of the tabs, for tab bars and for the buttons that stand as tabs in rows of their own.
QString fanestil(int stil)
{
    QString regler;
    switch (stil) {
    case 0:
        regler = QStringLiteral("@fane { border: none; padding: 4px 8px; margin: 1px; }"
                                "@valgt { background: palette(highlight); color: palette(highlighted-text); }");
        break;
    case 1:
        regler = QStringLiteral("@fane { border: 1px solid palette(mid); border-radius: 3px; padding: 3px 8px;"
                                " margin: 1px; background: palette(button); }"
                                "@valgt { background: palette(light); border-color: palette(highlight); }");
        break;
    default:
        return {};
    }
    const QString knapper = QString(regler)
                                .replace(QStringLiteral("@fane"), QStringLiteral("QToolButton[fane=\"true\"]"))
                                .replace(QStringLiteral("@valgt"), QStringLiteral("QToolButton[fane=\"true\"]:checked"));
    return regler.replace(QStringLiteral("@fane"), QStringLiteral("QTabBar::tab"))
               .replace(QStringLiteral("@valgt"), QStringLiteral("QTabBar::tab:selected"))
           + knapper;
}

}  // namespace

void Tmainform::byggeSider()
{
    QWidget* egenskaberSide = bogside(Programbog, 0);
    egenskabsside = new Egenskabsside(*this, *binder, egenskaberSide);
    connect(egenskabsside, &Egenskabsside::bogfanerValgt, this, &Tmainform::anvendBogfaner);
    connect(egenskabsside, &Egenskabsside::stoerrelseOensket, this, qOverload<const QSize&>(&Tmainform::resize));
    connect(egenskabsside, &Egenskabsside::opstartsprogramOensket, this, &Tmainform::startProgDoButtonClick);
    auto* egenskaber = new QVBoxLayout(egenskaberSide);
    egenskaber->addWidget(egenskabsside);

    QWidget* klipbordSide = bogside(Programbog, 1);
    auto* klipbord = new QVBoxLayout(klipbordSide);
    auto* KlipbordsCheck = new QCheckBox(handlinger.value("aSammeKlipbord")->text(), klipbordSide);
    KlipbordsCheck->setObjectName(QStringLiteral("KlipbordsCheck"));
    QAction* sammeKlipbord = handlinger.value("aSammeKlipbord");
    connect(KlipbordsCheck, &QCheckBox::clicked, sammeKlipbord, &QAction::trigger);
    connect(sammeKlipbord, &QAction::changed, KlipbordsCheck, [KlipbordsCheck, sammeKlipbord] {
        KlipbordsCheck->setChecked(sammeKlipbord->isChecked());
        KlipbordsCheck->setEnabled(sammeKlipbord->isEnabled());
        KlipbordsCheck->setToolTip(sammeKlipbord->toolTip());
    });
    klipbord->addWidget(KlipbordsCheck);
    klipbord->addWidget(forklaring(QStringLiteral("Denne egenskab kan kun ændres, hvis alle stifindere og andre "
                                                  "elementer er lukkede."),
                                   klipbordSide));
    klipbord->addStretch();

    QWidget* strukturSide = bogside(Programbog, 2);
    auto* strukturer = new QVBoxLayout(strukturSide);
    strukturer->addWidget(binder->valgGruppe("FremFormCheck", QStringLiteral("Vis strukturer som"),
                                     {QStringLiteral("Niveaustruktur"), QStringLiteral("Punktstruktur")},
                                     &MainSettings::FremFormCheck, [this] { Q_EMIT signaler.fremFormAendret(); }, strukturSide));
    strukturer->addWidget(forklaring(QStringLiteral("Niveaustruktur:\nViser punkterne i deres egentlige sammenhæng."),
                                     strukturSide));
    strukturer->addWidget(forklaring(QStringLiteral("Punktstruktur:\nViser punkterne punkt for punkt."), strukturSide));
    strukturer->addStretch();

    auto* sikkerhed = new QVBoxLayout(bogside(Programbog, 3));
    sikkerhed->addWidget(byggeSikkerhed());
    auto* panelIndhold = new QVBoxLayout(bogside(Programbog, 4));
    panelIndhold->addWidget(byggePanelIndhold());
    auto* aabning = new QVBoxLayout(bogside(funkBog, 1));
    aabning->addWidget(byggeAabningsmaader());
}

QWidget* Tmainform::byggeSikkerhed()
{
    auto* side = new QWidget(this);
    auto* layout = new QVBoxLayout(side);
    const auto bloker = [this] { Q_EMIT signaler.blokerAendret(opt.blokerCheck); };
    layout->addWidget(binder->afkrydsning("sikkerhedsCheck", QStringLiteral("Informer"), &MainSettings::sikkerhedsCheck, {}, side));
    layout->addWidget(forklaring(QStringLiteral("Spørger før kopiering, flytning og sletning."), side));
    layout->addWidget(binder->afkrydsning("blokerCheck", QStringLiteral("Bloker funktioner"), &MainSettings::blokerCheck, bloker,
                                  side));
    layout->addWidget(forklaring(QStringLiteral("Funktioner, der kan komme i vejen for en kørende handling, spærres."), side));
    layout->addWidget(binder->afkrydsning("beskedCheck", QStringLiteral("Informer via besked-centeret"),
                                  &MainSettings::beskedCheck, {}, side));
    layout->addWidget(forklaring(QStringLiteral("Afsluttede kopieringer og sletninger meldes i skrivebordets "
                                                "besked-center."),
                                 side));
    layout->addWidget(binder->afkrydsning("vhaFunkCheck", QStringLiteral("Vis hints"), &MainSettings::vhaFunkCheck, bloker, side));
    layout->addWidget(forklaring(QStringLiteral("Viser hints, mens en handling kører."), side));
    layout->addStretch();
    return side;
}

QWidget* Tmainform::byggePanelIndhold()
{
    auto* side = new QGroupBox(QStringLiteral("Panel indhold"), this);
    auto* layout = new QVBoxLayout(side);
    const auto skift = [this] { bestemTabs(); };
    layout->addWidget(binder->afkrydsning("tabVisCheck1", QStringLiteral("Søg på nettet"), &MainSettings::tabVisCheck1, skift, side));
    layout->addWidget(binder->afkrydsning("tabVisCheck2", QStringLiteral("Notater"), &MainSettings::tabVisCheck2, skift, side));
    layout->addWidget(binder->afkrydsning("tabVisCheck3", QStringLiteral("Program genveje"), &MainSettings::tabVisCheck3, skift, side));
    layout->addWidget(binder->afkrydsning("tabVisCheck4", QStringLiteral("Indhold"), &MainSettings::tabVisCheck4, skift, side));
    layout->addStretch();
    return side;
}

QWidget* Tmainform::byggeAabningsmaader()
{
    auto* side = new QWidget(this);
    auto* layout = new QVBoxLayout(side);
    layout->addWidget(forklaring(QStringLiteral("Programmer kan åbnes internt i eller externt altså uden for programmet."),
                                 side));
    const QStringList maader = {QStringLiteral("Internt"), QStringLiteral("Externt")};
    const struct {
        const char* navn;
        const char* titel;
        int MainSettings::*felt;
    } grupper[] = {
        {"openInfo", "Information", &MainSettings::openInfo},
        {"openGenveje", "Genveje", &MainSettings::openGenveje},
        {"openProgrammer", "Programmer", &MainSettings::openProgrammer},
        {"openStrukturer", "Strukturer", &MainSettings::openStrukturer},
        {"openTekstfiler", "Tekstfiler", &MainSettings::openTekstfiler},
        {"openBilleder", "Billeder", &MainSettings::openBilleder},
        {"openKalender", "Kalender", &MainSettings::openKalender},
        {"openWmi", "WMI", &MainSettings::openWmi},
    };
    for (const auto& gruppe : grupper)
        layout->addWidget(binder->valgGruppe(gruppe.navn, QString::fromUtf8(gruppe.titel), maader, gruppe.felt, {}, side));
    layout->addStretch();
    return side;
}

void Tmainform::skiftBlokering() { findChild<QCheckBox*>(QStringLiteral("blokerCheck"))->click(); }

void Tmainform::visIndstillinger()
{
    binder->vis();
    egenskabsside->visIndstillinger();
}

void Tmainform::anvendBogfaner()
{
    // The books stand under their rows of tabs, in the widget that holds both.
    anvendBogfanerPaa({elementTabs, funkBog->parentWidget(), Programbog->parentWidget()});
    Q_EMIT signaler.bogfanerAendret(opt.bogfanerBox);
}

void Tmainform::anvendBogfanerPaa(const QList<QWidget*>& faner) const
{
    const QString stil = fanestil(opt.bogfanerBox);
    for (QWidget* fane : faner)
        fane->setStyleSheet(stil);
}

void Tmainform::FontboxClick() { egenskabsside->anvendTraeFont(); }

void Tmainform::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    egenskabsside->visStoerrelse(size());
}
