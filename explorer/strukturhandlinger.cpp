// The explorer's structure actions: saving and loading the folder tree's structure, the last
// home-made structure again, and HTML pages of the selected media files.
#include "explorer/strukturhandlinger.h"

#include "app/handlingsregler.h"
#include "app/programkontekst.h"
#include "core/beskeder.h"
#include "core/pathhelpers.h"
#include "explorer/operationstilstand.h"
#include "explorer/sider/sidedele.h"
#include "explorer/sider/sidevaert.h"
#include "tools/skrivtekstfiler/tskrivtekstfiler.h"
#include "tree/tstrukturcompo.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>

Strukturhandlinger::Strukturhandlinger(Sidevaert& vaert, Programkontekst& main, Operationstilstand& tilstand,
                                       std::function<QString()> valgtFane, QObject* parent)
    : QObject(parent)
    , vaert(vaert)
    , main(main)
    , tilstand(tilstand)
    , valgtFane(std::move(valgtFane))
{
    byggeHandlinger();
}

void Strukturhandlinger::byggeHandlinger()
{
    QWidget& vindue = vaert.stifinder();
    // Sets a standard icon from the window's style and returns the same action, so creation and
    // icon fit in one expression.
    const auto ikon = [&vindue](QAction* action, QStyle::StandardPixmap billede) {
        action->setIcon(vindue.style()->standardIcon(billede));
        return action;
    };
    // Saving or loading takes the three buttons away until a tree's selection changes.
    ikon(nyHandling(vaert, "gemStruktur", QStringLiteral("Gemmer aktuelle mappestruktur: Ctrl+G"), Qt::CTRL | Qt::Key_G, [this] {
             vaert.strukturCompo().GemStrukturen();
             saetStrukturknapper(false);
         }),
         QStyle::SP_DialogSaveButton);
    ikon(nyHandling(vaert, "hentStruktur", QStringLiteral("Hen gemte mappestruktur: Ctrl+H"), Qt::CTRL | Qt::Key_H, [this] {
             // The view switches to structure 1 only when the load succeeds. The buttons are
             // disabled either way.
             if (vaert.strukturCompo().HentStrukturen(main.opt.FremFormCheck))
                 vaert.strukturCompo().setAktiveStruktur(1);
             saetStrukturknapper(false);
         }),
         QStyle::SP_DialogOpenButton);
    // F3 only hands over to the program context. It is enabled while OnClickIndex is above 1.
    ikon(nyHandling(vaert, "aReloadStruktur", QStringLiteral("Genskab sidste aktiverede hjemmelavede struktur: F3"), Qt::Key_F3,
                  [this] { main.CallOnClick(); }),
         QStyle::SP_BrowserReload);

    auto* PUlister = new QMenu(&vindue);
    PUlister->setObjectName(QStringLiteral("PUlister"));
    // Each row of the table becomes one menu action: object name, menu text, tooltip, HTML file
    // name, and the TSkrivTekstfiler member that writes that kind of list.
    const struct {
        const char* navn;
        const char* tekst;
        const char* hint;
        const char* side;
        QString (TSkrivTekstfiler::*skriv)(const QString&, const QStringList&);
    } lister[] = {
        {"aHTMLmusikliste", "Musikliste", "Skriver en hjemmeside hvorfra den valgte musik kan afspilles",
         "Musik_afspilningsliste.html", &TSkrivTekstfiler::opretMusikliste},
        {"aHTMLfilmliste", "Filmliste", "Skriver en hjemmeside hvorfra de valgte film kan afspilles",
         "Film_afspilningsliste.html", &TSkrivTekstfiler::opretFilmliste},
        {"aHTMLbilledliste", "Billedliste", "Skriver en hjemmeside hvorfra de valgte billeder kan vises",
         "Billed_afspilningsliste.html", &TSkrivTekstfiler::opretBilledliste},
    };
    for (const auto& liste : lister) {
        // These actions have no shortcut. The lambda converts the file name once and keeps the
        // member pointer, so the table itself need not outlive this function.
        QAction* action = nyHandling(vaert, liste.navn, QString::fromUtf8(liste.hint), {},
                                   [this, side = QString::fromUtf8(liste.side), skriv = liste.skriv] {
                                       skrivHTMLliste(side, skriv);
                                   });
        action->setText(QString::fromUtf8(liste.tekst));
        PUlister->addAction(action);
    }
    // This button only shows guidance on which files suit each list. Its rule enables it only when
    // funkNo() is 1.
    ikon(nyHandling(vaert, "aHTMLbutton", QStringLiteral("Musik, film og billeder"), {}, [this] {
             main.beskeder()->sig(QStringLiteral(
                 "Det er op til dig selv at vurdere, om de valgte filer er egnede til musikliste, filmliste eller "
                 "billedliste.\r\rMusikliste: Det kan for eksempel være mp3 filer.\rFilmliste: Det kan være mp4 "
                 "filer.\rBilledliste: For eksempel jpg eller png filer."));
         }),
         QStyle::SP_MediaPlay);

    // Rules find their actions by object name, so each name here must match an action created
    // above on this window.
    const auto regel = [this, &vindue](const char* navn, std::function<bool()> Update) {
        vaert.handlingsregler().tilfoej(vindue.findChild<QAction*>(QLatin1String(navn)), std::move(Update));
    };
    regel("gemStruktur", [this] { return strukturknapperAktive; });
    regel("hentStruktur", [this] { return strukturknapperAktive; });
    regel("aReloadStruktur", [this] { return main.opt.OnClickIndex > 1; });
    // The HTML list actions stay disabled until the structure has a current file name.
    for (const auto& liste : lister)
        regel(liste.navn, [this] { return !vaert.strukturCompo().Filnavn().isEmpty(); });
    regel("aHTMLbutton", [this] { return tilstand.funkNo() == 1; });
    // A selection change in either tree re-enables save, load and the display button, undoing the
    // disable done after a save or load.
    for (QTreeWidget* tree : {vaert.strukturCompo().Struktur1(), vaert.strukturCompo().Struktur2()})
        connect(tree, &QTreeWidget::itemSelectionChanged, this, [this] { saetStrukturknapper(true); });
    // A new choice of how structures are shown may be fetched again.
    connect(&main.signaler, &Programsignaler::fremFormAendret, this, [this] { saetStrukturknapper(true); });
}

void Strukturhandlinger::saetStrukturknapper(bool aktive)
{
    strukturknapperAktive = aktive;
    // The display button is looked up by name and may be absent. The flag and the rule refresh
    // still apply.
    if (auto* ghopt = vaert.stifinder().findChild<QToolButton*>(QStringLiteral("GHoptButton")))
        ghopt->setEnabled(aktive);
    // The refresh makes the save and load rules re-read strukturknapperAktive.
    vaert.handlingsregler().opdaterSenere();
}

void Strukturhandlinger::skrivHTMLliste(const QString& side, QString (TSkrivTekstfiler::*skriv)(const QString&, const QStringList&))
{
    QStringList filer;
    vaert.strukturCompo().getSelectListe(filer);
    // The page goes into the selected tab's folder. If the tab holds a file, its folder is used,
    // so "/home/a/b.txt" becomes "/home/a".
    QString mappe = valgtFane();
    if (QFileInfo(mappe).isFile())
        mappe = QFileInfo(mappe).absolutePath();
    TSkrivTekstfiler skriver(*main.beskeder());
    // The writer is local to this call and is handed the joined folder and page name. An empty
    // result means nothing was written, and no tree or file is touched.
    const QString fil = (skriver.*skriv)(stiMed(mappe, side), filer);
    if (fil.isEmpty())
        return;
    // After writing, the file tree is activated, the new page is selected and focused, and the
    // folder check runs before the page is opened through the program context.
    vaert.strukturCompo().setAktiveStruktur(2);
    vaert.strukturCompo().SelectFil(fil);
    vaert.strukturCompo().Struktur2()->setFocus();
    vaert.mappeKontrol(fil, false);
    main.OpenFilen(vaert.strukturCompo().Filnavn(), false);
}
