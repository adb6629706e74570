#pragma once

#include "boxes/tboksform.h"

class QPushButton;

// The information box "Information": a text and the button "OK", and beside it, when a message
// offers one, a button of its own ("valgButton").
class Tinfform : public TBoksform {
    Q_OBJECT
public:
    // The result of a box whose own button was chosen.
    static constexpr int Valgt = 2;

    explicit Tinfform(QWidget* mainWindow);

    // Sets the text and shows the box modally; with valg, its own button reads valg, and true
    // tells that it was chosen.
    bool sig(const QString& tekst, const QString& valg = {});

private:
    QPushButton* valgKnap;
};
