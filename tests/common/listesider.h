#pragma once

#include "app/treopenfiler.h"
#include "tests/common/testhome.h"

#include <QAbstractButton>
#include <QAction>
#include <QListWidget>
#include <QStringList>
#include <QtTest>
#include <algorithm>

// What the tests of lists and of the explorer's list pages share.

// The lists by their page: the visited folders, the favourite folders and files.
enum Liste { Historie, Mapper, Filer };

// The captions of a list's entries, in their order.
inline QStringList captions(const TReopenFiler& liste)
{
    QStringList tekster;
    for (int i = 0; i < liste.Antal(); ++i)
        tekster.append(liste.GetCaption(i));
    return tekster;
}

// Fills a list with entries for the names below "l/" of the home (folders, or files for a list of
// files), in this order, saves it and selects no line.
inline void fyld(TReopenFiler& l, TestHome& home, const QStringList& navne)
{
    l.DeleteAlleItems();
    // The favourite lists put a new entry first.
    QStringList orden = navne;
    if (qobject_cast<TReopenFilerX*>(&l))
        std::reverse(orden.begin(), orden.end());
    for (const QString& navn : orden) {
        home.make({l.Itemtype == itFil ? "l/" + navn : "l/" + navn + "/"});
        l.InsertItem(home / ("l/" + navn), navn);
    }
    l.GemReopenFiler();
    l.ListeBoks()->setCurrentRow(-1);
}

// Runs the action, or clicks the button, named navn in vindue, once the rules have run.
inline void udfoer(QWidget* vindue, const QString& navn)
{
    QTest::qWait(1);
    if (auto* action = vindue->findChild<QAction*>(navn)) {
        QVERIFY2(action->isEnabled(), qPrintable(navn));
        action->trigger();
    } else {
        auto* knap = vindue->findChild<QAbstractButton*>(navn);
        QVERIFY2(knap, qPrintable(navn));
        knap->click();
    }
}
