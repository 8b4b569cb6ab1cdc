#include "document/ReplacedValve.h"

#include <string_view>

#include "document/SizedValveTexts.h"
#include "platform/core/NumberText.h"

bool IsSizingNote(const CValveRecord& valve) {
    // Without the option there is no figure, and the sizing leaves the note empty.
    if (valve.m_strCavitation.empty()) return valve.m_strNotes.empty();
    double shown = 0;
    if (!ParseDialogNumber(valve.m_strCavitation, shown)) return false;
    // "%.2f" rounds: the figure lay within half a hundredth of the text.
    return valve.m_strNotes == CavitationWarning(shown - 0.005) ||
           valve.m_strNotes == CavitationWarning(shown + 0.005);
}

CValveRecord ReplacementValve(const CValveRecord& old, const CValveRecord& sized) {
    CValveRecord valve(sized);
    valve.m_strItem = old.m_strItem;
    if (!IsSizingNote(old)) valve.m_strNotes = old.m_strNotes;
    return valve;
}
