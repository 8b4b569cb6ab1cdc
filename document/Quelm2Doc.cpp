/*
 * Edits the valve list in place: slots 0 to m_nValves - 1 of m_pValves hold the records without
 * gaps, and the slots after them are null. Adding, inserting and removing move the owning
 * pointers, not the records, then rename the items and refresh the views. SetValve and
 * RestoreValves copy records over existing ones instead and keep the names they are given.
 */
#include "document/Quelm2Doc.h"

#include <algorithm>
#include <utility>

#include "document/ReplacedValve.h"

bool CQuelm2Doc::AddValve(const CValveRecord& source) {
    if (m_nValves >= MAX_VALVES) return false;
    m_pValves[m_nValves] = std::make_unique<CValveRecord>(source);
    ++m_nValves;
    RenumberValves();
    UpdateAllViews(nullptr);
    SetModifiedFlag(true);
    return true;
}

void CQuelm2Doc::RemoveValve(int index) {
    // Each move leaves its source slot null, so the reset after the loop matters when the last
    // valve itself is removed and nothing moved.
    for (int i = index; i + 1 < m_nValves; ++i)
        m_pValves[i] = std::move(m_pValves[i + 1]);
    m_pValves[m_nValves - 1].reset();
    --m_nValves;
    RenumberValves();
    UpdateAllViews(nullptr);
    SetModifiedFlag(true);
}

void CQuelm2Doc::SetValveNotes(int index, const std::string& notes) {
    // A note is one line of the file, whatever was typed or pasted.
    m_pValves[index]->m_strNotes = OneLineText(notes);
    UpdateAllViews(nullptr);
    SetModifiedFlag(true);
}

bool CQuelm2Doc::InsertValves(int position, const std::vector<CValveRecord>& valves) {
    const int count = static_cast<int>(valves.size());
    // Comparing with the room left avoids a sum that could overflow: 1020 valves leave room for 4.
    if (position < 0 || position > m_nValves || count > MAX_VALVES - m_nValves) return false;
    // Runs from the back so that no record is overwritten before it has moved: with 5 valves,
    // position 2 and count 2, slots 4, 3, 2 go to 6, 5, 4.
    for (int i = m_nValves - 1; i >= position; --i)
        m_pValves[i + count] = std::move(m_pValves[i]);
    for (int i = 0; i < count; ++i)
        m_pValves[position + i] = std::make_unique<CValveRecord>(valves[i]);
    m_nValves += count;
    RenumberValves();
    UpdateAllViews(nullptr);
    return true;
}

bool CQuelm2Doc::RemoveValves(std::vector<int> indices) {
    // Once sorted, the first and last index bound the rest, duplicates lie side by side, and the
    // pass below needs just one cursor into the list.
    std::sort(indices.begin(), indices.end());
    if (indices.empty() || indices.front() < 0 || indices.back() >= m_nValves ||
        std::adjacent_find(indices.begin(), indices.end()) != indices.end()) {
        return false;
    }
    // One pass that closes every gap, so removing many valves stays linear.
    int kept = 0;
    std::size_t next = 0;
    for (int i = 0; i < m_nValves; ++i) {
        if (next < indices.size() && indices[next] == i) {
            m_pValves[i].reset();
            ++next;
        } else {
            // Removing 1 and 3 from five valves moves 2 to 1 and 4 to 2; kept ends at 3, and the
            // slots from there on are null.
            if (kept != i) m_pValves[kept] = std::move(m_pValves[i]);
            ++kept;
        }
    }
    m_nValves = kept;
    RenumberValves();
    UpdateAllViews(nullptr);
    return true;
}

bool CQuelm2Doc::ReplaceValve(int index, const CValveRecord& valve) {
    if (index < 0 || index >= m_nValves) return false;
    return SetValve(index, ReplacementValve(*m_pValves[index], valve));
}

bool CQuelm2Doc::SetValve(int index, const CValveRecord& valve) {
    if (index < 0 || index >= m_nValves) return false;
    *m_pValves[index] = valve;
    UpdateAllViews(nullptr);
    return true;
}

bool CQuelm2Doc::RestoreValves(const std::vector<CValveRecord>& valves) {
    if (valves.size() > static_cast<std::size_t>(MAX_VALVES)) return false;
    const int count = static_cast<int>(valves.size());
    for (int i = 0; i < count; ++i) {
        if (m_pValves[i])
            *m_pValves[i] = valves[i];
        else
            m_pValves[i] = std::make_unique<CValveRecord>(valves[i]);
    }
    // A shorter list frees the surplus records here; for a longer one the loop does nothing.
    for (int i = count; i < m_nValves; ++i)
        m_pValves[i].reset();
    m_nValves = count;
    UpdateAllViews(nullptr);
    return true;
}

std::vector<CValveRecord> CQuelm2Doc::Valves() const {
    std::vector<CValveRecord> valves;
    valves.reserve(static_cast<std::size_t>(m_nValves));
    for (int i = 0; i < m_nValves; ++i)
        valves.push_back(*m_pValves[i]);
    return valves;
}

// Overwrites any item name a record held and refreshes nothing, so callers run it before
// UpdateAllViews.
void CQuelm2Doc::RenumberValves() {
    for (int i = 0; i < m_nValves; ++i)
        m_pValves[i]->m_strItem = "Valve " + std::to_string(i + 1);
}

bool CQuelm2Doc::OnNewDocument() {
    // Read before the base call, which may change the count.
    const bool hadValves = m_nValves > 0;
    if (!CDocument::OnNewDocument()) return false;
    m_fileFormat = FileFormat::ValveList;
    if (hadValves) UpdateAllViews(nullptr);
    return true;
}

// Leaves the file format and the views alone; OnNewDocument sees to both.
void CQuelm2Doc::DeleteContents() {
    for (int i = 0; i < m_nValves; ++i)
        m_pValves[i].reset();
    m_nValves = 0;
    m_project = ProjectData();
    m_strProjectUnknown.clear();
    m_circuits = CircuitList();
    m_nValvesNotLoaded = 0;
    m_nFileVersion = 0;
}
