// Where the explorer's actions stand: the file-action bar at the top, the toolbar's three groups
// and the trees' pop-up menus.
#include "explorer/handlingsknapper.h"

#include "app/handlingsregler.h"
#include "app/programkontekst.h"
#include "explorer/stifinderindstillinger.h"
#include "platform/recentdocs.h"
#include "core/beskeder.h"

#include <QAction>
#include <QBoxLayout>
#include <QMenu>
#include <QStyle>
#include <QToolButton>

// The object is a child of the window and is deleted with it. It keeps references to the window,
// the context, the rules and the options, so all four must outlive it.
Handlingsknapper::Handlingsknapper(QWidget& vindue, Programkontekst& main, Handlingsregler& regler,
                                   const StifinderIndstillinger& opt)
    : QObject(&vindue)
    , vindue(vindue)
    , main(main)
    , regler(regler)
    , opt(opt)
{
}

// The menus get the window's own QAction objects rather than copies, so an action's enabled state
// and text show the same in every menu and bar that holds it.
void Handlingsknapper::fyldTraeMenuer(QMenu* PUdirbox, QMenu* PUfilbox, QMenu* PUdirboxDrev, QMenu* PUdirPrivate)
{
    // An empty name stands for a separator.
    const auto fyld = [this](QMenu* menu, std::initializer_list<const char*> navne) {
        for (const char* navn : navne) {
            // Only the first character is tested, so an empty name becomes a separator and any
            // other name is looked up among the window's actions.
            if (*navn)
                menu->addAction(vindue.findChild<QAction*>(QLatin1String(navn)));
            else
                menu->addSeparator();
        }
    };
    // The folder tree and the file tree share one full list of file actions.
    for (QMenu* menu : {PUdirbox, PUfilbox})
        fyld(menu, {"Cut", "Copy", "Paste", "", "DeleteToPapirkurv", "DeletePermanent", "", "Rename2", "Rename", "NyMappe",
                    "", "Info"});
    // The drive menu gets only paste, new folder and info: no cut, copy, delete or rename.
    fyld(PUdirboxDrev, {"Paste", "NyMappe", "", "Info"});
    // The private menu allows copying out and pasting in, but not cutting, deleting or renaming.
    fyld(PUdirPrivate, {"Copy", "Paste", "NyMappe", "", "Info"});
}

// The button is made a child of gruppe but is not put in its layout; each caller adds it where it
// belongs.
QToolButton* Handlingsknapper::knap(QWidget* gruppe, const char* navn, const char* menu)
{
    auto* button = new QToolButton(gruppe);
    button->setAutoRaise(true);
    // A bar narrower than its buttons cuts them off rather than widening the window.
    button->setMinimumWidth(1);
    // With the Maximum width policy a button never grows past its size hint, and with a minimum of
    // 1 it can shrink to almost nothing.
    button->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    // A default action gives the button the action's text, icon, tooltip and enabled state, and a
    // click triggers it.
    if (navn)
        button->setDefaultAction(vindue.findChild<QAction*>(QLatin1String(navn)));
    if (menu) {
        button->setMenu(vindue.findChild<QMenu*>(QLatin1String(menu)));
        // In this mode a click on the body triggers the action and the arrow opens the menu.
        button->setPopupMode(QToolButton::MenuButtonPopup);
    }
    return button;
}

// The buttons appear left to right in the order they are added to each layout below.
void Handlingsknapper::placerKnapper(QWidget* topPanel, QWidget* funkPanel1)
{
    // The file-action bar, left of the activity indicator.
    auto* filhandlinger = topPanel->findChild<QWidget*>(QStringLiteral("filhandlinger"));
    const auto iBar = [filhandlinger](QToolButton* button) { filhandlinger->layout()->addWidget(button); };
    for (const char* navn : {"Copy", "Paste", "Cut", "DeleteToPapirkurv", "DeletePermanent", "Rename2", "Rename", "RenameExt",
                             "NyMappe", "Info", "AnnullerKopiering"})
        iBar(knap(filhandlinger, navn));
    iBar(knap(filhandlinger, "aOpretTekstfil", "TekstPopup"));
    iBar(knap(filhandlinger, "aEmptyRB"));
    // This button has no action, so its text, tooltip and click are set by hand and no rule
    // enables or disables it.
    QToolButton* ekstraButton3 = knap(filhandlinger, nullptr);
    ekstraButton3->setObjectName(QStringLiteral("ekstraButton3"));
    ekstraButton3->setText(QStringLiteral("Rens"));
    ekstraButton3->setToolTip(QStringLiteral("Rens Window Stifinders Seneste filer"));
    connect(ekstraButton3, &QToolButton::clicked, this, [this] {
        // The result of clearing is not checked, which is why the message only says an attempt was
        // made.
        platform::rydSenesteDokumenter();
        main.beskeder()->sig(QStringLiteral("Der blev gjort et forsøg på at tømme Seneste i Windows Stifinder."));
    });
    iBar(ekstraButton3);
    iBar(knap(filhandlinger, "insertFilSFWS"));
    QToolButton* opdFunkButton = knap(filhandlinger, "ActionUpd");
    opdFunkButton->setObjectName(QStringLiteral("opdFunkButton"));
    iBar(opdFunkButton);
    // Taking back stands beside back and forward: the file-action bar is full at the default size.
    auto* navigation = vindue.findChild<QWidget*>(QStringLiteral("mirvelBg"));
    QToolButton* fortrydButton = knap(navigation, "aFortryd", "PUfortryd");
    fortrydButton->setObjectName(QStringLiteral("fortrydButton"));
    // Index 2 puts the button third in the navigation layout, after the first two items already
    // there.
    static_cast<QBoxLayout*>(navigation->layout())->insertWidget(2, fortrydButton);

    // The toolbar's groups, in their order.
    const auto gruppe = [this](const char* navn) { return vindue.findChild<QWidget*>(QLatin1String(navn)); };
    // The button is returned so a caller can chain setObjectName on it.
    const auto iGruppe = [](QWidget* panel, QToolButton* button) {
        panel->layout()->addWidget(button);
        return button;
    };
    // An empty menu name means no menu; it is turned into nullptr so knap adds no drop-down.
    for (const auto& [navn, menu] : {std::pair{"UdfoldStruktur", ""}, std::pair{"OpdaterKunEn", ""},
                                     std::pair{"KunDrev", "PUdrev1"}, std::pair{"SammenfoldStruktur", ""},
                                     std::pair{"aMedtagPrivat", ""}, std::pair{"Fokus", ""}})
        iGruppe(funkPanel1, knap(funkPanel1, navn, *menu ? menu : nullptr));
    // A click opens the window of home-made structures; its menu is the main window's menu of them.
    QToolButton* opretStrukturButton = iGruppe(funkPanel1, knap(funkPanel1, nullptr));
    opretStrukturButton->setObjectName(QStringLiteral("opretStrukturButton"));
    // The tooltip is copied once here, so later changes to the action's tooltip do not reach the
    // button.
    opretStrukturButton->setToolTip(main.programhandlinger.opretStruktur->toolTip());
    // The click is wired to the action by hand instead of through a default action, so the button
    // keeps its own icon and menu and does not follow the action's enabled state.
    connect(opretStrukturButton, &QToolButton::clicked, main.programhandlinger.opretStruktur, &QAction::trigger);
    opretStrukturButton->setIcon(vindue.style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    opretStrukturButton->setMenu(main.PuMappeStruk());
    opretStrukturButton->setPopupMode(QToolButton::MenuButtonPopup);
    iGruppe(funkPanel1, knap(funkPanel1, "aReloadStruktur"))->setObjectName(QStringLiteral("Button14"));
    iGruppe(funkPanel1, knap(funkPanel1, "OpdaterAlle"));
    iGruppe(funkPanel1, knap(funkPanel1, "deselectAll"));

    QWidget* funkPanel2 = gruppe("funkPanel2");
    iGruppe(funkPanel2, knap(funkPanel2, "Fokus2", "PUdrev2"))->setObjectName(QStringLiteral("SelectDrevButton2"));
    iGruppe(funkPanel2, knap(funkPanel2, "indstilMappestruktur"));
    iGruppe(funkPanel2, knap(funkPanel2, "aRun", "PUrun"));
    iGruppe(funkPanel2, knap(funkPanel2, "aHTMLbutton", "PUlister"))->setObjectName(QStringLiteral("MFBbutton"));
    iGruppe(funkPanel2, knap(funkPanel2, "opdater2"));
    iGruppe(funkPanel2, knap(funkPanel2, "aShowPic"));
    // The selection buttons share a panel with zero margins and 1 pixel spacing, so
    // setMarkerButton can show and hide them as one block and give it a fixed width.
    auto* selectPanel = new QWidget(funkPanel2);
    selectPanel->setObjectName(QStringLiteral("selectPanel"));
    auto* markering = new QHBoxLayout(selectPanel);
    markering->setContentsMargins(0, 0, 0, 0);
    markering->setSpacing(1);
    QToolButton* selectButton = knap(selectPanel, "aSelectButton", "PUselect");
    selectButton->setObjectName(QStringLiteral("selectButton"));
    markering->addWidget(selectButton);
    for (const char* navn : {"selectAlleElementer", "deselectElementer", "inverterSelection"})
        markering->addWidget(knap(selectPanel, navn));
    funkPanel2->layout()->addWidget(selectPanel);
    // The stretch after the last group keeps the buttons packed to the left.
    static_cast<QBoxLayout*>(funkPanel2->layout())->addStretch();
    // This must come after the selection panel and its buttons exist, because setMarkerButton
    // finds them by object name.
    setMarkerButton();

    QWidget* Panel1 = gruppe("Panel1");
    iGruppe(Panel1, knap(Panel1, "aInsertFavoritmappe"))->setObjectName(QStringLiteral("sbFavorit"));
    iGruppe(Panel1, knap(Panel1, "gemStruktur"))->setObjectName(QStringLiteral("strukturGemButton"));
    iGruppe(Panel1, knap(Panel1, "hentStruktur"))->setObjectName(QStringLiteral("StrukturHentButton"));
    QToolButton* ghopt = iGruppe(Panel1, knap(Panel1, nullptr));
    ghopt->setObjectName(QStringLiteral("GHoptButton"));
    ghopt->setToolTip(QStringLiteral("Bestem fremvisnings metode"));
    ghopt->setIcon(vindue.style()->standardIcon(QStyle::SP_FileDialogListView));
    connect(ghopt, &QToolButton::clicked, main.programhandlinger.visEside, &QAction::trigger);
    iGruppe(Panel1, knap(Panel1, "aTopPanel"));
    QToolButton* opdateActButton = iGruppe(Panel1, knap(Panel1, nullptr));
    opdateActButton->setObjectName(QStringLiteral("opdateActButton"));
    opdateActButton->setToolTip(QStringLiteral("Opdater funktioner"));
    opdateActButton->setIcon(vindue.style()->standardIcon(QStyle::SP_BrowserReload));
    // This button bypasses the actions and asks the rules to refresh every action's state.
    connect(opdateActButton, &QToolButton::clicked, &regler, &Handlingsregler::opdaterFraTraad);
}

// With opt.udfoldCheck set, the split button is hidden, the three small buttons are shown and
// their actions get icons and no text. When it is clear, the split button is shown, the small
// buttons are hidden and the actions get text and no icon, as menu entries need.
void Handlingsknapper::setMarkerButton()
{
    // Either the three small buttons, or the split button whose menu holds them.
    const bool alle = opt.udfoldCheck;
    vindue.findChild<QToolButton*>(QStringLiteral("selectButton"))->setVisible(!alle);
    // The icons and the texts are indexed by i in step with the list of action names, so the three
    // lists must keep the same order.
    const QStyle::StandardPixmap ikoner[] = {QStyle::SP_DialogYesButton, QStyle::SP_DialogNoButton, QStyle::SP_BrowserReload};
    const char* const tekster[] = {"Marker alt", "Fjern alle markeringer", "Inverter nuværende markering"};
    int i = 0;
    for (const char* navn : {"selectAlleElementer", "deselectElementer", "inverterSelection"}) {
        QAction* action = vindue.findChild<QAction*>(QLatin1String(navn));
        action->setText(alle ? QString() : QString::fromUtf8(tekster[i]));
        action->setIcon(alle ? vindue.style()->standardIcon(ikoner[i]) : QIcon());
        // The small button is found by its default action. The split button's default action is
        // aSelectButton, so it never matches here.
        for (QToolButton* button : vindue.findChild<QWidget*>(QStringLiteral("selectPanel"))->findChildren<QToolButton*>())
            if (button->defaultAction() == action)
                button->setVisible(alle);
        ++i;
    }
    // The panel is fixed at 84 pixels when the three small buttons show and 43 when only the split
    // button does.
    vindue.findChild<QWidget*>(QStringLiteral("selectPanel"))->setFixedWidth(alle ? 84 : 43);
}
