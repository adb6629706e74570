/*
 * Builds the progress window of a copy on TFremgangsform's column layout. It holds three bars, the
 * destination, the source folder list, an info line, the Pause and Stop buttons and a status bar
 * counting read folders. Its widgets are public so TPasteCompo can fill them directly, and closing
 * the window emits lukket.
 */
#include "fileops/tprogressform.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

// Each bar starts at 0 on a 0..100 range; TPasteCompo later gives pBarAktiv the folder count as
// its range.
QProgressBar* bjaelke(const char* navn, QWidget* parent)
{
    auto* bar = new QProgressBar(parent);
    bar->setObjectName(QLatin1String(navn));
    bar->setRange(0, 100);
    bar->setValue(0);
    return bar;
}

}  // namespace

Tprogressform::Tprogressform(QWidget* mainWindow)
    : TFremgangsform(QStringLiteral("Kopierer mapper og filer"), mainWindow)
    , pBar(bjaelke("pBar", this))
    , pBarAll(bjaelke("pBarAll", this))
    , pBarAktiv(bjaelke("pBarAktiv", this))
    , infoBar(new QStatusBar(this))
    , infoBarAntal(new QLabel(QStringLiteral("0"), this))
    , pauseButton(new QPushButton(QStringLiteral("Pause"), this))
    , stopButton(new QPushButton(QStringLiteral("Stop"), this))
    , destinationEdit(new QLineEdit(this))
    , kildeLabel(new QLabel(QStringLiteral("Kildemapper"), this))
    , infoLabel(new QLabel(this))
{
    setObjectName(QStringLiteral("progressform"));
    LabelInfo->setText(QStringLiteral("Kopierings information"));
    infoBar->setObjectName(QStringLiteral("infoBar"));
    infoBar->setSizeGripEnabled(false);
    infoBar->addWidget(new QLabel(QStringLiteral(" Indlæste mapper"), infoBar));
    infoBar->addWidget(infoBarAntal, 1);
    pauseButton->setObjectName(QStringLiteral("pauseButton"));
    pauseButton->setToolTip(QStringLiteral("Sæt kopieringen på pause, og fortsæt den senere."));
    stopButton->setObjectName(QStringLiteral("stopButton"));
    stopButton->setToolTip(QStringLiteral("Stop processen på eget ansvar.\r\nKopieringen er muligvist ikke gennemført."));
    destinationEdit->setObjectName(QStringLiteral("destinationEdit"));
    destinationEdit->setReadOnly(true);
    kildeLabel->setObjectName(QStringLiteral("kildeLabel"));
    infoLabel->setObjectName(QStringLiteral("infoLabel"));

    // The order of the calls is the top-to-bottom order of the window; listbox gets stretch 1 and
    // so takes any extra height.
    kolonne->addWidget(LabelInfo);
    kolonne->addWidget(pBar);
    tilfoejResterende();
    kolonne->addWidget(pBarAll);
    kolonne->addWidget(pBarAktiv);
    kolonne->addWidget(new QLabel(QStringLiteral("Destination"), this));
    kolonne->addWidget(destinationEdit);
    kolonne->addWidget(kildeLabel);
    kolonne->addWidget(listbox, 1);
    kolonne->addWidget(infoLabel);
    auto* knapper = new QHBoxLayout;
    knapper->addStretch();
    knapper->addWidget(pauseButton);
    knapper->addWidget(stopButton);
    kolonne->addLayout(knapper);
    kolonne->addWidget(infoBar);
}

void Tprogressform::closeEvent(QCloseEvent* event)
{
    // lukket comes before the base handling, so TPasteCompo's connection releases a held copy
    // while the window closes.
    Q_EMIT lukket();
    TFremgangsform::closeEvent(event);
}

// The count uses the default locale's grouping, so 12345 shows as "12.345" in a Danish locale.
void Tprogressform::setInfoBarAntal(qint64 mapper) { infoBarAntal->setText(QLocale().toString(mapper)); }
