#pragma once

#include "explorer/stifinderindstillinger.h"

class Handlingsregler;
class QString;
class QWidget;
class TStrukturCompo;
template <class S>
class IndstillingsBinder;

// The explorer window as its pages see it: the rules of its actions, its options, its trees and
// the few operations of the window that a page's controls ask for.
class Sidevaert {
public:
    virtual ~Sidevaert() = default;

    // The window the pages stand in.
    virtual QWidget& stifinder() = 0;
    // The rules of the window's actions; a page adds the rules of its own.
    virtual Handlingsregler& handlingsregler() = 0;
    // The window's options, and the controls bound to them.
    virtual StifinderIndstillinger& indstillinger() = 0;
    virtual IndstillingsBinder<StifinderIndstillinger>& indstillingsbinder() = 0;

    virtual TStrukturCompo& strukturCompo() = 0;
    // Fills the folder-and-file tree with folder, makes it the active tree and goes there.
    virtual void gaaTilMappe(const QString& folder) = 0;
    // Makes the file the current element and goes there.
    virtual void gaaTilFil(const QString& fil) = 0;
    // Makes the folder tree active and shows it.
    virtual void visStruktur1() = 0;
    // Makes denneSti the current element (none: shows which tree is active); with medSti also in
    // the path tabs.
    virtual void mappeKontrol(const QString& denneSti, bool medSti) = 0;
    // Unfolds the folder tree down to mappe and selects it, as a click on it does.
    virtual void udfoldTilMappe(const QString& mappe) = 0;
    // Puts an existing folder or file into the window's clipboard.
    virtual void tilKlipbordet(const QString& sti, bool fil) = 0;
};
