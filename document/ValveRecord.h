#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "document/ValveDuty.h"

// One valve of the project list as its eleven ready-made texts (bytes, kept as held), and the
// duty it was sized from where this program sized it (a valve read from a valve list file or
// pasted as text has none). The texts are never rewritten from the duty.
class CValveRecord {
public:
    CValveRecord() = default;
    // Every text but the item name, which starts empty, in declared order.
    CValveRecord(std::string size, std::string opening, std::string pressureDrop, std::string flow,
                 std::string kv, std::string inletPressure, std::string noise,
                 std::string temperature, std::string cavitation, std::string notes);
    CValveRecord(const CValveRecord&) = default;
    CValveRecord& operator=(const CValveRecord&) = default;
    virtual ~CValveRecord() = default;

    // Same texts and the same duty (or both without one).
    bool operator==(const CValveRecord& other) const;
    bool operator!=(const CValveRecord& other) const { return !(*this == other); }

    std::string m_strItem;
    std::string m_strSize;
    std::string m_strOpening;
    std::string m_strPressureDrop;
    std::string m_strFlow;
    std::string m_strKv;
    std::string m_strInletPressure;
    std::string m_strNoise;
    std::string m_strTemperature;
    std::string m_strCavitation;
    std::string m_strNotes;
    std::optional<ValveDuty> m_duty;
    // The members a project file held for this valve that this version does not know, as a
    // JSON object's text (empty for none): written back as they came, so that a newer
    // version's additions survive a save here.
    std::string m_strUnknownMembers;
};

// The most characters the notes dialog lets a note have.
constexpr int kMaxNoteChars = 16;

// A record keeps each text on one line of its file: the text with every line break (CR LF, a
// lone CR or a lone LF) turned into one blank.
std::string OneLineText(std::string_view text);
// Whether the text holds a CR or an LF.
bool HasLineBreak(std::string_view text);
// The one reader of a record's size text, for the file readers, the paste, the chart, the
// sheet and the schedule alike: the DN of a whole number of up to four digits, "DN" and a
// blank allowed before it ("65", "DN 65", "DN65"); 0 for an empty text, which names no size.
// False for a text that cannot stand in a size line: an item name there ("Valve 2") shows a
// file out of step.
bool ReadSizeText(std::string_view text, int& size);
// Whether a text can stand in a record's size line (ReadSizeText reads it).
bool IsSizeText(std::string_view text);
