#pragma once

#include "app/treopenfiler.h"

#include <QStyle>
#include <functional>

class Handlingsregler;
class QListWidget;
class Programkontekst;
class QAction;
class QKeySequence;
class QString;
class QToolButton;
class QWidget;
class Sidevaert;

// What the explorer window and its pages build their actions and lists with.

// A new action named navn, owned by ejer and among its actions (its keys work in ejer); the rules
// run again after it.
QAction* nyHandling(QWidget* ejer, Handlingsregler& regler, const char* navn, const QString& hint,
                    const QKeySequence& genvej, std::function<void()> udfoer);
// A new action of the explorer window vaert itself, under the window's rules.
QAction* nyHandling(Sidevaert& vaert, const char* navn, const QString& hint, const QKeySequence& genvej,
                    std::function<void()> udfoer);
// Shows the current folder again after its contents changed, or the nearest folder above it that
// still exists.
void visNaermesteMappe(Sidevaert& vaert);
// A button for a new action of a list page.
QToolButton* listeknap(QWidget* ejer, Handlingsregler& regler, const char* navn, const QString& hint,
                       QStyle::StandardPixmap ikon, std::function<void()> udfoer, QWidget* parent);

// An outline in the folder tree of the folders of a list, or of the folders of its files: one
// point per folder (punkt) or by their levels. udenGentagelser drops a folder already taken
// (A-Z folded). Folders that are gone are passed over; when none is left, tomBesked is said and
// the tree stays as it was. True when the outline was made.
bool listestruktur(Sidevaert& vaert, Programkontekst& main, const TReopenFiler& liste, bool filernesMapper, bool punkt,
                   bool udenGentagelser, const QString& tomBesked);
// Moves the entry at index one line up (retning -1) or down and selects it; false when it cannot.
bool flyt(TReopenFiler& liste, int index, int retning);
// Removes the entry at index and selects the line that took its place, else the one before it.
void sletValgte(TReopenFiler& liste, int index);
// Says the folder of the entry at index, or mangler when it is no folder.
void visMappenavn(Programkontekst& main, const TReopenFiler& liste, int index, const QString& mangler);
// Gives a list page's list its file, its kind of entries, the messages and its list box; a click on
// a line says its path in the status line.
void forbindListe(TReopenFiler& liste, Programkontekst& main, const QString& fil, TItemtype type, QListWidget* box);
