#pragma once

#include <QDialog>

class Filsammenligning;
class QButtonGroup;
class QCheckBox;
class QLineEdit;

// The question when a pasted name already exists: what to do with this one and the rest.
// The choice stays from one showing to the next.
class TExistsForm : public QDialog {
    Q_OBJECT
public:
    enum Metode { OverskrivIngen = 0, OverskrivAlle = 1, OpretKopier = 2, SpoergHverGang = 3 };

    explicit TExistsForm(QWidget* mainWindow);

    // Shows the folder and name of target, and the element kilde that would replace it beside
    // it; the chosen method, and in overskriv whether this element is to be overwritten.
    int spoerg(const QString& kilde, const QString& target, bool& overskriv);

private:
    QLineEdit* dirEdit;
    QLineEdit* filEdit;
    Filsammenligning* sammenligning;
    QButtonGroup* resultBox;
    QCheckBox* checkOverskriv;
};
