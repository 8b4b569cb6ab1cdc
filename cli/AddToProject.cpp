/*
 * Turns one row of a finished sizing run into a valve record in a project file. ReadAddToOptions
 * checks the option texts before there is a run; AddSizedValveToProject then finds the size in the
 * run, takes the update lock, loads the project if there is one, appends the record and saves.
 * Nothing is saved until the document has taken the record.
 */
#include "cli/AddToProject.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "cli/ExitCodes.h"
#include "cli/TextOutput.h"
#include "document/ProjectFile.h"
#include "document/Quelm2Doc.h"
#include "document/ValveDuty.h"
#include "platform/core/FileUpdateLock.h"

bool ReadAddToOptions(const std::string& size, const std::string& projectPath, int& dn,
                      std::string& message) {
    if (!IsProjectFilePath(projectPath)) {
        message =
            "--add-to: give a project file ending in .qvp (a valve list file cannot keep the duty)";
        return false;
    }
    char* end = nullptr;
    const long value = std::strtol(size.c_str(), &end, 10);
    // strtol stops at the first character that is no digit, so "32mm" leaves `end` on the 'm' and
    // is refused. An overflowing number comes back as the largest or smallest long and fails the
    // range check, which also keeps the cast to int exact.
    if (size.empty() || *end != '\0' || value <= 0 || value > 10000) {
        message = "--size: give the valve's DN as a whole number, e.g. 32";
        return false;
    }
    dn = static_cast<int>(value);
    return true;
}

int AddSizedValveToProject(const SizedDuty& sized, int size, const std::string& projectPath,
                           bool force) {
    // Looked up before the lock, so that a size the run cannot offer is refused without waiting
    // for another program.
    const int row = sized.session.RowOfSize(size);
    if (row < 0) {
        PrintError("size", "--size: DN " + std::to_string(size) + " cannot pass the duty");
        return kExitUsage;
    }
    // Has to come before the load: a project read first and locked later could miss another
    // writer's valve and save over it.
    FileUpdateLock lock;
    std::string error;
    if (!LockFileForUpdate(projectPath, std::chrono::seconds(kProjectLockWaitSeconds), lock,
                           error)) {
        PrintError("size", "cannot add to " + projectPath + ": " + error + " (waited " +
                               std::to_string(kProjectLockWaitSeconds) + " seconds)");
        return kExitOutputFailed;
    }
    CQuelm2Doc project;
    std::error_code missing;
    // With no file at the path the load is skipped, and the empty document becomes the new project
    // when it is saved.
    if (std::filesystem::exists(std::filesystem::u8path(projectPath), missing)) {
        if (!project.OnOpenDocument(projectPath, error)) {
            PrintError("size", error);
            return kExitInputUnreadable;
        }
        if (project.WrittenByNewerVersion() && !force) {
            PrintError("size", projectPath + " was written in project format version " +
                                   std::to_string(project.FileFormatVersion()) +
                                   "; this program knows version " +
                                   std::to_string(kProjectFormatVersion) +
                                   " and would write it back as that, losing what the newer "
                                   "version added. Give --force to add the valve all the same");
            return kExitUsage;
        }
        // A notice only informs: the valve is still added and the exit code stays that of the
        // save.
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
