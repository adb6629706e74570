#pragma once

#include "app/programkontekst.h"

#include <QLineEdit>
#include <QStringList>
#include <QWidget>
#include <memory>

class BoksBeskeder;
class Tinfform;
class Tspform;

// The program as a page or an explorer sees it, without the main window: the data folders of the
// test's HOME (made with the shipped tree), the default main settings, real message boxes (the
// scripted boxes answer them) and a record of what was asked of the main window. No explorer or
// clipboard window exists: the calls that look for one find none.
class TestProgramkontekst : public Programkontekst {
public:
    TestProgramkontekst();
    ~TestProgramkontekst() override;

    // What the main window was asked to do, in order, each as "call: argument".
    QStringList kald;
    // The status line's messages and the help pages asked for.
    QStringList statusbeskeder;
    QWidget vindue;

    QWidget* hovedvindue() override { return &vindue; }
    Beskeder* beskeder() const override;
    void UdskrivInfo(const QString& S) override { statusbeskeder.append(S); }
    bool makeInfo(const QString& overskrift, const QString& tekst) override;
    void InfoHelp(const QString& S) override { kald.append(QStringLiteral("InfoHelp: ") + S); }
    void aendrProcessCount(int aendring) override { processCount += aendring; }
    void anvendHints(QWidget*) override {}
    void anvendBogfanerPaa(const QList<QWidget*>&) const override {}
    void visEgenskabsside(int side, const QString& titel) override;
    void skiftBlokering() override;
    void FontboxClick() override {}
    void runFilname(const QString& aFilename, int fileRunNumber) override;
    void OpenFilen(const QString& aFilnavn, bool forRedigering) override;
    void OpenFilMedProgram(const QString& aProgram, const QString& aFilnavn) override;
    QLineEdit* EditSti() const override { return editSti.get(); }
    void visKalMappe(const QString& aMappe) override { kald.append(QStringLiteral("visKalMappe: ") + aMappe); }
    QWidget* getWinform(const QString&) override { return nullptr; }
    QWidget* stifinderMedNavn(const QString&) const override { return nullptr; }
    void aktiverElement(QWidget*) override {}
    QWidget* getKlipbord() override { return nullptr; }
    void setKlipbord(QWidget*) override {}
    void kopierKlipbordsdata(const QString&, const QStringList&, const QStringList&) override {}
    void udskivKlipbordInf(const QString&, const QString&) override {}
    QMenu* PuMappeStruk() const override { return nullptr; }
    void loadMappeStruktur(bool) override {}
    void CallOnClick() override {}

private:
    std::unique_ptr<QLineEdit> editSti;
    Tinfform* info;
    Tspform* spoergsmaal;
    std::unique_ptr<BoksBeskeder> boksBeskeder;
};
