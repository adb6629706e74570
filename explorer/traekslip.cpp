/*
 * Drag and drop inside one explorer, from its two structure trees onto either tree or onto the
 * path tab bar, handled by one event filter on the tree viewports and the tab bar. A mouse press
 * decides whether a drag may start and records the source drive. Enter and move accept only drags
 * from these two trees. A drop fills the clipboard lists, copies the selection, picks the target
 * and pastes. The paste moves instead of copying when DragDropCheck is off and the drive is
 * unchanged.
 */
#include "explorer/traekslip.h"

#include "app/programkontekst.h"
#include "core/drev.h"
#include "explorer/klipbordsforbindelse.h"
#include "explorer/operationstilstand.h"
#include "explorer/sider/sidevaert.h"
#include "fileops/tmetodecompo.h"
#include "tree/strukturnode.h"
#include "tree/tstrukturcompo.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMouseEvent>
#include <QTabBar>
#include <QTreeWidget>

Traekslip::Traekslip(Sidevaert& vaert, Programkontekst& main, Operationstilstand& tilstand, TMetodeCompo& metode,
                     Klipbordsforbindelse& klipbord, QTabBar* faner, QObject* parent)
    : QObject(parent)
    , vaert(vaert)
    , main(main)
    , tilstand(tilstand)
    , metodeX(metode)
    , klipbord(klipbord)
    , mirvel(faner)
{
    TStrukturCompo& compo = vaert.strukturCompo();
    for (QTreeWidget* tree : {compo.Struktur1(), compo.Struktur2()}) {
        tree->setDragEnabled(true);
        tree->setDragDropMode(QAbstractItemView::DragDrop);
        // Without a modifier key, a drop proposes copying.
        tree->setDefaultDropAction(Qt::CopyAction);
        tree->viewport()->setAcceptDrops(true);
        // The filter sits on the viewports because mouse and drop events go to a tree's viewport,
        // not the tree widget itself.
        tree->viewport()->installEventFilter(this);
    }
    mirvel->setAcceptDrops(true);
    mirvel->installEventFilter(this);
}

bool Traekslip::eventFilter(QObject* watched, QEvent* event)
{
    // Only these reach the trees: the rest comes also while the window is taken down.
    const QEvent::Type art = event->type();
    if (art != QEvent::MouseButtonPress && art != QEvent::DragEnter && art != QEvent::DragMove && art != QEvent::Drop)
        return false;
    TStrukturCompo& compo = vaert.strukturCompo();
    QTreeWidget* MappeStruktur = compo.Struktur1();
    QTreeWidget* FilStruktur = compo.Struktur2();
    const bool mappeTrae = watched == MappeStruktur->viewport();
    const bool faner = watched == mirvel;
    switch (art) {
    case QEvent::MouseButtonPress: {
        if (faner)
            return false;
        // A drag may start from where the button goes down: never a drive, never while this
        // window runs an operation.
        QTreeWidget* tree = mappeTrae ? MappeStruktur : FilStruktur;
        QTreeWidgetItem* item = tree->itemAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        const TStrukturNode* node = item ? TStrukturNode::af(item) : nullptr;
        // Dragging is switched off for a drive node in the folder tree and whenever the state
        // object forbids operations. The decision is remade on every press.
        tree->setDragEnabled(tilstand.funkTilladt() && !(mappeTrae && node && node->rec.ID == idDrev));
        // The source drive is taken at press time from the current folder and compared with the
        // target's drive at drop.
        DrevSource = drevDel(compo.Mappenavn());
        return false;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* traek = static_cast<QDragMoveEvent*>(event);
        if (traek->source() != MappeStruktur && traek->source() != FilStruktur)
            return false;  // files from other programs reach the window
        // Returning true consumes the event even when the drag is refused, so the tree's own drop
        // handling never sees these drags.
        if (faner ? main.processCount == 0 : tilstand.funkTilladt())
            traek->acceptProposedAction();
        else
            traek->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto* slip = static_cast<QDropEvent*>(event);
        if (slip->source() != MappeStruktur && slip->source() != FilStruktur)
            return false;
        slip->acceptProposedAction();
        // The target is 0 for the tab bar, 1 for the folder tree and 2 for the file tree.
        slipElementer(faner ? 0 : mappeTrae ? 1 : 2, slip->position().toPoint());
        return true;
    }
    default:
        return false;
    }
}

void Traekslip::slipElementer(int maal, const QPoint& punkt)
{
    TStrukturCompo& compo = vaert.strukturCompo();
    const int RadioOpstart = vaert.indstillinger().RadioOpstart;
    // The clipboard lists and the copy run before the target is checked, so a drop outside any tab
    // or off a folder leaves them filled without pasting.
    klipbord.klipbordsLister();
    metodeX.CopyElementer();
    if (maal == 0) {
        // tabAt gives -1 outside every tab, and the drop then ends without a paste.
        const int fane = mirvel->tabAt(punkt);
        if (fane < 0)
            return;
        mirvel->setCurrentIndex(fane);
        Q_EMIT faneValgt(fane);
        compo.setAktiveStruktur(1);
        compo.udfoldStruktur1(compo.Mappenavn(), RadioOpstart != 1);
        vaert.mappeKontrol(compo.Mappenavn(), true);
        compo.Struktur1()->setFocus();
    } else if (maal == 1) {
        // The folder under the drop point must exist as a directory, or nothing is pasted.
        if (!QFileInfo(compo.getFocusDirectory(punkt.x(), punkt.y())).isDir())
            return;
        compo.setAktiveStruktur(1);
    } else {
        compo.setAktiveStruktur(2);
        compo.getFocusFilDirectory(punkt.x(), punkt.y());
    }
    // A move happens only when DragDropCheck is off and the target folder lies on the drive
    // recorded at the press.
    metodeX.setFlytElementer(!vaert.indstillinger().DragDropCheck && DrevSource == drevDel(compo.Mappenavn()));
    klipbord.PasteExecute();
    // The early returns above leave DrevSource set until the next press overwrites it.
    DrevSource.clear();
}
