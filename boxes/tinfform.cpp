/*
 * Builds the information box: "OK" accepts it, and a second button, hidden until sig gives it a
 * caption, ends it with Valgt; sig returns true only when that button had a caption and was the
 * one chosen.
 */
#include "boxes/tinfform.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

Tinfform::Tinfform(QWidget* mainWindow)
    : TBoksform(mainWindow, QStringLiteral("Information"))
{
    setObjectName(QStringLiteral("infform"));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    valgKnap = new QPushButton(this);
    valgKnap->setObjectName(QStringLiteral("valgButton"));
    valgKnap->setVisible(false);
    // done(Valgt) makes visModal return 2, which accept's result of 1 never equals, so the caller
    // can tell the two buttons apart.
    connect(valgKnap, &QPushButton::clicked, this, [this] { done(Valgt); });
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(valgKnap);
    row->addStretch();
    knapLayout()->addLayout(row);
}

bool Tinfform::sig(const QString& tekst, const QString& valg)
{
    valgKnap->setText(valg);
    valgKnap->setVisible(!valg.isEmpty());
    insertTekst(tekst);
    return visModal() == Valgt && !valg.isEmpty();
}
