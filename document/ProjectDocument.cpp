// The valve list document read from and written to a project file.
#include <stdexcept>
#include <utility>

#include "document/ProjectFile.h"
#include "document/Quelm2Doc.h"
#include "platform/core/Archive.h"

bool CQuelm2Doc::OnOpenDocument(const std::string& path, std::string& error) {
    const FileFormat before = m_fileFormat;
    m_fileFormat = IsProjectFilePath(path) ? FileFormat::Project : FileFormat::ValveList;
    if (CDocument::OnOpenDocument(path, error)) return true;
    // A file that could not be read leaves the document as it was; one that failed midway
    // leaves a new untitled valve list.
    m_fileFormat = GetPathName().empty() ? FileFormat::ValveList : before;
    return false;
}

bool CQuelm2Doc::OnSaveDocument(const std::string& path, std::string& error) {
    const FileFormat before = m_fileFormat;
    m_fileFormat = IsProjectFilePath(path) ? FileFormat::Project : FileFormat::ValveList;
    if (CDocument::OnSaveDocument(path, error)) {
        // The file now holds the document whole, in this program's format.
        m_nValvesNotLoaded = 0;
        m_nFileVersion = 0;
        return true;
    }
    m_fileFormat = before;
    return false;
}

long long CQuelm2Doc::FileFormatVersion() const {
    return m_nFileVersion > 0 ? m_nFileVersion : kProjectFormatVersion;
}

bool CQuelm2Doc::WrittenByNewerVersion() const {
    return m_nFileVersion > kProjectFormatVersion;
}

bool CQuelm2Doc::HoldsMoreThanValveList() const {
    if (!m_project.IsEmpty() || !m_strProjectUnknown.empty() || !m_circuits.IsEmpty()) return true;
    for (int i = 0; i < m_nValves; ++i) {
        if (m_pValves[i]->m_duty) return true;
    }
    return false;
}

void CQuelm2Doc::SetProjectData(const ProjectData& data) {
    if (data == m_project) return;
    m_project = data;
    UpdateAllViews(nullptr);
}

void CQuelm2Doc::SetCircuitList(const CircuitList& circuits) {
    m_circuits = circuits;
}

std::string CQuelm2Doc::ProjectFileBytes() const {
    ProjectContents contents;
    contents.data = m_project;
    contents.valves = Valves();
    contents.unknown = m_strProjectUnknown;
    contents.circuits = m_circuits;
    return WriteProjectFile(contents);
}

void CQuelm2Doc::SerializeProject(CArchive& archive) {
    if (archive.IsStoring()) {
        archive.WriteString(ProjectFileBytes());
        return;
    }
    ProjectContents contents;
    // JSON is free of line breaks outside its whitespace, so the lines joined again by line
    // feeds are the file as far as JSON can tell.
    std::string bytes;
    std::string line;
    while (archive.ReadString(line)) {
        bytes += line;
        bytes += '\n';
    }
    std::string error;
    std::string notice;
    if (!ReadProjectFile(bytes, contents, error, notice)) throw std::runtime_error(error);
    m_strLoadNotice = notice;
    m_nFileVersion = contents.version;
    if (contents.valves.size() > static_cast<std::size_t>(MAX_VALVES)) {
        const std::size_t left = contents.valves.size() - MAX_VALVES;
        m_nValvesNotLoaded = static_cast<long long>(left);
        if (!m_strLoadNotice.empty()) m_strLoadNotice += "\n";
        m_strLoadNotice += "The file holds " + std::to_string(contents.valves.size()) +
                           " valves; only the first " + std::to_string(MAX_VALVES) +
                           " were loaded, " + std::to_string(left) +
                           (left == 1 ? " was" : " were") + " not loaded.";
        contents.valves.resize(MAX_VALVES);
    }
    m_project = std::move(contents.data);
    m_strProjectUnknown = std::move(contents.unknown);
    m_circuits = std::move(contents.circuits);
    for (CValveRecord& valve : contents.valves)
        m_pValves[m_nValves++] = std::make_unique<CValveRecord>(std::move(valve));
}
