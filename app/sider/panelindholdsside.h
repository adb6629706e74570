#pragma once

#include "app/mainsettings.h"

#include <QGroupBox>

template <class S>
class IndstillingsBinder;

// The properties page "Panel": which of the left panel's pages "Søg på nettet", "Notater",
// "Program genveje" and "Indhold" are shown.
class Panelindholdsside : public QGroupBox {
    Q_OBJECT
public:
    Panelindholdsside(IndstillingsBinder<MainSettings>& binder, QWidget* parent);

Q_SIGNALS:
    // A page was shown or hidden.
    void valgAendret();
};
