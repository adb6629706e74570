#pragma once

class QString;
class Tmainform;

// Closing the program: asking the windows that may refuse, closing the child and tool windows in
// their order, and closing as asked from outside, once nothing holds the close back.
class Lukning {
public:
    explicit Lukning(Tmainform& main);

    // The close may go on: no window refuses, no structure is unsaved, and a running operation
    // is left only when the user agrees.
    bool maaLukke();
    // Closes the child windows and the tool windows, then saves the settings.
    void FormClose();
    // Closes the program as asked from outside (a termination signal), once no box is open and no
    // long operation runs: the code after them still uses what closing deletes.
    void lukNaarMuligt();
    // Closes the program on a termination signal, when nobody may be there to answer: every open
    // box ends as if closed, a running paste or delete stops as Stop does, and the program closes
    // without asking, its settings saved (a failure to save is told at the next start).
    void lukEfterSignal();
    bool efterSignal() const { return lukkerEfterSignal; }
    // The last long operation ended: a close that waited for it goes on.
    void operationerSlut();

private:
    Tmainform& main;
    bool lukVenter = false;  // a close from outside waits for a box or an operation to end
    bool lukkerEfterSignal = false;
};
