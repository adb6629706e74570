/*
 * Helpers the explorer's pages share: actions and their tool buttons tied into the window's rules,
 * a return of the tree to a folder that exists, an outline of a list's folders in the tree, and
 * moving, removing and naming the entries of a list page. Each action joins its owner's actions,
 * so its key works only inside that widget. Each trigger also calls the rules' opdaterSenere, so
 * enabled states follow what the action changed.
 */
#include "explorer/sider/sidedele.h"

#include "app/handlingsregler.h"
#include "app/programkontekst.h"
#include "app/treopenfiler.h"
#include "core/beskeder.h"
#include "explorer/sider/sidevaert.h"
#include "tree/tstrukturcompo.h"

#include <QAction>
#include <QFileInfo>
#include <QListWidget>
#include <QToolButton>
#include <QWidget>

QAction* nyHandling(QWidget* ejer, Handlingsregler& regler, const char* navn, const QString& hint,
                    const QKeySequence& genvej, std::function<void()> udfoer)
{
    auto* action = new QAction(ejer);
    action->setObjectName(QLatin1String(navn));
    action->setToolTip(hint);
    action->setStatusTip(hint);
    action->setShortcut(genvej);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // The lambda's context object is ejer, so the connection ends with ejer; the second connection
    // runs opdaterSenere after each trigger.
    QObject::connect(action, &QAction::triggered, ejer, [udfoer] { udfoer(); });
    QObject::connect(action, &QAction::triggered, &regler, &Handlingsregler::opdaterSenere);
    ejer->addAction(action);
    return action;
}

QAction* nyHandling(Sidevaert& vaert, const char* navn, const QString& hint, const QKeySequence& genvej,
                    std::function<void()> udfoer)
{
    return nyHandling(&vaert.stifinder(), vaert.handlingsregler(), navn, hint, genvej, std::move(udfoer));
}

void visNaermesteMappe(Sidevaert& vaert)
{
    TStrukturCompo& compo = vaert.strukturCompo();
    QString mappe = compo.Mappenavn();
    // Climbs one level at a time until an existing folder is found, e.g. "/a/b/gone" with only /a
    // left gives "/a/b", then "/a". A trailing slash is cut first, since path() of "/a/b/" would
    // give "/a/b" again; the size check stops at a one-character root.
    while (mappe.size() > 1 && !QFileInfo(mappe).isDir())
        mappe = QFileInfo(mappe.endsWith(u'/') ? mappe.chopped(1) : mappe).path();
    compo.setMappenavn(mappe);
    // The second argument is false only when the startup option RadioOpstart is 1.
    compo.udfoldStruktur1(mappe, vaert.indstillinger().RadioOpstart != 1);
    vaert.mappeKontrol(compo.makeStruktur2(mappe), true);
}

QToolButton* listeknap(QWidget* ejer, Handlingsregler& regler, const char* navn, const QString& hint,
                       QStyle::StandardPixmap ikon, std::function<void()> udfoer, QWidget* parent)
{
    QAction* action = nyHandling(ejer, regler, navn, hint, {}, std::move(udfoer));
    action->setIcon(ejer->style()->standardIcon(ikon));
    auto* knap = new QToolButton(parent);
    knap->setAutoRaise(true);
    knap->setDefaultAction(action);
    return knap;
}

bool listestruktur(Sidevaert& vaert, Programkontekst& main, const TReopenFiler& liste, bool filernesMapper, bool punkt,
                   bool udenGentagelser, const QString& tomBesked)
{
    QStringList mapper = listensMapper(liste, filernesMapper, udenGentagelser);
    if (mapper.isEmpty()) {
        main.beskeder()->sig(tomBesked);
        return false;
    }
    if (punkt)
        vaert.strukturCompo().makePunktStruktur(mapper);
    else
        vaert.strukturCompo().makeHistoryStruktur(mapper);
    vaert.visStruktur1();
    return true;
}

bool flyt(TReopenFiler& liste, int index, int retning)
{
    // The list is rebuilt and a row chosen only when the move succeeded; the entry at 3 moved up
    // (retning -1) is then selected on row 2.
    if (!(retning < 0 ? liste.flytOp(index) : liste.flytNed(index)))
        return false;
    liste.MakeListeMenu();
    liste.ListeBoks()->setCurrentRow(index + retning);
    return true;
}

void sletValgte(TReopenFiler& liste, int index)
{
    // With 5 entries, removing index 4 leaves Antal 4, so row 3 is chosen; removing index 2 keeps
    // row 2; removing the only entry gives row -1, which leaves no line selected.
    liste.DeleteItem(index);
    // The line that took the removed one's place, else the one before it.
    liste.ListeBoks()->setCurrentRow(index < liste.Antal() ? index : index - 1);
}

void visMappenavn(Programkontekst& main, const TReopenFiler& liste, int index, const QString& mangler)
{
    if (index < 0)
        return;
    const QString sti = liste.GetFilnavn(index);
    // Only a path that is an existing folder is said, after a heading and "\r"; a file or a
    // missing path gives mangler.
    main.beskeder()->sig(QFileInfo(sti).isDir() ? QStringLiteral("Mappenavn:\r") + sti : mangler);
}

void forbindListe(TReopenFiler& liste, Programkontekst& main, const QString& fil, TItemtype type, QListWidget* box)
{
    liste.Itemfile = fil;
    liste.Itemtype = type;
    liste.setBeskeder(main.beskeder());
    liste.setListeBoks(box);
    // The lambda holds a reference to main, so main must outlive the list.
    liste.OnListeKlik = [&main](const QString&, const QString& sti) { main.UdskrivInfo(sti); };
}
