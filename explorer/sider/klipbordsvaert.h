#pragma once

// The explorer window's clipboard as the pages of the current element and of the properties see it.
class Klipbordsvaert {
public:
    virtual ~Klipbordsvaert() = default;

    // The lines of the clipboard's folder list (mapper) or file list; none without a clipboard.
    virtual int klipbordslinjer(bool mapper) const = 0;
    // The clipboard's ticked entries; none without a clipboard.
    virtual int klipbordselementer() const = 0;
    // Empties the clipboard's folder list, file list, or both; false when there is no clipboard.
    virtual bool annullerKlipbord(bool mapper, bool filer) = 0;
    // Starts the size calculation of the clipboard's ticked entries.
    virtual void beregnKlipbordStoerrelse() = 0;
    // No long operation of the window runs.
    virtual bool funktionerTilladt() const = 0;
    // "Vis Klipbord" changed: the clipboard is shown after each gathering as it says now.
    virtual void visKlipbordAendret() = 0;
    // Hands the clipboard's ticked folders and files to the other explorers' clipboards; false
    // when there is no clipboard.
    virtual bool overfoerKlipbordsdata() = 0;
    // Registers the last paste's folders and files in the clipboard again, when there was one.
    virtual void klipbordsGendannelse() = 0;
    virtual bool kanGendanneKlipbord() const = 0;
};
