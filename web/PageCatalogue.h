#pragma once

#include <cstddef>
#include <string>

#include "engine/FigureText.h"

// The page's language and its texts: the German of translations/quelm_de.ts, compiled in.

struct PageCatalogueEntry {
    const char* context;
    const char* source;
    const char* disambiguation;  // null for none
    const char* translation;
};
extern const PageCatalogueEntry kGermanCatalogue[];
extern const std::size_t kGermanCatalogueSize;

// The page's language: "de" for German, anything else is English.
void SetPageLanguage(const std::string& language);
bool PageIsGerman();
FigureLanguage PageFigureLanguage();

// A fixed text of the program in the page's language, looked up as Qt looks it up (context,
// source text and disambiguation); the English text where there is no German for it.
std::string PageText(const char* context, const char* text,
                     const char* disambiguation = nullptr);
