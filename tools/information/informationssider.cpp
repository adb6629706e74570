/*
 * Builds the two-tab information area of the left panel and routes page requests to the "aInfo"
 * information window. The Struktur tab holds a TStruktur tree of pages with a node count and
 * buttons to expand or collapse it, and the Søg tab holds a text search whose hits are listed by
 * page name. Tree clicks, search hits and outside callers all go through visInfoform, which opens
 * or fetches the registered window before a page is loaded into it. LoadStruktur must run before
 * the tree has content, and byggeInfoside must run before the "aInfo" factory is first used,
 * because the factory dereferences Struktur.
 */
#include "tools/information/informationssider.h"

#include "app/aktivertaster.h"
#include "app/handlingsregler.h"
#include "app/ombrydningslayout.h"
#include "app/tmainform.h"
#include "app/venstrepanel.h"
#include "app/traelinjer.h"
#include "tools/information/infosoegning.h"
#include "tools/information/tinfoform.h"
#include "tools/information/tstruktur.h"
#include "tools/information/turlform1.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

// The object is parented to main, so main deletes it. urlform is created here and shared by
// reference with every Tinfoform that the factory registered below creates.
Informationssider::Informationssider(Tmainform& main)
    : QObject(&main)
    , main(main)
    , regler(new Handlingsregler(main.venstrepanel().informationsside()))
    , urlform(new Turlform1(&main, main.folders.OptMappe + QStringLiteral("urlboks.txt")))
{
    QWidget* side = main.venstrepanel().informationsside();
    auto* infoBogen = new QTabWidget(side);
    infoBogen->setObjectName(QStringLiteral("infoBogen"));
    side->layout()->addWidget(infoBogen);
    byggeInfoside(infoBogen);
    byggeSoegning(infoBogen);
    // The factory runs only when "aInfo" is opened, so Struktur, which byggeInfoside set above, is
    // already built when it is dereferenced here.
    main.vaerktoejsregister().registrer(QStringLiteral("aInfo"),
                            [this, &main] { return new Tinfoform(main, *urlform, *Struktur, main.opt.openInfo == 0); },
                            {QStringLiteral("Information.txt"), {20, 40, 576}});
}

void Informationssider::byggeInfoside(QTabWidget* infoBogen)
{
    auto* infoSide1 = new QWidget(infoBogen);
    infoSide1->setObjectName(QStringLiteral("infoSide1"));
    auto* strukturLayout = new QVBoxLayout(infoSide1);
    Struktur = new TStruktur(infoSide1);
    Struktur->setObjectName(QStringLiteral("Struktur"));
    // The tree's line setting follows each strukturLinjerAendret signal. LoadStruktur applies the
    // stored option once at load.
    connect(&main.signaler, &Programsignaler::strukturLinjerAendret, Struktur, [this](bool medLinjer) { visLinjer(Struktur, medLinjer); });
    connect(Struktur, &QTreeWidget::itemClicked, this, [this] { StrukturClick(); });
    // Clicking a node and the AktiverTaster attached to the tree both end in the same
    // StrukturClick handler.
    new AktiverTaster(Struktur, [this] { StrukturClick(); });
    strukturLayout->addWidget(Struktur, 1);
    auto* antalRow = new QHBoxLayout;
    antalRow->addWidget(new QLabel(QStringLiteral("Elementer: "), infoSide1));
    antalLabel = new QLabel(infoSide1);
    antalLabel->setObjectName(QStringLiteral("antalLabel"));
    antalRow->addWidget(antalLabel, 1);
    strukturLayout->addLayout(antalRow);
    auto* foldPanel = new QWidget(infoSide1);
    auto* foldRow = new Ombrydningslayout(foldPanel);
    // Each tuple gives an object name, a caption and a flag. The flag picks QTreeView::expandAll
    // for the first button and collapseAll for the second.
    for (const auto& [navn, tekst, udfold] : {std::tuple{"expandKnap", "Udfold struktur", true},
                                               std::tuple{"collapseKnap", "Sammenfold struktur", false}}) {
        auto* knap = new QPushButton(QString::fromUtf8(tekst), infoSide1);
        knap->setObjectName(QLatin1String(navn));
        connect(knap, &QPushButton::clicked, Struktur, udfold ? &QTreeView::expandAll : &QTreeView::collapseAll);
        foldRow->addWidget(knap);
    }
    strukturLayout->addWidget(foldPanel);
    infoBogen->addTab(infoSide1, QStringLiteral("Struktur"));
}

void Informationssider::byggeSoegning(QTabWidget* infoBogen)
{
    auto* infoSide2 = new QWidget(infoBogen);
    infoSide2->setObjectName(QStringLiteral("infoSide2"));
    auto* soegLayout = new QVBoxLayout(infoSide2);
    EditFind = new QLineEdit(infoSide2);
    EditFind->setObjectName(QStringLiteral("EditFind"));
    EditFind->setPlaceholderText(QStringLiteral("Indfør søgetekst"));
    soegLayout->addWidget(EditFind);
    auto* aSearch = new QAction(QStringLiteral("Find tekst i infosiderne"), infoSide2);
    aSearch->setObjectName(QStringLiteral("aSearch"));
    aSearch->setToolTip(QStringLiteral("Find tekst i infosiderne"));
    connect(aSearch, &QAction::triggered, this, [this] { FindInfoTekst(EditFind->text()); });
    // aSearch is enabled only while the search field holds text. textChanged asks regler to
    // re-evaluate this after every edit.
    regler->tilfoej(aSearch, [this] { return !EditFind->text().isEmpty(); });
    connect(EditFind, &QLineEdit::textChanged, regler, &Handlingsregler::opdaterSenere);
    // Return runs the search only for nonempty text, which is the same condition that enables
    // aSearch.
    connect(EditFind, &QLineEdit::returnPressed, this, [this, aSearch] {
        if (!EditFind->text().isEmpty())
            aSearch->trigger();
    });
    auto* soegKnap = new QToolButton(infoSide2);
    soegKnap->setObjectName(QStringLiteral("soegKnap"));
    soegKnap->setToolButtonStyle(Qt::ToolButtonTextOnly);
    soegKnap->setDefaultAction(aSearch);
    soegLayout->addWidget(soegKnap);
    findis = new QListWidget(infoSide2);
    findis->setObjectName(QStringLiteral("findis"));
    // Each hit's text is a page name. ".html" is appended to it, and InfoHelp opens that page and
    // selects the matching tree node.
    const auto aabnFund = [this] {
        if (QListWidgetItem* fund = findis->currentItem())
            InfoHelp(fund->text() + QStringLiteral(".html"));
    };
    connect(findis, &QListWidget::itemDoubleClicked, this, aabnFund);
    new AktiverTaster(findis, aabnFund);
    soegLayout->addWidget(findis, 1);
    infoBogen->addTab(infoSide2, QStringLiteral("Søg"));
    // This sets the initial enabled state of aSearch, which is off while the field is empty.
    regler->opdaterSenere();
}

// The result is null when the tool cannot be opened or is not a Tinfoform, so every caller checks
// it before use.
Tinfoform* Informationssider::visInfoform() { return qobject_cast<Tinfoform*>(main.vaerktoejsregister().aabn(QStringLiteral("aInfo"))); }

void Informationssider::LoadStruktur()
{
    // All paths must be set before HentStruktur reads the files. The image and HTML folders are
    // subfolders of infoDir.
    Struktur->Strukturfile = main.folders.strukturDir + QStringLiteral("/struktur.txt");
    Struktur->Datafile = main.folders.strukturDir + QStringLiteral("/data.txt");
    Struktur->Infomappe = main.folders.infoDir;
    Struktur->Billedmappe = main.folders.infoDir + QStringLiteral("Billeder/");
    Struktur->Htmlmappe = main.folders.infoDir + QStringLiteral("Design og funktioner/");
    Struktur->DataOn = true;
    visLinjer(Struktur, main.opt.CheckStrukturLinjer);
    // On a failed load the error is printed, and the count label is still updated to whatever the
    // tree holds.
    if (!Struktur->HentStruktur())
        main.UdskrivInfo(Struktur->fejl());
    antalLabel->setText(QString::number(Struktur->antalNoder()));
}

void Informationssider::StrukturClick()
{
    // A node without data opens nothing.
    const QString side = Struktur->SelectedData();
    if (!side.isEmpty())
        InfoStruk(side + QStringLiteral(".html"), side);
}

void Informationssider::InfoStruk(const QString& side, const QString& tekst)
{
    // The page loads and the text is printed only if the information window could be opened.
    if (Tinfoform* infoform = visInfoform()) {
        infoform->LoadHjemmeside(side);
        main.UdskrivInfo(tekst);
    }
}

void Informationssider::InfoHelp(const QString& S)
{
    Tinfoform* infoform = visInfoform();
    if (!infoform)
        return;
    infoform->LoadHjemmeside(S);
    // Only the text after the last dot is dropped. For "Kalender.html" the tree is searched for
    // "Kalender", and a name without a dot is searched for whole.
    const qsizetype punktum = S.lastIndexOf(u'.');
    // When a node is found, it is selected and expanded, and StrukturClick loads that node's page
    // through InfoStruk and prints its text. With no match, only the page S is shown.
    if (QTreeWidgetItem* node = Struktur->nodeMedTekst(punktum < 0 ? S : S.left(punktum))) {
        Struktur->setCurrentItem(node);
        node->setExpanded(true);
        StrukturClick();
    }
}

void Informationssider::visHtmlFil(const QString& sti)
{
    if (Tinfoform* infoform = visInfoform())
        infoform->visFil(sti);
}

void Informationssider::FindInfoTekst(const QString& tekst)
{
    // Earlier hits are cleared first, so the list shows only the current search.
    findis->clear();
    // The wait cursor is shown only while findInfoTekst scans the files in infoDir.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    findis->addItems(findInfoTekst(main.folders.infoDir, tekst));
    QApplication::restoreOverrideCursor();
}

Informationssider& registrerInformation(Tmainform& main)
{
    // main owns the new object through its QObject parent. The returned reference stays valid as
    // long as main exists.
    auto* sider = new Informationssider(main);
    main.venstrepanel().setHjaelpesider(sider);
    return *sider;
}
