/*
 * Carries out the explorer's small file operations and keeps its two trees in step with the disk.
 * RenameMappe and RenameFil rename on disk first and only then update the node's record and the
 * component's current folder or file name. For a folder they also update the paths stored in every
 * node below it, and omdoebt reports each rename. OpretNyMappe, SelectMappe and getDestination
 * find their folder from the selected node of the active tree. CopyElementer and loadLister fill
 * and read the clipboard lists, and getSizeOfKlipbord sums them on the thread pool. Failures are
 * reported through sig.
 */
#include "fileops/tmetodecompo.h"

#include "core/stoerrelser.h"
#include "fileops/tklipbordslister.h"
#include "platform/filesystem.h"
#include "platform/trash.h"
#include "core/beskeder.h"
#include "core/pathhelpers.h"
#include "tree/tstrukturcompo.h"
#include "tree/valgte.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QThreadPool>
#include <QFileInfo>
#include <QTreeWidget>

TMetodeCompo::TMetodeCompo(QObject* owner)
    : TFilMappeDrevInfo(owner)
{
}

TMetodeCompo::~TMetodeCompo() = default;

namespace {

// Any AktiveStruktur other than 1 or 2 gives nullptr, which SelectMappe checks before searching.
QTreeWidget* aktivtTrae(const TStrukturCompo& compo)
{
    return compo.AktiveStruktur() == 1 ? compo.Struktur1() : compo.AktiveStruktur() == 2 ? compo.Struktur2() : nullptr;
}

// Clearing first leaves node as the only selected item even after a multiple selection; a null
// node or one outside a tree is ignored.
void vaelgNode(QTreeWidgetItem* node)
{
    if (QTreeWidget* tree = node ? node->treeWidget() : nullptr) {
        tree->clearSelection();
        tree->setCurrentItem(node);
        node->setSelected(true);
    }
}

// Trailing slashes are cut first because QFileInfo("/home/x/").absolutePath() gives "/home/x";
// after the cut "/home/x" gives "/home". A lone "/" is kept and gives "/".
QString foraelder(QString sti)
{
    while (sti.size() > 1 && sti.endsWith(u'/'))
        sti.chop(1);
    return QFileInfo(sti).absolutePath();
}

// The nodes below a renamed folder stand for paths inside it.
void flytUndernoder(QTreeWidgetItem* item, const QString& gammel, const QString& ny)
{
    // Depth first, also through children that are not TStrukturNode. The match includes the slash,
    // so renaming "/a/b" to "/a/c" turns "/a/b/d.txt" into "/a/c/d.txt" but leaves "/a/bc" alone.
    for (int i = 0; i < item->childCount(); ++i) {
        if (auto* under = TStrukturNode::af(item->child(i)))
            for (QString* sti : {&under->rec.mappe, &under->rec.filnavn})
                if (sti->startsWith(gammel + u'/'))
                    sti->replace(0, gammel.size(), ny);
        flytUndernoder(item->child(i), gammel, ny);
    }
}

}  // namespace

QString TMetodeCompo::RenameMappe(const QString& aOldName, const QString& aNewName, QTreeWidgetItem* aNode)
{
    // Returning the old text leaves the node as it was without touching the disk.
    if (aOldName == aNewName)
        return aOldName;
    TStrukturCompo& compo = *FStrukturY;
    auto* node = TStrukturNode::af(aNode);
    // Nodes with an ID above idFil are refused, as in editSelected. A name holding '/' or an empty
    // name is refused too, and the old text is returned so the node shows it again.
    if (!node || node->rec.ID > idFil || aNewName.contains(u'/') || aNewName.isEmpty()) {
        sig(QStringLiteral("Elementet kunne ikke omdøbes.\nDer opstod en fejl."));
        return aOldName;
    }
    vaelgNode(node);
    const QString gammel = node->rec.mappe;
    // In tree 2 a node whose mappe is not an existing folder gives an empty string rather than the
    // old name.
    if (compo.AktiveStruktur() == 2 && !QFileInfo(gammel).isDir())
        return {};
    // The new path lies in the same parent as the old one: renaming "/data/gammel" to "ny" joins
    // "/data" and "ny".
    QString ny = stiMed(foraelder(gammel), aNewName);
    // An existing folder of that name sends the path through getNewDirectoryName, here with an
    // empty second argument where OpretNyMappe passes "Kopi".
    if (QFileInfo(ny).isDir())
        ny = getNewDirectoryName(ny, QString());
    // On failure the message names both paths, the selection is cleared and the old text is
    // returned.
    if (!platform::renameNoReplace(gammel, ny)) {
        sig(QStringLiteral("Mappen:\n") + gammel + u'\n' + QStringLiteral("kunne ikke omdøbes til:") + u'\n' + ny);
        node->treeWidget()->clearSelection();
        return aOldName;
    }
    // In tree 1 the renamed folder itself becomes the current folder; in tree 2 its parent does,
    // and the selection is cleared.
    if (compo.AktiveStruktur() == 1) {
        compo.setMappenavn(ny);
    } else {
        compo.setMappenavn(foraelder(ny));
        node->treeWidget()->clearSelection();
    }
    // The node and every path below it use ny before omdoebt is emitted.
    node->rec.mappe = ny;
    flytUndernoder(node, gammel, ny);
    Q_EMIT omdoebt(gammel, ny);
    // The shown text comes from ny, so a name altered by getNewDirectoryName is what the tree
    // displays.
    return getLastDirectory(ny);
}

QString TMetodeCompo::RenameFil(const QString& aOldName, const QString& aNewName, QTreeWidgetItem* aNode)
{
    const QString fejl = QStringLiteral("Der opstod en fejl ved omdøbning af fil.");
    TStrukturCompo& compo = *FStrukturY;
    auto* node = TStrukturNode::af(aNode);
    // Files are renamed only while tree 2 is active.
    if (compo.AktiveStruktur() != 2 || !node || aNewName.contains(u'/') || aNewName.isEmpty()) {
        sig(fejl);
        return aOldName;
    }
    vaelgNode(node);
    // The old path is the component's current file name, read after the node was selected, not
    // taken from the node's record.
    const QString gammel = compo.Filnavn();
    if (!QFileInfo(gammel).isFile())
        return {};
    if (!FBeskeder) {
        sig(fejl);
        return aOldName;
    }
    // getNewFilename needs the message object, which is why a missing FBeskeder is reported as an
    // error just above.
    const QString ny = getNewFilename(gammel, aNewName, QString(), *FBeskeder);
    if (!platform::renameNoReplace(gammel, ny)) {
        sig(fejl);
        return aOldName;
    }
    // The record and the component's file name are both set before the node is selected again; the
    // bare file name becomes the node's text.
    node->rec.filnavn = ny;
    compo.setFilnavn(ny);
    vaelgNode(node);
    Q_EMIT omdoebt(gammel, ny);
    return QFileInfo(ny).fileName();
}

bool TMetodeCompo::editSelected()
{
    QTreeWidget* tree = aktivtTrae(*FStrukturY);
    TStrukturNode* node = valgtNode(tree);
    if (!node) {
        sig(QStringLiteral("Der er ikke valgt element, der skal omdøbes."));
        return false;
    }
    if (node->rec.ID > idFil) {
        sig(node->text(0) + u'\n'
            + (FStrukturY->AktiveStruktur() == 1 ? QStringLiteral("må ikke omdøbes.") : QStringLiteral("må ikke omdøbes")));
        return false;
    }
    // Nodes become editable only here, after the ID check, so in-place editing cannot start on a
    // refused node.
    node->setFlags(node->flags() | Qt::ItemIsEditable);
    tree->editItem(node);
    return true;
}

QString TMetodeCompo::OpretNyMappe(QString mappeNavnet)
{
    TStrukturCompo& compo = *FStrukturY;
    QString base;
    // Tree 1 needs a selected node whose folder exists, and that folder is the parent. In any
    // other case a selected folder node first makes its parent the current folder, and the current
    // folder must then exist.
    if (compo.AktiveStruktur() == 1) {
        TStrukturNode* node = valgtNode(compo.Struktur1());
        if (!node || !QFileInfo(node->rec.mappe).isDir())
            return {};
        base = node->rec.mappe;
    } else {
        TStrukturNode* node = valgtNode(compo.Struktur2());
        if (node && QFileInfo(node->rec.mappe).isDir())
            compo.setMappenavn(foraelder(node->rec.mappe));
        base = compo.Mappenavn();
        if (!QFileInfo(base).isDir())
            return {};
    }
    if (mappeNavnet.isEmpty())
        mappeNavnet = QStringLiteral("Ny mappe");
    const QString sti = getNewDirectoryName(stiMed(base, mappeNavnet), QStringLiteral("Kopi"));
    // The slash check comes first, so mkpath never runs for such a name; mkpath also creates any
    // missing folders above sti.
    if (!mappeNavnet.contains(u'/') && QDir().mkpath(sti) && QFileInfo(sti).isDir())
        return sti;
    sig(QStringLiteral("Der kunne ikke oprettes en ny mappe.\nDer opstod en fejl."));
    return {};
}

bool TMetodeCompo::SelectMappe(const QString& aNewMappe)
{
    QTreeWidget* tree = aktivtTrae(*FStrukturY);
    if (!tree)
        return false;
    // Only top-level items are compared, and the first match is selected and given focus.
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        auto* node = TStrukturNode::af(tree->topLevelItem(i));
        if (node && sammeTekst(node->rec.mappe, aNewMappe)) {
            vaelgNode(node);
            tree->setFocus();
            return true;
        }
    }
    return false;
}

QString TMetodeCompo::getDestination() const
{
    const TStrukturCompo& compo = *FStrukturY;
    // In tree 1 the selected folder is returned without checking that it exists.
    if (compo.AktiveStruktur() == 1) {
        TStrukturNode* node = valgtNode(compo.Struktur1());
        return node ? node->rec.mappe : QString();
    }
    if (compo.AktiveStruktur() != 2)
        return {};
    TStrukturNode* node = valgtNode(compo.Struktur2());
    // A node with an empty filnavn counts as a folder node. A file node or no selection falls back
    // to the current folder, and the result is empty unless it is an existing folder.
    const QString destination = node && node->rec.filnavn.isEmpty() ? node->rec.mappe : compo.Mappenavn();
    return QFileInfo(destination).isDir() ? destination : QString();
}

int TMetodeCompo::CopyElementer()
{
    if (!FKlipbord)
        return 0;
    TStrukturCompo& compo = *FStrukturY;
    int antal = 0;
    if (compo.AktiveStruktur() == 1) {
        for (const TStrukturNode* node : valgteNoder(compo.Struktur1()))
            if (QFileInfo(node->rec.mappe).isDir())
                FKlipbord->CopyListAdd(1, 4, node->rec.mappe, true);
    } else if (compo.AktiveStruktur() == 2) {
        // An empty tree 2 is reported as nothing selected.
        if (compo.Struktur2()->topLevelItemCount() == 0) {
            sig(QStringLiteral("Der er ikke valgt elementer til kopiering.\nDer skal vælges elementer til kopiering."));
            return 0;
        }
        // Every selected node is counted, including one that is neither an existing file nor a
        // folder and so adds nothing.
        for (const TStrukturNode* node : valgteNoder(compo.Struktur2())) {
            ++antal;
            if (QFileInfo(node->rec.filnavn).isFile())
                FKlipbord->CopyListAdd(2, node->ikon, node->rec.filnavn, true);
            else if (QFileInfo(node->rec.mappe).isDir())
                FKlipbord->CopyListAdd(1, 4, node->rec.mappe, true);
        }
    } else {
        return 0;
    }
    // The clipboard window opens only when the flag is set and a callback is present.
    if (BoolVisKlipbord && visKlipbord)
        visKlipbord();
    return antal;
}

int TMetodeCompo::loadLister(QStringList& aMlist, QStringList& aFlist, const QString& aDestination)
{
    if (FKlipbord) {
        // Folders equal to the destination are skipped, and files are added without that check.
        // For example, three ticked folders, one of them the destination, plus two files give 4.
        for (const QString& mappe : FKlipbord->afkrydsede(FKlipbord->Mappeliste(), true))
            if (!sammeTekst(mappe, aDestination))
                aMlist.append(mappe);
        aFlist += FKlipbord->afkrydsede(FKlipbord->Filliste(), false);
    }
    const int antal = int(aMlist.size() + aFlist.size());
    if (antal == 0)
        sig(QStringLiteral("Der mangler elementer til kopiering.\nKilde og destination er muligvist den samme eller "
                           "der mangler elementer i Klipbordet."));
    return antal;
}

void TMetodeCompo::getSizeOfKlipbord()
{
    if (!FKlipbord)
        return;
    Q_EMIT stoerrelseBeregnes();
    // The task gets copies of the paths; the lists and the labels stay on this thread, and a
    // component that is gone when the task ends is not touched.
    const QStringList mapper = FKlipbord->afkrydsede(FKlipbord->Mappeliste(), true);
    const QStringList filer = FKlipbord->afkrydsede(FKlipbord->Filliste(), false);
    QPointer<TMetodeCompo> self(this);
    QThreadPool::globalInstance()->start([self, mapper, filer] {
        const MappeOptaelling optaelling = sizeOfKlipbord(mapper, filer);
        // The lambda runs on qApp's thread through the queue, so stoerrelseBeregnet is emitted
        // there.
        QMetaObject::invokeMethod(
            qApp, [self, optaelling] {
                if (self)
                    Q_EMIT self->stoerrelseBeregnet(optaelling.mapper, optaelling.filer, optaelling.bytes);
            },
            Qt::QueuedConnection);
    });
}

int TMetodeCompo::EmptyRecycleBin(bool Confirm, const QString& aDrive)
{
    // With Confirm, a missing FBeskeder or any answer but ja returns 0 without emptying, the same
    // code as success.
    if (Confirm
        && (!FBeskeder
            || !FBeskeder->spoerg(QStringLiteral("Skal papirkurven for drevet ") + aDrive + QStringLiteral(" tømmes?\n")
                                      + QStringLiteral("Elementerne i den kan ikke gendannes bagefter."),
                                  Beskeder::AlleCheck::Skjul)
                   .ja))
        return 0;
    // Code 5 of the error table: the system refused to remove something.
    return platform::emptyTrash(aDrive) ? 0 : 5;
}
