#pragma once

#include "app/mainsettings.h"

#include <QWidget>

class Programkontekst;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
template <class S>
class IndstillingsBinder;

// The properties page "Egenskaber": the version, the visual style, the tree font and lines, the tab
// look, the maximum of found elements, the window's size, the tray and start-up choices.
class Egenskabsside : public QWidget {
    Q_OBJECT
public:
    // binder: the main settings' controls, among them the page's groups and check boxes.
    Egenskabsside(Programkontekst& program, IndstillingsBinder<MainSettings>& binder, QWidget* parent);

    // Shows what the binder does not: the style's name and the maximum.
    void visIndstillinger();
    // Applies a visual style by name; an unknown name changes nothing.
    void anvendDesign(const QString& navn);
    // Tells the explorer windows the tree font of the options.
    void anvendTraeFont();
    // The window's size, and whether it differs from the standard size.
    void visStoerrelse(QSize stoerrelse);

Q_SIGNALS:
    // The tab look was chosen.
    void bogfanerValgt();
    // The window is to take this size.
    void stoerrelseOensket(QSize stoerrelse);
    // The program is to be added to or removed from the start-up programs.
    void opstartsprogramOensket();

private:
    void setMaxElementer(int antal);

    Programkontekst& program;
    QComboBox* designBox;
    QLineEdit* maxFindEdit;
    QLabel* breddeLabel;
    QLabel* hoejdeLabel;
    QPushButton* standardSize;
};
