/*
 * Stands between the main window's list of elements and the explorers' clipboard interface. It
 * makes clipboard windows through a registered factory and links a new explorer to the clipboard
 * of "Stifinder 1". It also forwards folder and file lists, or their counts, to each explorer that
 * has a clipboard.
 */
#include "app/klipbordsstyring.h"

#include "app/elementvinduer.h"
#include "app/tmainform.h"
#include "boxes/tinfform.h"
#include "core/pathhelpers.h"

#include <QApplication>
#include <QFileInfo>

Klipbordsstyring::Klipbordsstyring(Tmainform& main, Elementstyring& elementer)
    : main(main)
    , elementer(elementer)
{
}

QWidget* Klipbordsstyring::getKlipbord()
{
    // Without a registered factory, or when the factory makes nothing, no window is shown and null
    // is returned.
    QWidget* window = klipbordFabrik ? klipbordFabrik(main) : nullptr;
    if (!window)
        return nullptr;
    setElementType(window, ElementType::Klipbord);
    elementer.visElement(window);
    return window;
}

void Klipbordsstyring::setKlipbord(QWidget* aWinform)
{
    // With NewCount at 1 or below, or the sammeKlipbord option off, the new explorer keeps its own
    // clipboard.
    if (main.NewCount <= 1 || !main.opt.sammeKlipbord)
        return;
    auto* nyt = stifinderKlipbord(aWinform);
    StifinderKlipbord* foerste = nullptr;
    for (QWidget* window : elementer.stifindere())
        if (window->windowTitle() == QStringLiteral("Stifinder 1"))
            foerste = stifinderKlipbord(window);
    if (!nyt || !foerste) {
        main.infform()->sig(QStringLiteral("Der opstod en fejl.\n"));
        return;
    }
    nyt->brugKlipbord(foerste->klipbord());
}

void Klipbordsstyring::kopierKlipbordsdata(const QString& aCaption, const QStringList& Mliste, const QStringList& Fliste)
{
    // Folder paths are trimmed before the test and file paths are not; entries that no longer
    // exist are dropped before any explorer receives the lists.
    QStringList mapper;
    for (const QString& mappe : Mliste)
        if (QFileInfo(mappe.trimmed()).isDir())
            mapper.append(mappe.trimmed());
    QStringList filer;
    for (const QString& fil : Fliste)
        if (QFileInfo(fil).isFile())
            filer.append(fil);
    for (QWidget* window : elementer.stifindere()) {
        if (sammeTekst(window->windowTitle(), aCaption))
            continue;
        if (auto* explorer = stifinderKlipbord(window)) {
            explorer->modtagKlipbordsdata(mapper, filer);
            QApplication::processEvents();
        }
    }
}

void Klipbordsstyring::udskivKlipbordInf(const QString& antMapper, const QString& antFiler)
{
    for (QWidget* window : elementer.stifindere())
        if (auto* explorer = stifinderKlipbord(window))
            explorer->visKlipbordAntal(antMapper, antFiler);
}
