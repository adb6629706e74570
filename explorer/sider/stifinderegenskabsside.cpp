// The explorer's page of properties: the look of the window, the clipboard's data, and the
// window's own options.
#include "explorer/sider/stifinderegenskabsside.h"

#include "app/handlingsregler.h"
#include "app/indstillingsbinder.h"
#include "app/ombrudtknaptekst.h"
#include "app/programkontekst.h"
#include "core/beskeder.h"
#include "explorer/sider/hjaelpknap.h"
#include "explorer/sider/klipbordsvaert.h"
#include "explorer/sider/sidedele.h"
#include "explorer/sider/sidevaert.h"
#include "tree/tstrukturcompo.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

// Builds two tabs, "Egenskaber" first and "Stifinder" second; visStifinderfanen relies on that
// order.
Stifinderegenskabsside::Stifinderegenskabsside(Programkontekst& main, Sidevaert& vaert, Klipbordsvaert& klipbord, QWidget* parent)
    : QWidget(parent)
    , main(main)
    , vaert(vaert)
    , klipbord(klipbord)
{
    setObjectName(QStringLiteral("EgenSiden"));
    // Each control made by binder is bound to the options field passed with it, and the lambda
    // passed after that field is what the page does on a change: emit one of its signals or update
    // the tree.
    IndstillingsBinder<StifinderIndstillinger>& binder = vaert.indstillingsbinder();
    auto* layout = new QVBoxLayout(this);
    egenskabsBogen = new QTabWidget(this);
    egenskabsBogen->setObjectName(QStringLiteral("egenskabsBogen"));
    layout->addWidget(egenskabsBogen);

    auto* visning = new QWidget(egenskabsBogen);
    auto* visLayout = new QVBoxLayout(visning);
    using S = StifinderIndstillinger;
    visLayout->addLayout(hjaelpRaekke(hjaelpKnap("informationsKnap", QStringLiteral("Information om egenskaber"),
                                                 QStringLiteral("Andre egenskaber.html"), main, visning)));
    visLayout->addWidget(binder.afkrydsning(
        "udfoldCheck", QStringLiteral("Vis alle markerknapper"), &S::udfoldCheck,
        [this] { Q_EMIT markerknapperAendret(); }, visning));
    const QStringList placering = {QStringLiteral("Oppe"), QStringLiteral("Nede"), QStringLiteral("Ude")};
    visLayout->addWidget(binder.valgGruppe(
        "redskabsCheck", QStringLiteral("Placering"), placering, &S::redskabsCheck,
        [this] { Q_EMIT redskabsplaceringAendret(); }, visning));
    visLayout->addWidget(binder.valgGruppe(
        "fanePlaceringsBox", QStringLiteral("Placering"),
        {QStringLiteral("Venstre"), QStringLiteral("Top"), QStringLiteral("Højre")}, &S::fanePlaceringsBox,
        [this] { Q_EMIT faneplaceringAendret(); }, visning));
    // One lambda serves all four tab checkboxes, so siderAendret does not say which one changed;
    // receivers must read the options.
    const auto skift = [this] { Q_EMIT siderAendret(); };
    visLayout->addWidget(
        binder.afkrydsning("tabVisCheck1", QStringLiteral("Kendte mapper"), &S::tabVisCheck1, skift, visning));
    visLayout->addWidget(
        binder.afkrydsning("tabVisCheck2", QStringLiteral("Favoritter"), &S::tabVisCheck2, skift, visning));
    visLayout->addWidget(
        binder.afkrydsning("tabVisCheck3", QStringLiteral("Fil og mappenavne"), &S::tabVisCheck3, skift, visning));
    visLayout->addWidget(
        binder.afkrydsning("tabVisCheck0", QStringLiteral("Besøgte mapper"), &S::tabVisCheck0, skift, visning));
    visLayout->addWidget(byggeKlipbordsOverfoersel(visning));
    visLayout->addStretch();
    egenskabsBogen->addTab(visning, QStringLiteral("Egenskaber"));

    auto* stifinder = new QWidget(egenskabsBogen);
    auto* stifLayout = new QVBoxLayout(stifinder);
    stifindernavnLabel = new QLabel(stifinder);
    stifindernavnLabel->setObjectName(QStringLiteral("stifindernavnLabel"));
    auto* navnRaekke =
        hjaelpRaekke(hjaelpKnap("informationsKnappen", QStringLiteral("Information om specifikke egenskaber"),
                                QStringLiteral("Særlige egenskaber.html"), main, stifinder));
    navnRaekke->insertWidget(0, stifindernavnLabel);
    stifLayout->addLayout(navnRaekke);
    QCheckBox* privatCheckBox = binder.afkrydsning(
        "privatCheckBox", QStringLiteral("Start op med privatmapper øverst i mappestrukturen"), &S::privatCheckBox,
        [this] { this->vaert.strukturCompo().setShowPrivate(this->vaert.indstillinger().privatCheckBox); }, stifinder);
    stifLayout->addWidget(privatCheckBox);
    ombrydKnaptekst(privatCheckBox);
    // No action on change; RadioOpstart is read when needed, e.g. by visNaermesteMappe.
    auto* opstartGruppe = binder.valgGruppe(
        "RadioOpstart", QStringLiteral("Program opstart"),
        {QStringLiteral("Standard opstart med alle drev i mappestrukturen. Filstrukturen indrettes herefter, altså med "
                        "første drev i mappestrukturen indlæst."),
         QStringLiteral("Gemmer filstrukturen når programmet lukkes og henter den næste gang programmet åbnes. "
                        "Mappestrukturen indrettes derefter med aktuelle drev."),
         QStringLiteral("Gemmer filstrukturen når programmet lukkes og henter den næste gang programmet åbnes. "
                        "Mappestrukturen indrettes derefter med alle drev.")},
        &S::RadioOpstart, {}, stifinder);
    // findChildren gathers every button below the group, so each long startup text is wrapped.
    for (QAbstractButton* knap : opstartGruppe->findChildren<QAbstractButton*>())
        ombrydKnaptekst(knap);
    stifLayout->addWidget(opstartGruppe);
    stifLayout->addWidget(binder.afkrydsning(
        "hiddenCheck", QStringLiteral("Vis skjulte filer og mapper"), &S::hiddenCheck,
        [this] { this->vaert.strukturCompo().setShowHidden(this->vaert.indstillinger().hiddenCheck); }, stifinder));
    stifLayout->addStretch();
    egenskabsBogen->addTab(stifinder, QStringLiteral("Stifinder"));
}

void Stifinderegenskabsside::visStifindernavn(const QString& navn) { stifindernavnLabel->setText(navn); }

// Index 1 is the "Stifinder" tab, added second in the constructor.
void Stifinderegenskabsside::visStifinderfanen() { egenskabsBogen->setCurrentIndex(1); }

// setChecked does not emit clicked, so the connection to opdaterSenere does not fire here.
void Stifinderegenskabsside::slaaOverfoerselFra() { KDTcheck->setChecked(false); }

QWidget* Stifinderegenskabsside::byggeKlipbordsOverfoersel(QWidget* side)
{
    auto* box = new QGroupBox(QStringLiteral("Klipbord"), side);
    auto* layout = new QVBoxLayout(box);
    auto* row = new QHBoxLayout;
    auto* overfoer = new QToolButton(box);
    Handlingsregler& regler = vaert.handlingsregler();
    // KDTcheck is assigned further down; the lambda reads it only when triggered, after
    // construction. After a successful transfer the box is cleared, so another transfer needs it
    // checked again.
    QAction* transfer = nyHandling(this, regler, "KlipbordsdataTransfer",
                                   QStringLiteral("Overfør klipbordsdata til andre klipborde"), {}, [this] {
                                       if (klipbord.overfoerKlipbordsdata())
                                           KDTcheck->setChecked(false);
                                   });
    overfoer->setDefaultAction(transfer);
    // The text is set on the action itself, so it changes wherever the action is shown, while its
    // tooltip stays the hint.
    overfoer->defaultAction()->setText(QStringLiteral("Overfør klipbords data"));
    overfoer->setToolButtonStyle(Qt::ToolButtonTextOnly);
    KDTcheck = new QCheckBox(QStringLiteral("Aktiver"), box);
    KDTcheck->setObjectName(QStringLiteral("KDTcheck"));
    KDTcheck->setToolTip(QStringLiteral("Aktiver funktionen"));
    // The transfer's rule reads isChecked, so each click asks for the rules to be checked again.
    connect(KDTcheck, &QCheckBox::clicked, &regler, &Handlingsregler::opdaterSenere);
    // Transfer is enabled only with separate clipboards, the box checked, NewCount at least 2, at
    // least one clipboard element and processCount 0; with NewCount 1, for example, it stays
    // disabled.
    regler.tilfoej(transfer, [this] {
        return !main.opt.sammeKlipbord && KDTcheck->isChecked() && main.NewCount >= 2 &&
               klipbord.klipbordselementer() > 0 && main.processCount == 0;
    });
    auto* KDTinf = new QToolButton(box);
    KDTinf->setObjectName(QStringLiteral("KDTinf"));
    KDTinf->setText(QStringLiteral("?"));
    // sammeKlipbord is read at each click, so the text follows the current setting.
    connect(KDTinf, &QToolButton::clicked, this, [this] {
        main.beskeder()->sig(
            main.opt.sammeKlipbord
                ? QStringLiteral("Denne funktion er ikke anvendelig, når filfinderne har fælles klipbord.")
                : QStringLiteral("Overfør data fra klipbordet til andre klipborde.\nAfkryds feltet for "
                                 "at aktivere muligheden for at overføre data."));
    });
    layout->addWidget(overfoer);
    row->addWidget(KDTcheck);
    row->addWidget(KDTinf);
    row->addStretch();
    layout->addLayout(row);
    auto* sammeKbutton = new QToolButton(box);
    sammeKbutton->setObjectName(QStringLiteral("sammeKbutton"));
    sammeKbutton->setText(QStringLiteral("Bestem indstilling"));
    sammeKbutton->setToolTip(QStringLiteral("Gå til indstillinger angående fælles klipbord"));
    connect(sammeKbutton, &QToolButton::clicked, this,
            [this] { main.visEgenskabsside(1, QStringLiteral("Program egenskaber")); });
    layout->addWidget(sammeKbutton);
    auto* gendan = new QToolButton(box);
    QAction* gendannelse =
        nyHandling(this, regler, "klipbordsGendannelse", QStringLiteral("Gendan sidste klipbordsdata"), {},
                   [this] { klipbord.klipbordsGendannelse(); });
    // Restore is enabled only while kanGendanneKlipbord returns true; it is checked whenever the
    // rules update.
    regler.tilfoej(gendannelse, [this] { return klipbord.kanGendanneKlipbord(); });
    gendan->setDefaultAction(gendannelse);
    gendan->defaultAction()->setText(QStringLiteral("Gendan data"));
    gendan->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout->addWidget(gendan);
    return box;
}
