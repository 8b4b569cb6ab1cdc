#include "cli/AddToProject.h"

#include <filesystem>
#include <system_error>

#include "cli/ExitCodes.h"
#include "cli/TextOutput.h"
#include "document/ProjectFile.h"
#include "document/Quelm2Doc.h"
#include "document/ValveDuty.h"

int AddSizedValveToProject(const SizedDuty& sized, int size, const std::string& projectPath) {
    if (!IsProjectFilePath(projectPath)) {
        PrintError("size",
                   "--add-to: give a project file ending in .qvp (a valve list file "
                   "cannot keep the duty)");
        return kExitUsage;
    }
    const int row = sized.session.RowOfSize(size);
    if (row < 0) {
        PrintError("size", "--size: DN " + std::to_string(size) + " cannot pass the duty");
        return kExitUsage;
    }
    CQuelm2Doc project;
    std::string error;
    std::error_code missing;
    if (std::filesystem::exists(std::filesystem::u8path(projectPath), missing)) {
        if (!project.OnOpenDocument(projectPath, error)) {
            PrintError("size", error);
            return kExitInputUnreadable;
        }
        if (!project.GetLoadNotice().empty()) PrintError("size", project.GetLoadNotice());
    }
    const CValveRecord valve = sized.session.RecordOf(static_cast<std::size_t>(row));
    if (!project.AddValve(valve)) {
        PrintError("size", "Too many valves! The project holds " + std::to_string(MAX_VALVES));
        return kExitUsage;
    }
    if (!project.OnSaveDocument(projectPath, error)) {
        PrintError("size", error);
        return kExitOutputFailed;
    }
    return kExitOk;
}
