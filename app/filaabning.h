#pragma once

class QAction;
class QString;
class Tmainform;

// Opening and running files, the current program with the selection, consoles and the system's
// file manager. Failures of the shell are said in the information box.
class Filaabning {
public:
    explicit Filaabning(Tmainform& main);

    // Runs a file as itself (fileRunNumber 0) or opens it for editing; a link runs its target.
    void runFilname(const QString& aFilename, int fileRunNumber);
    void OpenFilen(const QString& aFilnavn, bool forRedigering);
    void OpenFilMedProgram(const QString& aProgram, const QString& aFilnavn);
    // Runs the current program with the selected files, or the current element.
    void OpenTheEle();
    // The program list chose a program to run at once.
    void MenuExeParam(const QString& aProgram, const QString& aCaption);
    // The program list's answer to a click: a program that was not found leaves the list.
    void MenuExeKlik(QAction* item, const QString& caption, bool fundet);
    void ErrorInfo(int Nr);
    void dosKnapClick();
    void SpeedButton81Click();
    void aGoBoksExecute();
    void aOpenStifinderExecute();

private:
    // Reports a shell result through ErrorInfo when it is a failure.
    void rapporter(int resultat);
    // The files the current program runs with: an active explorer's selected files, else the
    // current element, each quoted.
    QString parameterTekst();

    Tmainform& main;
};
