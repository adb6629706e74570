/*
 * Reads and writes the options of one explorer window. The 24-line file is mapped onto the
 * struct's fields by position through linjeRegler, and a separate side file holds the options
 * added later. Loading falls back to defaults when the file cannot be applied, then repairs a
 * folder or file path that no longer exists. Saving writes every line in the same order as
 * linjeRegler, so a file written here reads back field for field.
 */
#include "explorer/stifinderindstillinger.h"

#include "core/optionlinjer.h"
#include "platform/textfile.h"

#include <QFileInfo>

namespace {

using S = StifinderIndstillinger;
using L = OptionLinje<StifinderIndstillinger>;
// The position of each entry is the line number in the file, so reordering, inserting or removing
// an entry shifts the meaning of every later line in existing option files.
const std::array<L, stifinderLinjeAntal> linjeRegler = {
    L::tekstLinje(&S::Mappenavn),           L::tekstLinje(&S::Filnavn),             L::talLinje(&S::mappeStrukturBredde),
    L::flagLinje(&S::privatCheckBox),       L::valgLinje(&S::RadioOpstart, 3),      L::flagLinje(&S::hiddenCheck),
    L::valgLinje(&S::mappeBox, 2),          L::valgLinje(&S::winBogSide, 6),        L::valgLinje(&S::favoritBogSide, 2),
    L::valgLinje(&S::spmBox, 3),            L::valgLinje(&S::resultBox, 4),         L::flagLinje(&S::DragDropCheck),
    L::flagLinje(&S::opdaterCheck),         L::flagLinje(&S::visKlipbordCheck),     L::flagLinje(&S::rydCheck),
    L::flagLinje(&S::LukCheck),             L::flagLinje(&S::visIndstillingerCheck), L::valgLinje(&S::fanePlaceringsBox, 3),
    L::flagLinje(&S::udfoldCheck),          L::valgLinje(&S::redskabsCheck, 3),     L::eksaktFlagLinje(&S::tabVisCheck1),
    L::eksaktFlagLinje(&S::tabVisCheck2),   L::eksaktFlagLinje(&S::tabVisCheck3),   L::eksaktFlagLinje(&S::tabVisCheck0),
};

}  // namespace

void defaultStifinderOpt(StifinderIndstillinger& s)
{
    // Only these seven fields are reset. Fields read before a bad line, and fields never read,
    // keep whatever s already held.
    gendanStandard(s, &S::Mappenavn, &S::Filnavn, &S::mappeStrukturBredde, &S::privatCheckBox, &S::RadioOpstart,
                   &S::hiddenCheck, &S::udfoldCheck);
}

bool hentStifinderOpt(const QString& fil, StifinderIndstillinger& s)
{
    const auto linjer = platform::readTextLines(fil);
    if (!linjer || linjer->size() != stifinderLinjeAntal || !anvendOptionLinjer(linjeRegler, *linjer, s)) {
        defaultStifinderOpt(s);
        // A missing file returns true because defaults are the normal first start. An existing
        // file that cannot be read or applied returns false, though s still gets the defaults.
        return !QFileInfo::exists(fil);
    }
    if (!QFileInfo(s.Mappenavn).isDir())
        s.Mappenavn = QStringLiteral("/");
    if (!QFileInfo(s.Filnavn).isFile())
        s.Filnavn.clear();
    return true;
}

bool gemStifinderOpt(const QString& fil, const StifinderIndstillinger& s)
{
    return platform::writeTextLines(fil, optionLinjer(linjeRegler, s));
}

QString flereIndstillingerFil(const QString& fil)
{
    // Only a ".txt" ending is replaced. For example, "opt.txt" becomes "opt.flere" and "opt.cfg"
    // becomes "opt.cfg.flere".
    return fil.endsWith(QStringLiteral(".txt")) ? fil.chopped(4) + QStringLiteral(".flere") : fil + QStringLiteral(".flere");
}

namespace {

const QString kontrollerNavn = QStringLiteral("kontrollerKopier=");

}  // namespace

void hentFlereIndstillinger(const QString& fil, StifinderIndstillinger& s)
{
    const QStringList linjer = platform::readTextLines(flereIndstillingerFil(fil)).value_or(QStringList());
    // Only the exact line "kontrollerKopier=1" sets the flag. A missing file, a "0" or any other
    // spelling leaves it false.
    s.kontrollerCheck = linjer.contains(kontrollerNavn + u'1');
}

bool gemFlereIndstillinger(const QString& fil, const StifinderIndstillinger& s)
{
    return platform::writeTextLines(flereIndstillingerFil(fil), {kontrollerNavn + (s.kontrollerCheck ? u'1' : u'0')});
}
