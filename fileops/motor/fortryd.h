#pragma once

#include "fileops/motor/historik.h"

#include <QStringList>

// Why an element is no longer as the operation left it, in Danish ("findes ikke længere");
// empty when it is.
QString afvigelse(Historikpost::Art art, const Historikelement& element);

// The outcome of taking an operation back.
struct Fortrydelse {
    // One line per element left alone: its path and the cause.
    QStringList ikkeFortrudt;
    // Made elements changed since: they go only when the user agrees (fjernAendret).
    QList<Historikelement> spoerg;
    // Moved elements as the move left them, to be moved back (til to fra) through the engine.
    QList<Historikelement> flytTilbage;
    int fortrudte = 0;
};

// Takes an operation back as far as the world is as it left it, never overwriting anything:
// renames back, removes made elements as made, sends unchanged copies to the trash and restores
// trashed elements. A move's elements are checked here and moved back by the caller.
Fortrydelse fortryd(const Historikpost& post);

// Sends a made element the user agreed to lose to the trash; the cause when it could not.
QString fjernAendret(const Historikelement& element);

// The line of an element left alone: "<sti>: <årsag>".
QString ikkeFortrudtLinje(const QString& sti, const QString& aarsag);
