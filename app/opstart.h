#pragma once

#include <QStringList>

class Tmainform;

// The program's starts: the data folders laid out, the folder given at start, the steps and the
// messages of the first activation, and a later start that hands over its arguments.
class Opstart {
public:
    // shippedProgram: the installed tree "Program" that comes with the executable.
    // arguments: the command-line arguments after the program name.
    Opstart(Tmainform& main, const QString& shippedProgram, const QStringList& arguments);

    // The user's data folders found and laid out, the shipped tree copied in when needed.
    void CreateMapper();
    // Some data folder could not be made: the program runs with the standard settings and
    // saves nothing.
    bool dataMapperMangler() const { return !opstartsProblemer.isEmpty(); }
    // A message to say at the first activation; an empty one is none.
    void sigVedAktivering(const QString& besked);
    // Beside the settings file: why the settings could not be saved at a close nobody saw.
    QString ikkeGemtFil() const;

    // The folder to show in the first explorer window: the one argument, when it names an
    // existing folder; empty for any other argument list.
    static QString startMappeFraArgumenter(const QStringList& arguments);
    // A later start of the program handed over its arguments: its folder is shown in the current
    // explorer window, as at a start with a folder, and the window comes to the front.
    void andenStart(const QStringList& arguments);
    // Runs the steps of the first activation; later activations do nothing.
    void FormActivate();
    bool venter() const { return opstart; }

private:
    Tmainform& main;
    QString shippedProgram;
    QString startMappe;  // handed to "Stifinder 1"
    bool opstart = true;
    QStringList opstartsProblemer;
    QStringList beskeder;
};
