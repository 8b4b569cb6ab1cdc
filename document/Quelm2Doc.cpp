#include "document/Quelm2Doc.h"

#include <utility>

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
    for (int i = index; i + 1 < m_nValves; ++i)
        m_pValves[i] = std::move(m_pValves[i + 1]);
    m_pValves[m_nValves - 1].reset();
    --m_nValves;
    RenumberValves();
    UpdateAllViews(nullptr);
    SetModifiedFlag(true);
}

void CQuelm2Doc::SetValveNotes(int index, const std::string& notes) {
    m_pValves[index]->m_strNotes = notes;
    UpdateAllViews(nullptr);
    SetModifiedFlag(true);
}

void CQuelm2Doc::RenumberValves() {
    for (int i = 0; i < m_nValves; ++i)
        m_pValves[i]->m_strItem = "Valve " + std::to_string(i + 1);
}

bool CQuelm2Doc::OnNewDocument() {
    const bool hadValves = m_nValves > 0;
    if (!CDocument::OnNewDocument()) return false;
    if (hadValves) UpdateAllViews(nullptr);
    return true;
}

void CQuelm2Doc::DeleteContents() {
    for (int i = 0; i < m_nValves; ++i)
        m_pValves[i].reset();
    m_nValves = 0;
}
