#pragma once

#include <memory>
#include <string>
#include <vector>

#include "document/CircuitList.h"
#include "document/ProjectData.h"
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

    // The changes that undo and redo replay; each refreshes the views once and does nothing
    // (returning false) when its arguments do not fit. They leave the modified flag alone: the
    // desktop takes it from its undo history, which alone knows whether the list is back
    // where it was saved.

    // Inserts copies of `valves` before `position` (0 to m_nValves) and renumbers; false when
    // the list would pass MAX_VALVES.
    bool InsertValves(int position, const std::vector<CValveRecord>& valves);
    // Removes the valves at `indices` (any order, each valid and distinct) and renumbers.
    bool RemoveValves(std::vector<int> indices);
    // Puts a newly sized `valve` at `index` in place of the valve there: it keeps the old
    // item name, and the old note unless the sizing wrote that note (ReplacementValve).
    bool ReplaceValve(int index, const CValveRecord& valve);
    // Puts `valve` at `index` exactly as given, item name and note included.
    bool SetValve(int index, const CValveRecord& valve);
    // Makes the list exactly `valves`, item names included, without renumbering.
    bool RestoreValves(const std::vector<CValveRecord>& valves);
    // Copies of the valves in list order.
    std::vector<CValveRecord> Valves() const;

    bool OnNewDocument() override;
    // A path ending in .qvp is read and written as a project file, any other as a valve list.
    bool OnOpenDocument(const std::string& path, std::string& error) override;
    bool OnSaveDocument(const std::string& path, std::string& error) override;
    void DeleteContents() override;
    void Serialize(CArchive& archive) override;

    // The forms the document is read from and written in.
    enum class FileFormat { ValveList, Project };
    FileFormat GetFileFormat() const { return m_fileFormat; }
    // True when a valve list file would leave something out: a valve's duty or project data
    // (or members of a project file this version does not know).
    bool HoldsMoreThanValveList() const;
    // Replaces the project data; refreshes the views.
    void SetProjectData(const ProjectData& data);
    const ProjectData& GetProjectData() const { return m_project; }
    // The circuits to balance and their system; kept in a project file. Setting them leaves
    // the views and the modified flag alone: the circuits window keeps its own undo history.
    void SetCircuitList(const CircuitList& circuits);
    const CircuitList& GetCircuitList() const { return m_circuits; }
    // The document as a project file's bytes, as a save as .qvp writes them.
    std::string ProjectFileBytes() const;

    // What the file last opened held that the document does not: valves beyond MAX_VALVES,
    // or a newer project format. Saving over that file then loses something, so its callers
    // ask first. Both are cleared by a save, New, or a file opened whole.
    // The valves the file held beyond those loaded; 0 when it was loaded whole.
    long long ValvesNotLoaded() const { return m_nValvesNotLoaded; }
    // The project format version of the file opened (this program's own for a valve list).
    long long FileFormatVersion() const;
    bool WrittenByNewerVersion() const;

    std::unique_ptr<CValveRecord> m_pValves[MAX_VALVES];
    int m_nValves = 0;

private:
    void SerializeProject(CArchive& archive);

    FileFormat m_fileFormat = FileFormat::ValveList;
    long long m_nValvesNotLoaded = 0;
    long long m_nFileVersion = 0;  // 0: this program's
    ProjectData m_project;
    // Members of the project file this version does not know, written back as they were.
    std::string m_strProjectUnknown;
    CircuitList m_circuits;
};
