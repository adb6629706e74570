#pragma once

#include "app/mainsettings.h"

#include <QWidget>

class Programkontekst;
template <class S>
class IndstillingsBinder;

// The properties page "Strukturer": structures shown as a level outline or point by point; the
// explorer windows follow the choice at once.
class Strukturside : public QWidget {
    Q_OBJECT
public:
    Strukturside(Programkontekst& program, IndstillingsBinder<MainSettings>& binder, QWidget* parent);
};
