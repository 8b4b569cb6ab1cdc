/*
 * Tells what an output path means to a command: the form its extension names, and whether it leads
 * back to the input. One table serves both directions, from extension to form and from form to
 * extension, so the two cannot disagree.
 */
#include "cli/OutputName.h"

#include <cctype>
#include <filesystem>
#include <system_error>

namespace {

struct FormName {
    NamedForm form;
    const char* extension;
};
constexpr FormName kForms[] = {
    {NamedForm::Csv, ".csv"},       {NamedForm::Json, ".json"},   {NamedForm::Xlsx, ".xlsx"},
    {NamedForm::ValveList, ".qlm"}, {NamedForm::Project, ".qvp"}, {NamedForm::Pdf, ".pdf"},
};

}  // namespace

NamedForm FormOfName(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    // The table is in lower case, so "List.CSV" has to be lowered to match. The cast matters
    // because tolower is undefined for negative char values.
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const FormName& form : kForms) {
        if (extension == form.extension) return form.form;
    }
    return NamedForm::None;
}

const char* ExtensionOfForm(NamedForm form) {
    for (const FormName& named : kForms) {
        if (named.form == form) return named.extension;
    }
    return "";
}

bool OutputIsInput(const std::string& input, const std::string& output) {
    std::error_code error;
    // The error_code overload returns false for a missing output instead of throwing.
    return !input.empty() && !output.empty() &&
           std::filesystem::equivalent(std::filesystem::path(input), std::filesystem::path(output),
                                       error);
}

std::string OnlyLoadedValvesText(int loaded, long long notLoaded) {
    return "the output holds the first " + std::to_string(loaded) +
           " valves only; the file holds " + std::to_string(loaded + notLoaded);
}
