/*
 * Keeps the page's single project, a document with its undo history, and carries out the requests
 * that read or change it. A request that changes the document does so first and then calls
 * Changed(), which copies the whole resulting state as a new step; undo and redo put such copies
 * back. Opening or starting a project calls Reset() instead. Requests that act on the list end by
 * sending the whole list back, so the page needs no partial updates. Rows to add come from the
 * last calculation through RowRecord().
 */
#include "web/PageProject.h"

#include <string>
#include <vector>

#include "document/ProjectData.h"
#include "document/Quelm2Doc.h"
#include "document/RecordColumns.h"
#include "document/ShownTexts.h"
#include "document/TextEncoding.h"
#include "document/ValveRecord.h"
#include "web/PageCatalogue.h"
#include "web/PageSizing.h"
#include "web/PageTexts.h"

namespace {

// One state of the project that undo and redo come back to, and the command that led to it.
struct ProjectState {
    // A full copy of the list and the project data, not a difference, so any state can be restored
    // without replaying the steps before it.
    std::vector<CValveRecord> valves;
    ProjectData data;
    const char* command = "";  // the English name of the step, in its scope below
    const char* scope = "";
};

// The history is a row of states with m_position at the one the document now shows. m_states is
// never empty and m_position stays below its size. The document must be changed before Changed()
// is called, since the state is read from it.
class PageProject {
public:
    // The starting state is kept at once, so the first change has something to be undone to.
    PageProject() { m_states.push_back(Current()); }

    CQuelm2Doc& Document() { return m_document; }

    // Keeps the document's state after a change as one step.
    void Changed(const char* scope, const char* command) {
        // Drops the undone states before adding the new one. With four states and m_position at 1,
        // states 2 and 3 go, and the new state becomes number 2.
        m_states.resize(m_position + 1);
        ProjectState state = Current();
        state.scope = scope;
        state.command = command;
        m_states.push_back(std::move(state));
        ++m_position;
        if (m_saved > m_position) m_saved = kNever;
    }
    bool Undo() {
        if (m_position == 0) return false;
        // The position moves down first, so the state restored is the one before the step being
        // undone.
        Restore(m_states[--m_position]);
        return true;
    }
    bool Redo() {
        if (m_position + 1 >= m_states.size()) return false;
        Restore(m_states[++m_position]);
        return true;
    }
    // A fresh history from the document as it is (a new or opened project), saved.
    void Reset() {
        // Both project data and valves are taken from the document, so it must already hold the
        // new or opened project here.
        m_states.assign(1, Current());
        m_position = 0;
        m_saved = 0;
    }
    void MarkSaved() { m_saved = m_position; }
    bool Modified() const { return m_saved != m_position; }

    // "&Undo %1" / "&Redo %1" with the step's name, or without one where there is none.
    std::string UndoText() const {
        // The step to undo is the one that led to the current state, so its name is in
        // m_states[m_position]. State 0 has no step behind it and gives the plain text.
        return StepText("&Undo", "&Undo %1", m_position > 0 ? &m_states[m_position] : nullptr);
    }
    std::string RedoText() const {
        // The step to redo is named in the state after the current one, because each state carries
        // the command that produced it.
        return StepText("&Redo", "&Redo %1",
                        m_position + 1 < m_states.size() ? &m_states[m_position + 1] : nullptr);
    }
    bool CanUndo() const { return m_position > 0; }
    bool CanRedo() const { return m_position + 1 < m_states.size(); }

private:
    // The largest size_t, which no position reaches; while m_saved holds it, Modified() is true.
    static constexpr std::size_t kNever = static_cast<std::size_t>(-1);

    ProjectState Current() const {
        ProjectState state;
        state.valves = m_document.Valves();
        state.data = m_document.GetProjectData();
        return state;
    }
    // Goes straight to the document and does not call Changed(), so walking the history adds no
    // step to it.
    void Restore(const ProjectState& state) {
        m_document.RestoreValves(state.valves);
        m_document.SetProjectData(state.data);
    }
    static std::string StepText(const char* plain, const char* named, const ProjectState* step) {
        const char* scope = "CValveListController";
        if (!step) return MenuWords(PageText(scope, plain));
        // The step's name is looked up in its own scope and filled into the pattern before
        // MenuWords sees the whole text.
        return MenuWords(
            FilledPattern(PageText(scope, named), {PageText(step->scope, step->command)}));
    }

    CQuelm2Doc m_document;
    std::vector<ProjectState> m_states;
    std::size_t m_position = 0;
    std::size_t m_saved = 0;
};

// Built at the first project request and kept for the rest of the run, so every request works on
// the same document and history.
PageProject& Project() {
    static PageProject project;
    return project;
}

// The list's columns, in the list view's order, with the part each text is.
struct ListColumn {
    const char* label;  // in the scope "CValveView"
    std::string CValveRecord::*field;
    RecordPart part;
};
// ShownRow() fills cells in this order for the list and the report alike, so kReportColumns must
// keep the same order and length or its titles stand over the wrong cells.
const ListColumn kListColumns[] = {
    {"Item", &CValveRecord::m_strItem, RecordPart::ItemName},
    {"Valve size", &CValveRecord::m_strSize, RecordPart::Figure},
    {"Opening", &CValveRecord::m_strOpening, RecordPart::Figure},
    {"Kv - value", &CValveRecord::m_strKv, RecordPart::Figure},
    {"Flow", &CValveRecord::m_strFlow, RecordPart::Figure},
    {"Pressure drop", &CValveRecord::m_strPressureDrop, RecordPart::Figure},
    {"Abs. input pressure", &CValveRecord::m_strInletPressure, RecordPart::Figure},
    {"Temperature", &CValveRecord::m_strTemperature, RecordPart::Figure},
    {"Noise", &CValveRecord::m_strNoise, RecordPart::Figure},
    {"Cavitation", &CValveRecord::m_strCavitation, RecordPart::Figure},
    {"Notes", &CValveRecord::m_strNotes, RecordPart::Note},
};
// The report's column titles, in the same order.
const char* const kReportColumns[] = {"Item",        "Size",          "Opening",
                                      "Kv - value",  "Flow",          "Pressure drop",
                                      "Abs. input pres.", "Temperature", "Noise",
                                      "Cavitation",  "Notes"};
constexpr int kValvesPerPage = 20;

// The record keeps its stored texts; only the copies in the cells are put into the page's
// language.
nlohmann::json ShownRow(const CValveRecord& record) {
    nlohmann::json cells = nlohmann::json::array();
    for (const ListColumn& column : kListColumns)
        cells.push_back(
            ShownRecordPart(record.*column.field, column.part, PageFigureLanguage(), PageTranslator()));
    return cells;
}

nlohmann::json ProjectDataAnswer(const ProjectData& data) {
    nlohmann::json fields = nlohmann::json::array();
    // Paired with kProjectDataFields by index, so a field added or moved there needs its label at
    // the same place here.
    const char* const labels[kProjectDataFieldCount] = {
        "Project &name:", "Project n&umber:", "&Client:", "&Site:", "&Engineer:",
        "C&ompany:", "&Date:", "&Revision:", "Revision no&te:"};
    for (int i = 0; i < kProjectDataFieldCount; ++i) {
        fields.push_back({{"key", kProjectDataFields[i].json},
                          {"label", MenuWords(PageText("CProjectDataDlg", labels[i]))},
                          {"text", DisplayText(data.*kProjectDataFields[i].text)}});
    }
    return fields;
}

nlohmann::json ListAnswer() {
    PageProject& project = Project();
    const CQuelm2Doc& document = project.Document();
    nlohmann::json answer;
    for (const ListColumn& column : kListColumns)
        answer["columns"].push_back(PageText("CValveView", column.label));
    answer["rows"] = nlohmann::json::array();
    // The position in this array is the row number that remove, notes and listedSheet expect back,
    // so it is valid only until the list next changes.
    for (int i = 0; i < document.m_nValves; ++i)
        answer["rows"].push_back(ShownRow(*document.m_pValves[i]));
    answer["undo"] = {{"enabled", project.CanUndo()}, {"text", project.UndoText()}};
    answer["redo"] = {{"enabled", project.CanRedo()}, {"text", project.RedoText()}};
    answer["modified"] = project.Modified();
    answer["project"] = ProjectDataAnswer(document.GetProjectData());
    answer["notesMax"] = kMaxNoteChars;
    return answer;
}

nlohmann::json ReportAnswer() {
    const CQuelm2Doc& document = Project().Document();
    nlohmann::json report;
    report["title"] = PageText("CValveReport", "Valve Information");
    for (const char* column : kReportColumns)
        report["columns"].push_back(PageText("CValveReport", column));
    report["project"] = ReportProjectLines(document.GetProjectData(), PageTranslator());
    report["projectName"] = DisplayText(document.GetProjectData().name);
    // Rounds up: 41 valves give (41 + 19) / 20 = 3 pages. An empty list gives 0, raised to 1 so
    // that the report still has a page with its footer.
    const int pages = std::max(1, (document.m_nValves + kValvesPerPage - 1) / kValvesPerPage);
    for (int page = 0; page < pages; ++page) {
        nlohmann::json rows = nlohmann::json::array();
        // Page index 1 takes valves 20 to 39; the end is cut to the number of valves on the last
        // page.
        for (int i = page * kValvesPerPage;
             i < std::min(document.m_nValves, (page + 1) * kValvesPerPage); ++i)
            rows.push_back(ShownRow(*document.m_pValves[i]));
        report["pages"].push_back(
            {{"rows", rows},
             {"footer", FilledPattern(PageText("CValveReport", "Page %1 of %2"),
                                      {std::to_string(page + 1), std::to_string(pages)})}});
    }
    return report;
}

// The valves named by "rows" (list positions from 0), valid and each once, in list order.
std::vector<int> RowsOf(const nlohmann::json& request, int count) {
    std::vector<int> rows;
    for (const nlohmann::json& row : request.value("rows", nlohmann::json::array())) {
        // Anything but an integer becomes -1 and is dropped below, without refusing the request.
        // With 5 valves, the rows 3, "a", 1, 3, 9 end as 1, 3.
        const int index = row.is_number_integer() ? row.get<int>() : -1;
        if (index >= 0 && index < count &&
            std::find(rows.begin(), rows.end(), index) == rows.end())
            rows.push_back(index);
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

}  // namespace

nlohmann::json ProjectAnswer(const std::string& op, const nlohmann::json& request) {
    PageProject& project = Project();
    CQuelm2Doc& document = project.Document();
    nlohmann::json answer;
    if (op == "list") return ListAnswer();
    if (op == "add") {
        CValveRecord record;
        // A missing row counts as -1, which RowRecord() refuses, as it does when no accepted
        // calculation stands.
        if (!RowRecord(request.value("row", -1), record)) return {{"error", "no such row"}};
        // A full list is no error: the answer is still the list, with the message added, and no
        // step is kept.
        if (!document.AddValve(record)) {
            answer["message"] = PageText("CValveListController", "Too many valves!");
        } else {
            project.Changed("CValveListController", "Add valve");
        }
    } else if (op == "remove") {
        const std::vector<int> rows = RowsOf(request, document.m_nValves);
        // However many valves go, the removal is one step, so one undo brings them all back. A
        // request that removes nothing leaves no step.
        if (!rows.empty() && document.RemoveValves(rows))
            project.Changed("CValveListController", "Remove valve");
    } else if (op == "notes") {
        const int row = request.value("row", -1);
        if (row < 0 || row >= document.m_nValves) return {{"error", "no such row"}};
        // A note is one line of its record, of at most the notes dialog's characters.
        std::string notes = OneLineText(request.value("text", ""));
        int chars = 0;
        for (std::size_t i = 0; i < notes.size(); ++i) {
            // Counts characters, not bytes: UTF-8 continuation bytes have the top bits 10 and are
            // skipped. The cut falls on the first byte of the character that is one too many, so
            // no character is split.
            if ((static_cast<unsigned char>(notes[i]) & 0xC0) != 0x80 && ++chars > kMaxNoteChars) {
                notes.resize(i);
                break;
            }
        }
        // Compared after shortening, so a note that ends up the same as before adds no step.
        if (notes != document.m_pValves[row]->m_strNotes) {
            document.SetValveNotes(row, notes);
            project.Changed("ValveListUndo", "Edit notes");
        }
    } else if (op == "undo") {
        // With nothing to undo this does nothing, and the answer is simply the unchanged list.
        project.Undo();
    } else if (op == "redo") {
        project.Redo();
    } else if (op == "projectData") {
        // Starts from the present data, so a field the request leaves out, or sends as something
        // other than text, keeps its value.
        ProjectData data = document.GetProjectData();
        const nlohmann::json fields = request.value("fields", nlohmann::json::object());
        for (const ProjectDataField& field : kProjectDataFields) {
            if (fields.contains(field.json) && fields[field.json].is_string())
                data.*field.text = OneLineText(fields[field.json].get<std::string>());
        }
        // All the fields changed by one request form one step, and confirming them unchanged forms
        // none.
        if (data != document.GetProjectData()) {
            document.SetProjectData(data);
            project.Changed("CProjectDataDlg", "Project data");
        }
    } else if (op == "new") {
        document.OnNewDocument();
        project.Reset();
    } else if (op == "open") {
        // The page has laid the file's bytes at "path"; a failed open keeps the project.
        const std::string path = request.value("path", "");
        // A trial document opens the file first, so an unreadable file is found out before the
        // real document is touched.
        CQuelm2Doc opened;
        std::string error;
        if (!opened.OnOpenDocument(path, error)) {
            return {{"error", PageText("CDocManager", "Failed to open document.\n") + error}};
        }
        if (!document.OnOpenDocument(path, error)) return {{"error", error}};
        // The old history belongs to the former project; without this, undo would bring back its
        // valves.
        project.Reset();
    } else if (op == "save") {
        std::string error;
        if (!document.OnSaveDocument(request.value("path", ""), error))
            return {{"error", PageText("CDocManager", "Failed to save document.\n") + error}};
        // With keep false the file is written but the project is not marked as saved.
        if (request.value("keep", true)) project.MarkSaved();
        return {{"saved", true}};
    } else if (op == "listedSheet") {
        const int row = request.value("row", -1);
        if (row < 0 || row >= document.m_nValves) return {{"error", "no such row"}};
        const CValveRecord& record = *document.m_pValves[row];
        return ValveSheetAnswer(record, ShownRecordPart(record.m_strItem, RecordPart::ItemName,
                                                        PageFigureLanguage(), PageTranslator()));
    } else if (op == "report") {
        return ReportAnswer();
    } else {
        return {{"error", "unknown request"}};
    }
    // Reached by the requests that act on the list, including those that changed nothing; the page
    // gets the new undo texts and saved state with it.
    nlohmann::json list = ListAnswer();
    if (answer.contains("message")) list["message"] = answer["message"];
    return list;
}
