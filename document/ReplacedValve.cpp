#include "document/ReplacedValve.h"

#include "document/RecordDuty.h"
#include "document/SizedValveTexts.h"
#include "engine/ShownFigures.h"

namespace {

bool NoteIsWordsOf(const CValveRecord& valve, CavitationVerdict verdict) {
    return valve.m_strNotes == CavitationWords(verdict);
}

// A valve sized here keeps its cavitation figure. The rows judge it as shown; with IEC
// governing, a figure shown as cavitating may still be below IEC's onset, so every lesser
// word could have been the sizing's too.
bool IsSizingNoteOfDuty(const CValveRecord& valve, const ValveDuty& duty) {
    if (!duty.noiseOption) return valve.m_strNotes.empty();
    const CavitationVerdict shown = VerdictOfShownFigure(duty.cavitation);
    for (const CavitationVerdict verdict :
         {CavitationVerdict::None, CavitationVerdict::Cavitation, CavitationVerdict::Heavy}) {
        if (NoteIsWordsOf(valve, verdict))
            return verdict == shown || (duty.noiseMethod == NoiseMethod::Iec && verdict < shown);
    }
    return false;
}

// A valve read from a file or pasted has only its texts: the cavitation text as the record
// holds it.
bool IsSizingNoteOfTexts(const CValveRecord& valve) {
    // Without the option there is no figure, and the sizing leaves the note empty.
    if (valve.m_strCavitation.empty()) return valve.m_strNotes.empty();
    const RecordFigures figures = ReadRecordFigures(valve);
    if (!figures.hasCavitation) return false;
    const double shown = figures.cavitation;
    // "%.2f" rounds: the figure lay within half a hundredth of the text. Its words are judged
    // on the figure as its cell showed it; valves sized before that were judged on the figure
    // itself, and their notes count as the sizing's too.
    const auto unrounded = [](double figure) {
        return figure > 1.4   ? CavitationVerdict::Heavy
               : figure > 1.0 ? CavitationVerdict::Cavitation
                              : CavitationVerdict::None;
    };
    for (const double figure : {shown - 0.005, shown + 0.005}) {
        if (NoteIsWordsOf(valve, VerdictOfShownFigure(figure)) ||
            NoteIsWordsOf(valve, unrounded(figure)))
            return true;
    }
    return false;
}

}  // namespace

bool IsSizingNote(const CValveRecord& valve) {
    return valve.m_duty ? IsSizingNoteOfDuty(valve, *valve.m_duty) : IsSizingNoteOfTexts(valve);
}

CValveRecord ReplacementValve(const CValveRecord& old, const CValveRecord& sized) {
    CValveRecord valve(sized);
    valve.m_strItem = old.m_strItem;
    if (!IsSizingNote(old)) valve.m_strNotes = old.m_strNotes;
    return valve;
}
