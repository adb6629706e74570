#pragma once

#include "app/mainsettings.h"

#include <QWidget>

template <class S>
class IndstillingsBinder;

// The page "Programmer: Egenskaber": for each tool window, whether it opens inside the program or
// as a window of its own.
class Aabningsside : public QWidget {
    Q_OBJECT
public:
    Aabningsside(IndstillingsBinder<MainSettings>& binder, QWidget* parent);
};
