#pragma once

#include <string>

// Where the program finds the files it ships with: beside the executable first (the build
// folder, a copied folder), then in the installed places relative to it (<prefix>/bin next
// to <prefix>/share). The path beside the executable is returned when neither exists, so
// that a message names the place the program looked first.

// Folder of the 13 noise correction files.
std::string NoiseDataDirectory();
// The user manual: help.pdf, or for "de" the German help.de.pdf where it is there.
std::string HelpFilePath(const std::string& language = "en");
// Folder of the compiled translations (quelm_de.qm).
std::string TranslationsDirectory();

// The same search from a given executable folder: <folder>/<beside> when it exists, else
// <folder>/<installed> when that exists, else <folder>/<beside>.
std::string FindShippedPath(const std::string& executableFolder, const std::string& beside,
                            const std::string& installed);
