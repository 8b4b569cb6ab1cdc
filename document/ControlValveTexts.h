#pragma once

#include <string>
#include <vector>

#include "document/SheetModel.h"
#include "document/SizingSession.h"
#include "engine/ControlValve.h"

// The words and figures of a control valve in its circuit, one place for the command line, the
// sizing dialog, the chart and the schedule. Each text is an English pattern with %1, %2 for
// its values, marked for translation in the scope "ControlValve"; the values are written as
// the records write figures (a decimal point, our units), so that a face shows them in its
// language as it shows a record's figures.

// A row's figure as its cell shows it: the authority and a gain with two decimals, an opening
// as the control series' percentage ("78%"); "-" where there is none.
std::string AuthorityCellText(double authority);
std::string ControlOpeningCellText(double opening);
std::string GainCellText(double gain);

// One warning: its issue, and the pattern filled with its values.
struct ControlWarning {
    ControlIssue issue = kLowAuthority;
    ComposedText text;  // pattern: the English one
};
// The warnings of a size's figures in its circuit, in the order of the issues; `flowUnit` is
// the unit the flows are written in (the one the duty's flow was entered in).
std::vector<ControlWarning> ControlWarnings(const ControlFigures& figures, int size,
                                            const ControlDuty& duty, int flowUnit);
// The English pattern of an issue.
const char* ControlWarningPattern(ControlIssue issue);
// The warnings' English texts, as the command line writes them.
std::vector<std::string> ControlWarningTexts(const SizingSession& session, std::size_t row);

// Why no row is recommended as a control valve, for a run with a circuit and rows: the band,
// the nearest size and what keeps it out (its opening warnings, then the noise option's
// reasons in the assessment's words, scope "CAddValveDlg").
struct NoControlChoice {
    const char* pattern = "";  // %1, %2 the band, %3 the size, %4 the reasons
    std::string low;
    std::string high;
    int size = 0;
    std::vector<ControlWarning> reasons;
    std::vector<const char*> noiseReasons;
};
// False when a row is recommended, or there is no circuit or no row.
bool NoControlChoiceOf(const SizingSession& session, NoControlChoice& choice);
// The same in English, the reasons joined by "; ".
std::string NoControlChoiceText(const NoControlChoice& choice);
// What the recommendation of a run with a circuit means, in English ("the size of highest
// authority whose installed openings stay within 10% and 90% of the stroke ...").
const char* ControlRecommendationRule(bool noiseOption);
