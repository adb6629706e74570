#pragma once

#include "core/soegeadresse.h"

class Beskeder;

// Opens the desktop's browser on the service's search for the text ("Der mangler et søgeord" when
// it is empty); a failure of the shell is said.
void soegPaaNettet(Beskeder& beskeder, Soegetjeneste tjeneste, const QString& tekst);
