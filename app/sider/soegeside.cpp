// The page "Søg på nettet": the web searches and the message centre.
#include "app/sider/soegeside.h"

#include "app/handlingsregler.h"
#include "app/kontroller.h"
#include "app/programkontekst.h"
#include "app/soegpaanettet.h"
#include "core/beskeder.h"

#include <QAction>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The radio buttons have no text. Each one stands beside its field, with the hint as its only
// label.
QRadioButton* radio(const char* navn, const QString& hint, QWidget* parent)
{
    auto* knap = new QRadioButton(parent);
    knap->setObjectName(QLatin1String(navn));
    knap->setToolTip(hint);
    return knap;
}

}  // namespace

// Lays out the Google and Bing panel, the YouTube panel and the message centre, then wires the
// enabled state of the four actions.
Soegeside::Soegeside(Programkontekst& program, QWidget* parent) : QWidget(parent), regler(new Handlingsregler(this))
{
    setObjectName(QStringLiteral("globusIndhold"));
    auto* side = this;
    auto* layout = new QVBoxLayout(side);

    auto* findBoks = new QGroupBox(QStringLiteral("Søg efter:"), side);
    auto* findGitter = new QGridLayout(findBoks);
    auto* findEditX = felt<QLineEdit>("findEditX", QStringLiteral("Søgefelt"), QStringLiteral("Indfør søgetekst"), findBoks);
    auto* CheckFind = radio("CheckFind", QStringLiteral("Anvend mit tekstfelt"), findBoks);
    auto* findMemo = felt<QPlainTextEdit>("findMemo", QString(), QString(), findBoks);
    // Tab moves the focus instead of typing a tab, so the search text never contains one from the
    // keyboard.
    findMemo->setTabChangesFocus(true);
    findMemo->setFixedHeight(90);
    auto* CheckMemo = radio("CheckMemo", QStringLiteral("Anvend min skriveboks"), findBoks);
    auto* tubeBoks = new QGroupBox(QStringLiteral("Søg efter:"), side);
    auto* tubeGitter = new QGridLayout(tubeBoks);
    auto* tubeEdit = felt<QLineEdit>("tubeEdit", QStringLiteral("Søgefelt"), QStringLiteral("Indfør søgetekst"), tubeBoks);
    auto* CheckTube = radio("CheckTube", QStringLiteral("Anvend mit skrivefelt"), tubeBoks);

    // The three radio buttons are one choice across their panels; choosing one goes to its field.
    auto* valg = new QButtonGroup(side);
    // The buttons sit in two group boxes, and automatic exclusivity works only among siblings. The
    // exclusive QButtonGroup makes the three one choice.
    const std::pair<QRadioButton*, QWidget*> par[] = {{CheckFind, findEditX}, {CheckMemo, findMemo}, {CheckTube, tubeEdit}};
    for (const auto& [knap, feltet] : par) {
        valg->addButton(knap);
        // Only the button being selected moves the focus. The one being cleared also emits
        // toggled, with false.
        connect(knap, &QRadioButton::toggled, feltet, [feltet](bool valgt) {
            if (valgt)
                feltet->setFocus();
        });
    }
    // Starts with the single-line field chosen, so Google and Bing search its text.
    CheckFind->setChecked(true);

    // Returns the chosen field's text, or an empty string when the YouTube button is chosen.
    const auto findTekst = [=] {
        if (CheckFind->isChecked())
            return findEditX->text();
        return CheckMemo->isChecked() ? findMemo->toPlainText() : QString();
    };
    // Enabled when the line or the text box is chosen and at least one of the two holds text.
    const auto findKlar = [=] {
        return (CheckFind->isChecked() || CheckMemo->isChecked())
               && (!findEditX->text().isEmpty() || !findMemo->toPlainText().isEmpty());
    };
    // The actions keep this lambda, and every search is passed on with program's message output.
    const auto soeg = [&program](Soegetjeneste tjeneste, const QString& tekst) {
        soegPaaNettet(*program.beskeder(), tjeneste, tekst);
    };
    QAction* googleUrlen = regler->handlingMedGenvej("googleUrlen", QStringLiteral("Google"),
                                                     QStringLiteral("Søg med Google: Shift+Ctrl+G"),
                                                     Qt::SHIFT | Qt::CTRL | Qt::Key_G,
                                                     [=] { soeg(Soegetjeneste::Google, findTekst()); });
    QAction* bingUrl = regler->handlingMedGenvej("bingUrl", QStringLiteral("Bing"),
                                                 QStringLiteral("Søg med Microsoft Bing: Shift+Ctrl+B"),
                                                 Qt::SHIFT | Qt::CTRL | Qt::Key_B,
                                                 [=] { soeg(Soegetjeneste::Bing, findTekst()); });
    QAction* tubeUrl = regler->handlingMedGenvej(
        "tubeUrl", QStringLiteral("Søg på YouTube"), QStringLiteral("Søg med YouTube: Shift+Ctrl+T"),
        Qt::SHIFT | Qt::CTRL | Qt::Key_T,
        [=] { soeg(Soegetjeneste::YouTube, CheckTube->isChecked() ? tubeEdit->text() : QString()); });
    QAction* aClearMemo = regler->handlingMedGenvej("aClearMemo", QStringLiteral("Rens"),
                                                    QStringLiteral("Rens tekstvinduet for tekst"), {},
                                                    [findMemo] { findMemo->clear(); });
    // Google and Bing share one rule. YouTube is enabled only when its own button is chosen and
    // its field holds text.
    regler->tilfoej(googleUrlen, findKlar);
    regler->tilfoej(bingUrl, findKlar);
    regler->tilfoej(tubeUrl, [=] { return CheckTube->isChecked() && !tubeEdit->text().isEmpty(); });
    regler->tilfoej(aClearMemo, [findMemo] { return !findMemo->toPlainText().isEmpty(); });
    // Any text change or change of button re-evaluates all four rules.
    for (QLineEdit* f : {findEditX, tubeEdit})
        connect(f, &QLineEdit::textChanged, regler, &Handlingsregler::opdaterSenere);
    connect(findMemo, &QPlainTextEdit::textChanged, regler, &Handlingsregler::opdaterSenere);
    connect(valg, &QButtonGroup::buttonToggled, regler, &Handlingsregler::opdaterSenere);

    findGitter->addWidget(findEditX, 0, 0, 1, 2);
    findGitter->addWidget(CheckFind, 0, 2);
    findGitter->addWidget(findMemo, 1, 0, 2, 2);
    findGitter->addWidget(CheckMemo, 1, 2);
    findGitter->addWidget(knapFor(aClearMemo, findBoks), 3, 0);
    findGitter->addWidget(knapFor(googleUrlen, findBoks), 4, 0);
    findGitter->addWidget(knapFor(bingUrl, findBoks), 4, 1);
    tubeGitter->addWidget(tubeEdit, 0, 0);
    tubeGitter->addWidget(CheckTube, 0, 1);
    tubeGitter->addWidget(knapFor(tubeUrl, tubeBoks), 1, 0);
    layout->addWidget(findBoks);
    layout->addWidget(tubeBoks);

    // The message centre: Enter in the title goes to the text, Enter in the text to "Send".
    auto* besked = new QGroupBox(QStringLiteral("Besked center"), side);
    auto* beskedLayout = new QGridLayout(besked);
    auto* bcEdit = felt<QLineEdit>("bcEdit", QString(), QStringLiteral("Skriv overskriften her"), besked);
    auto* bcEditTekst = felt<QLineEdit>("bcEditTekst", QString(), QStringLiteral("Skriv beskeden her"), besked);
    auto* bcNyButton = tekstknap("bcNyButton", QStringLiteral("Ny"), QString(), besked);
    auto* bcButton = tekstknap("bcButton", QStringLiteral("Send"), QString(), besked);
    // Enter in the heading moves to the text, and Enter in the text moves to Send. Neither sends
    // anything by itself.
    connect(bcEdit, &QLineEdit::returnPressed, bcEditTekst, [bcEditTekst] { bcEditTekst->setFocus(); });
    connect(bcEditTekst, &QLineEdit::returnPressed, bcButton, [bcButton] { bcButton->setFocus(); });
    connect(bcNyButton, &QPushButton::clicked, bcEdit, [bcEdit, bcEditTekst] {
        bcEdit->clear();
        bcEditTekst->clear();
        bcEdit->setFocus();
    });
    // makeInfo returns false when no notification service answered. The user is then told, and
    // both fields keep their text.
    connect(bcButton, &QPushButton::clicked, this, [&program, bcEdit, bcEditTekst] {
        if (!program.makeInfo(bcEdit->text(), bcEditTekst->text()))
            program.beskeder()->sig(QStringLiteral("Beskeden blev ikke sendt: ingen notifikationstjeneste svarede."));
    });
    beskedLayout->addWidget(bcEdit, 0, 0, 1, 2);
    beskedLayout->addWidget(bcEditTekst, 1, 0, 1, 2);
    beskedLayout->addWidget(bcNyButton, 2, 0);
    beskedLayout->addWidget(bcButton, 2, 1);
    layout->addWidget(besked);
    layout->addStretch();
    // Only the three searches go to the window. Rens keeps its action here, without a shortcut.
    soegninger = {googleUrlen, bingUrl, tubeUrl};
    // The first evaluation leaves Google and Bing disabled while their fields are empty.
    regler->opdaterSenere();
}
