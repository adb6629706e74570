/*
 * A modal dialog, kept on top, that asks what to do when a name being pasted already exists at the
 * destination. It shows the target's folder and file name read-only, a comparison of source and
 * target, four choices and a check box for overwriting this one element. spoerg fills these in for
 * one conflict, runs the dialog, and returns the chosen id with the check box's state in
 * overskriv. The chosen option stays selected from one call to the next.
 */
#include "fileops/texistsform.h"

#include "boxes/modalseam.h"
#include "fileops/filsammenligning.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TExistsForm::TExistsForm(QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::WindowStaysOnTopHint)
    , dirEdit(new QLineEdit(this))
    , filEdit(new QLineEdit(this))
    , sammenligning(new Filsammenligning(this))
    , resultBox(new QButtonGroup(this))
    , checkOverskriv(new QCheckBox(QStringLiteral("Overskriv dette element"), this))
{
    setObjectName(QStringLiteral("existsform"));
    setWindowTitle(QStringLiteral("Bestem handling"));
    dirEdit->setObjectName(QStringLiteral("dirEdit"));
    filEdit->setObjectName(QStringLiteral("filEdit"));
    dirEdit->setReadOnly(true);
    filEdit->setReadOnly(true);
    checkOverskriv->setObjectName(QStringLiteral("checkOverskriv"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Mappenavn"), this));
    layout->addWidget(dirEdit);
    layout->addWidget(new QLabel(QStringLiteral("Filnavn"), this));
    layout->addWidget(filEdit);
    layout->addWidget(sammenligning);
    auto* tekst = new QLabel(QStringLiteral("Hvis der findes filer eller mapper med samme navn, hvad skal der så gøres?"), this);
    tekst->setWordWrap(true);
    layout->addWidget(tekst);
    auto* gruppe = new QGroupBox(QStringLiteral("Handling"), this);
    gruppe->setObjectName(QStringLiteral("resultBox"));
    auto* grid = new QGridLayout(gruppe);
    // The button ids are the indices 0 to 3 in the order of the labels, which is the same order as
    // the values of Kopimotor::Metode.
    const QStringList valg = {QStringLiteral("Overskriv ingen"), QStringLiteral("Overskriv alle"),
                              QStringLiteral("Opret kopier"), QStringLiteral("Spørg hver gang")};
    for (int i = 0; i < valg.size(); ++i) {
        auto* knap = new QRadioButton(valg[i], gruppe);
        resultBox->addButton(knap, i);
        // Two columns: i % 2 is the row and i / 2 the column, so choices 0 and 1 fill the first
        // column and 2 and 3 the second.
        grid->addWidget(knap, i % 2, i / 2);
    }
    resultBox->button(SpoergHverGang)->setChecked(true);
    // Picking a choice checks the box only for ask-each-time and clears it for the others.
    connect(resultBox, &QButtonGroup::idClicked, this, [this](int id) { checkOverskriv->setChecked(id == SpoergHverGang); });
    layout->addWidget(gruppe);
    layout->addWidget(checkOverskriv);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignRight);
}

int TExistsForm::spoerg(const QString& kilde, const QString& target, bool& overskriv)
{
    const QFileInfo info(target);
    dirEdit->setText(info.path());
    filEdit->setText(info.fileName());
    sammenligning->vis(kilde, target);
    checkOverskriv->setChecked(resultBox->checkedId() == SpoergHverGang);
    modalseam::exec(*this);
    overskriv = checkOverskriv->isChecked();
    return resultBox->checkedId();
}
