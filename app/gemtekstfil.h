#pragma once

#include <QString>

class Beskeder;

// Writes a text as the lines of a file (a command's description, a note); a failure is said.
bool gemTekstfil(Beskeder& beskeder, const QString& fil, const QString& tekst);
