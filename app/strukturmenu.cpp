/*
 * Keeps the structure menu: a fixed submenu and separator, then one action per stored structure
 * file, rebuilt by loadMappeStruktur. Choosing an action records its position and caption in
 * main.opt. It then reads that structure's folder list and shows it in an explorer through
 * visStrukturOmrids. CallOnClick finds the recorded caption again, so a structure chosen in an
 * earlier session can be shown again.
 */
#include "app/strukturmenu.h"

#include "app/elementstyring.h"
#include "app/elementvinduer.h"
#include "app/tmainform.h"
#include "boxes/tinfform.h"
#include "core/pathhelpers.h"
#include "core/strukturnavne.h"
#include "tree/tstrukturcompo.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QStyle>

namespace {
// This is the submenu action plus the separator the constructor adds. If the constructor's items
// change, this count must change too.
constexpr int faste = 2;  // the fixed items before the structures
}

Strukturmenu::Strukturmenu(Tmainform& main, QAction* opret, QAction* fremstilling)
    : main(main)
    , strukturMenu(new QMenu(&main))
{
    strukturMenu->setObjectName(QStringLiteral("PuMappeStruk"));
    QMenu* hjemmelavede = strukturMenu->addMenu(QStringLiteral("Hjemmelavede strukturer"));
    hjemmelavede->menuAction()->setToolTip(QStringLiteral("Konstruerede mappestrukturer"));
    hjemmelavede->addAction(opret);
    hjemmelavede->addSeparator();
    hjemmelavede->addAction(fremstilling);
    strukturMenu->addSeparator();
    strukturMenu->setToolTipsVisible(true);
}

void Strukturmenu::loadMappeStruktur(bool medMappestrukturform)
{
    // The list is copied before the loop, because removing actions changes what actions() returns.
    const QList<QAction*> items = strukturMenu->actions();
    for (qsizetype i = faste; i < items.size(); ++i) {
        strukturMenu->removeAction(items[i]);
        items[i]->deleteLater();
    }
    const std::optional<QStringList> navne = strukturnavne(main.folders.mappestrukturDir);
    // The old entries are already gone at this point, so on a read failure the menu keeps only the
    // fixed items.
    if (!navne) {
        main.infform()->sig(QStringLiteral("Der opstod en fejl i forbindelse med indlæsningen af mappestrukturfiler."));
        return;
    }
    for (const QString& navn : *navne) {
        QAction* item = strukturMenu->addAction(main.style()->standardIcon(QStyle::SP_DirLinkIcon), navn);
        item->setProperty("ikon", 87);
        item->setToolTip(QStringLiteral("Aktiver ") + navn);
        // The menu is the context object, so the connection ends with the menu; each lambda keeps
        // its own item.
        QObject::connect(item, &QAction::triggered, strukturMenu, [this, item] { mMsOnClick(item); });
    }
    // The structure window gets the names only if it is registered as "OpretSmappe" and the caller
    // asked for it.
    if (auto* strukturer = dynamic_cast<StrukturVindue*>(main.vaerktoejsregister().vindue(QStringLiteral("OpretSmappe")));
        strukturer && medMappestrukturform)
        strukturer->visStrukturer(*navne);
}

void Strukturmenu::mMsOnClick(QAction* item)
{
    // The index counts the fixed items, so the first structure is stored as 2.
    main.opt.OnClickIndex = int(strukturMenu->actions().indexOf(item));
    // Accelerator ampersands are stripped because the caption is used as a file name. For example,
    // "Arbejde" reads mappestrukturDir + "Arbejde.txt", which is joined without a separator, so
    // the folder path must end in one.
    main.opt.OnClickCaption = item->text().remove(u'&');
    const QStringList mapper
        = strukturmapper(main.folders.mappestrukturDir + main.opt.OnClickCaption + QStringLiteral(".txt"));
    // A FremFormCheck of 1 gives a point outline; any other value gives a level outline.
    if (StifinderVindue* explorer = visStrukturOmrids(mapper, main.opt.FremFormCheck == 1, QString()))
        explorer->visStruktur1();
}

StifinderVindue* Strukturmenu::visStrukturOmrids(QStringList mapper, bool punktstruktur, const QString& gaaTil)
{
    StifinderVindue* explorer = main.elementstyring().fremStifinder();
    if (!explorer)
        return nullptr;
    TStrukturCompo& compo = explorer->strukturCompo();
    if (punktstruktur)
        compo.makePunktStruktur(mapper);
    else
        compo.makeHistoryStruktur(mapper);
    // gaaTil is used only when it names an existing folder; otherwise the outline's own folder is
    // used, and nothing moves if that is not a folder either.
    const QString mappe = QFileInfo(gaaTil).isDir() ? gaaTil : compo.Mappenavn();
    if (QFileInfo(mappe).isDir())
        explorer->gaaTilMappe(mappe);
    return explorer;
}

void Strukturmenu::opretKalenderStruk(QStringList aList, const QString& aMappe)
{
    // Calendar structures are always level outlines; the explorer returned is not needed here.
    visStrukturOmrids(std::move(aList), false, aMappe);
}

void Strukturmenu::CallOnClick()
{
    const QList<QAction*> items = strukturMenu->actions();
    for (qsizetype i = faste; i < items.size(); ++i) {
        // The first action whose stripped text matches the recorded caption wins.
        if (sammeTekst(QString(items[i]->text()).remove(u'&'), main.opt.OnClickCaption)) {
            main.opt.OnClickIndex = int(i);
            mMsOnClick(items[i]);
            return;
        }
    }
    main.infform()->sig(QStringLiteral("Sidste hjemmelavede struktur:\n") + main.opt.OnClickCaption + u'\n'
                        + QStringLiteral("blev ikke fundet.") + u'\n'
                        + QStringLiteral("Strukturmenuen må være blevet ændret siden sidst."));
    // -1 and an empty caption mean there is no last structure.
    main.opt.OnClickIndex = -1;
    main.opt.OnClickCaption.clear();
}
