#pragma once

#include <QString>

// The Danish message for a failure code of the shell; one text for every code it does not know.
QString errorTekst(int Nr);

class Beskeder;

// Says a shell result that is a failure (a code of 32 or less) as its message; a success says nothing.
void sigShellfejl(Beskeder& beskeder, int resultat);
