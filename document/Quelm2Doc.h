#pragma once

#include <memory>
#include <string>

#include "document/ValveRecord.h"
#include "platform/core/Document.h"

constexpr int MAX_VALVES = 1024;

// The project's valve list: up to 1024 valves in list order, each record owned here.
class CQuelm2Doc : public CDocument {
public:
    CQuelm2Doc() = default;
    ~CQuelm2Doc() override = default;

    // Appends a copy of the record and renumbers; false (nothing changed) when the list is full.
    bool AddValve(const CValveRecord& source);
    // Removes the valve at a valid 0-based index and renumbers the rest.
    void RemoveValve(int index);
    // Replaces the note of the valve at a valid 0-based index.
    void SetValveNotes(int index, const std::string& notes);
    // Names the valves "Valve 1", "Valve 2", ... in list order.
    void RenumberValves();

    bool OnNewDocument() override;
    void DeleteContents() override;
    void Serialize(CArchive& archive) override;

    std::unique_ptr<CValveRecord> m_pValves[MAX_VALVES];
    int m_nValves = 0;
};
