#pragma once

#include "app/mainsettings.h"

#include <QWidget>

class Programkontekst;
template <class S>
class IndstillingsBinder;

// The properties page "Sikkerhed": asking before copying, moving and deleting, blocking functions
// and showing hints while an operation runs, and telling finished operations in the message centre.
class Sikkerhedsside : public QWidget {
    Q_OBJECT
public:
    Sikkerhedsside(Programkontekst& program, IndstillingsBinder<MainSettings>& binder, QWidget* parent);
};
