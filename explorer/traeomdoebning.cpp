// The in-place rename in the explorer's trees and the refresh of the renamed entry's tree.
#include "explorer/traeomdoebning.h"

#include "explorer/sider/sidevaert.h"
#include "fileops/tmetodecompo.h"
#include "tree/tstrukturcompo.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <QTreeWidget>

Traeomdoebning::Traeomdoebning(Sidevaert& vaert, TMetodeCompo& metode, QTreeWidget* mappeStruktur,
                               QTreeWidget* filStruktur, QObject* parent)
    : QObject(parent)
    , vaert(vaert)
    , metodeX(metode)
    , MappeStruktur(mappeStruktur)
    , FilStruktur(filStruktur)
{
    forbindOmdoebning(MappeStruktur);
    forbindOmdoebning(FilStruktur);
    connect(Timer, &QTimer::timeout, this, [this] { opfriskEfterOmdoebning(Timer); });
    connect(TimerFil, &QTimer::timeout, this, [this] { opfriskEfterOmdoebning(TimerFil); });
}

void Traeomdoebning::startOmdoebning()
{
    QTreeWidget* tree = vaert.strukturCompo().AktiveStruktur() == 1 ? MappeStruktur : FilStruktur;
    QTreeWidgetItem* node = tree->currentItem();
    OldNodeTekst = node ? node->text(0) : QString();
    // Making the node editable is itself a change of the node: it is no end of an edit.
    redigeres = nullptr;
    if (metodeX.editSelected()) {
        redigeres = node;
        redigering = true;
    }
}

void Traeomdoebning::forbindOmdoebning(QTreeWidget* tree)
{
    connect(tree, &QTreeWidget::itemChanged, this, [this, tree](QTreeWidgetItem* item) {
        if (item == redigeres)
            omdoebningSlut(tree, item);
    });
    connect(tree->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this, tree](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
                QTreeWidgetItem* item = redigeres;
                redigeres = nullptr;
                redigering = false;
                for (QTimer* timer : std::exchange(udsatteOpfriskninger, {}))
                    timer->start();
                if (!item)
                    return;
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
                if (hint == QAbstractItemDelegate::RevertModelCache) {
                    const QSignalBlocker quiet(tree);
                    item->setText(0, OldNodeTekst);
                }
            });
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setInterval(1000);
    (tree == MappeStruktur ? Timer : TimerFil) = timer;
}

void Traeomdoebning::omdoebningSlut(QTreeWidget* tree, QTreeWidgetItem* item)
{
    redigeres = nullptr;
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    auto* node = TStrukturNode::af(item);
    const QString nytNavn = item->text(0);
    QString vises = OldNodeTekst;
    QTimer* opfrisk = nullptr;
    if (tree == MappeStruktur || (node && node->rec.ID == idMappe)) {
        vises = metodeX.RenameMappe(OldNodeTekst, nytNavn, item);
        opfrisk = Timer;
    } else if (node && node->rec.ID == idFil) {
        vises = metodeX.RenameFil(OldNodeTekst, nytNavn, item);
        opfrisk = TimerFil;
    }
    if (opfrisk) {
        omdoebt[opfrisk] = valgtElement();
        opfrisk->start();
    }
    const QSignalBlocker quiet(tree);
    item->setText(0, vises.isEmpty() ? OldNodeTekst : vises);
}

namespace {

// The path a node stands for: a file's for a file, else its folder's or drive's.
QString nodeSti(QTreeWidgetItem* item)
{
    const auto* node = TStrukturNode::af(item);
    if (!node)
        return {};
    return node->rec.ID == idFil ? node->rec.filnavn : node->rec.mappe;
}

// The folder whose content a tree lists: the folder of its first entry; empty for an empty tree.
QString listetMappe(const QTreeWidget* tree)
{
    const QString foerste = nodeSti(tree->topLevelItem(0));
    return foerste.isEmpty() ? QString() : QFileInfo(QDir::cleanPath(foerste)).path();
}

}  // namespace

Traeomdoebning::Valg Traeomdoebning::valgtElement() const
{
    const int struktur = vaert.strukturCompo().AktiveStruktur();
    return {struktur, nodeSti((struktur == 1 ? MappeStruktur : FilStruktur)->currentItem())};
}

void Traeomdoebning::opfriskEfterOmdoebning(QTimer* timer)
{
    // An open edit is never swept away by reading the tree again: the refresh waits for its end.
    if (redigering) {
        if (!udsatteOpfriskninger.contains(timer))
            udsatteOpfriskninger.append(timer);
        return;
    }
    // Nor is a click cut in two, its press on the old tree and its release on the new one: the
    // refresh waits until the buttons are up.
    if (QApplication::mouseButtons() != Qt::NoButton) {
        QTimer::singleShot(50, timer, [this, timer] { opfriskEfterOmdoebning(timer); });
        return;
    }
    TStrukturCompo& compo = vaert.strukturCompo();
    const Valg nu = valgtElement();
    if (nu == omdoebt.value(timer)) {
        if (timer == Timer) {
            const QString mappe = compo.Mappenavn();
            compo.udfoldStruktur1(mappe, vaert.indstillinger().RadioOpstart != 1);
            vaert.mappeKontrol(compo.makeStruktur2(mappe), true);
        } else {
            compo.setAktiveStruktur(2);
            vaert.mappeKontrol(compo.SelectFil(compo.Filnavn()), true);
        }
        return;
    }
    // The user has chosen another entry since the rename: the tree is read again where it stands,
    // and the choice, the folder and the file in hand stay as the user left them. A folder chosen
    // in the folder-and-file tree is the folder in hand, not the one the tree lists.
    const QString mappenavn = compo.Mappenavn();
    const QString filnavn = compo.Filnavn();
    const QString traeEtsSti = nodeSti((timer == Timer ? MappeStruktur : FilStruktur)->currentItem());
    if (timer == Timer) {
        if (!traeEtsSti.isEmpty())
            compo.udfoldStruktur1(traeEtsSti, vaert.indstillinger().RadioOpstart != 1);
    } else {
        const QString listet = listetMappe(FilStruktur);
        compo.makeStruktur2(listet.isEmpty() ? mappenavn : listet);
        vaelgSti(FilStruktur, traeEtsSti);
    }
    compo.setMappenavn(mappenavn);
    compo.setFilnavn(filnavn);
    compo.setAktiveStruktur(nu.struktur);
    Q_EMIT aktivStrukturSkift();
}

void Traeomdoebning::vaelgSti(QTreeWidget* tree, const QString& sti)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if (!sti.isEmpty() && nodeSti(*it) == sti) {
            tree->clearSelection();
            tree->setCurrentItem(*it);
            (*it)->setSelected(true);
            return;
        }
    }
}
