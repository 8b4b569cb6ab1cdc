#include "document/ReplacedValve.h"

#include <string_view>

#include "document/SizedValveTexts.h"
#include "engine/ShownFigures.h"
#include "platform/core/NumberText.h"

bool IsSizingNote(const CValveRecord& valve) {
    // Without the option there is no figure, and the sizing leaves the note empty.
    if (valve.m_strCavitation.empty()) return valve.m_strNotes.empty();
    double shown = 0;
    if (!ParseDialogNumber(valve.m_strCavitation, shown)) return false;
    // "%.2f" rounds: the figure lay within half a hundredth of the text. Its words are judged
    // on the figure as its cell showed it; valves sized before that were judged on the figure
    // itself, and their notes count as the sizing's too.
    const auto unrounded = [](double figure) {
        return figure > 1.4   ? CavitationVerdict::Heavy
               : figure > 1.0 ? CavitationVerdict::Cavitation
                              : CavitationVerdict::None;
    };
    for (const double figure : {shown - 0.005, shown + 0.005}) {
        if (valve.m_strNotes == CavitationWords(VerdictOfShownFigure(figure)) ||
            valve.m_strNotes == CavitationWords(unrounded(figure)))
            return true;
    }
    return false;
}

CValveRecord ReplacementValve(const CValveRecord& old, const CValveRecord& sized) {
    CValveRecord valve(sized);
    valve.m_strItem = old.m_strItem;
    if (!IsSizingNote(old)) valve.m_strNotes = old.m_strNotes;
    return valve;
}
