/*
 * Turns a project's contents into UTF-8 JSON text and back, and does the same for a bare list of
 * valves meant for the clipboard. On reading, ParseProjectJson builds the tree, the small readers
 * below take it apart and throw a ReadError at a wrong form, and the two public readers catch it:
 * ReadProjectFile turns it into an error text, ValvesFromProjectForm into an empty list. Unknown
 * members of the file, its project data and its valves travel as JSON text beside the known ones,
 * so that writing can merge them in again. Duties that are well formed but fail KeptDutyFault are
 * removed afterwards, without failing the read.
 */
#include "document/ProjectFile.h"

#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include "document/KeptDutyCheck.h"
#include "document/TextEncoding.h"
#include "engine/Units.h"
#include "platform/core/Utf8.h"

using nlohmann::json;

// A const array at namespace scope would be private to this file; it has external linkage only
// because the header declares it extern first. Reading compares a file's "format" with this text
// exactly, so a change here shuts out the files written before it.
const char kProjectFormatName[] = "quelm-valves-project";
const char kProjectClipboardType[] = "application/x-quelm-valves-project";

namespace {

// The eleven texts with their names in the file.
struct TextMember {
    const char* name;
    std::string CValveRecord::*text;
};
// Writing, reading and the test for unknown members all walk this table. If a name is changed
// here, the old name in existing files counts as unknown: its text is kept aside and the field
// stays empty.
constexpr TextMember kTextMembers[] = {
    {"item", &CValveRecord::m_strItem},
    {"size", &CValveRecord::m_strSize},
    {"opening", &CValveRecord::m_strOpening},
    {"pressure_drop", &CValveRecord::m_strPressureDrop},
    {"flow", &CValveRecord::m_strFlow},
    {"kv", &CValveRecord::m_strKv},
    {"inlet_pressure", &CValveRecord::m_strInletPressure},
    {"noise", &CValveRecord::m_strNoise},
    {"temperature", &CValveRecord::m_strTemperature},
    {"cavitation", &CValveRecord::m_strCavitation},
    {"notes", &CValveRecord::m_strNotes},
};

// Unit names by unit code, as the file writes them.
// By unit code: every code has its name, so no duty is written in a unit it wasn't typed in.
// "psi" is absolute for an inlet pressure; the gauge units serve the inlet pressure only.
constexpr const char* kPressureUnits[] = {"bar",  "kPa",  "Pa",   "psi",  "ftH2O",
                                          "mbar", "mH2O", "psig", "barg", "kPag"};
// The position is the unit code, for writing and reading alike: code 3 is written as "l/s", and
// "l/s" reads as 3.
constexpr const char* kFlowUnits[] = {"m3/h", "dm3/s", "gpm", "l/s", "l/h"};
constexpr const char* kTemperatureUnits[] = {"C", "K", "F"};

// The messages start in lower case and have no full stop, because ReadProjectFile hands them on
// unchanged as its `error`.
struct ReadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// How deep a file may nest its arrays and objects, its own object being the first level: the
// members this version knows need five; what it does not know is kept and written back, and
// copying or writing it follows every level.
constexpr int kMaxNesting = 64;

// The offset of the first byte that is no part of a UTF-8 character, or npos.
std::size_t FirstNonUtf8Byte(std::string_view bytes) {
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t length = Utf8SequenceLength(bytes.substr(at));
        // A length of 0 means that no character starts here; going on would also leave `at` in
        // place and never end the loop.
        if (length == 0) return at;
        at += length;
    }
    return std::string_view::npos;
}

// The JSON of a project file or of its clipboard form. Refused, with a ReadError: bytes that
// are not JSON (or not UTF-8, named by their offset), a member given twice in one object, and
// nesting deeper than kMaxNesting, each before anything deeper is built.
json ParseProjectJson(std::string_view bytes) {
    std::vector<std::set<std::string>> keys;  // the member names of each open object
    const json::parser_callback_t check = [&keys](int depth, json::parse_event_t event,
                                                  json& parsed) {
        switch (event) {
            case json::parse_event_t::object_start:
            case json::parse_event_t::array_start:
                // The depth counts the levels already open, so the outermost object comes with 0:
                // depth 63 opens the 64th level and passes, depth 64 would open the 65th and is
                // refused.
                if (depth >= kMaxNesting) {
                    throw ReadError("it nests its arrays and objects more than " +
                                    std::to_string(kMaxNesting) + " levels deep");
                }
                // Arrays get no set, and their end pops none, so the last set is that of the
                // innermost open object, the one whose members the key events report.
                if (event == json::parse_event_t::object_start) keys.emplace_back();
                break;
            case json::parse_event_t::object_end:
                keys.pop_back();
                break;
            case json::parse_event_t::key:
                // This has to be caught while parsing: the finished tree holds one value per name
                // and no longer shows a repetition. The same name in two different objects passes,
                // as each has its own set.
                if (!keys.back().insert(parsed.get<std::string>()).second) {
                    throw ReadError("its member \"" + parsed.get<std::string>() +
                                    "\" is given twice in one object");
                }
                break;
            default:
                break;
        }
        // True keeps the value in the tree; false would make the parser drop it without an error.
        return true;
    };
    try {
        // A ReadError from the callback is none of the library's exceptions, so it passes both
        // handlers below and keeps its own message.
        return json::parse(bytes.begin(), bytes.end(), check);
    } catch (const json::parse_error& failure) {
        // Bytes up to where the parser stopped that are not UTF-8 are what stopped it.
        const std::size_t stray = FirstNonUtf8Byte(bytes);
        // The parser counts bytes from 1, the offset from 0: a stray byte at offset 10 is the 11th
        // read, and 10 < 11 holds when it stopped the parser. A stray byte further on is not the
        // cause, and the text is then reported as not JSON.
        if (stray != std::string_view::npos && stray < failure.byte) {
            // Room for the four characters of a code such as "0xFF" and the terminator. The cast
            // below matters where char is signed: a byte from 0x80 on would otherwise print as a
            // longer, negative number's form.
            char code[8];
            std::snprintf(code, sizeof code, "0x%02X", static_cast<unsigned char>(bytes[stray]));
            throw ReadError("it is not UTF-8: the byte at offset " + std::to_string(stray) + " (" +
                            code + ") is no part of a UTF-8 character");
        }
        throw ReadError("it is not a project file (not JSON)");
    } catch (const json::out_of_range&) {
        // A number past the range of a double (1e999) is JSON, but no figure this file holds.
        throw ReadError("it holds a number too large to read");
    }
}

// N comes from the table passed, so the range test fits each of them. Code 5 with the five flow
// units gives "m3/h" instead of reading past the end.
template <std::size_t N>
const char* UnitName(const char* const (&names)[N], int code) {
    return code >= 0 && code < static_cast<int>(N) ? names[code] : names[0];
}

// The inverse of UnitName, but without a fallback: the spelling has to match exactly. Callers pass
// null for a missing "unit", which is no string and so ends in the same error as an unknown name.
template <std::size_t N>
int UnitCode(const char* const (&names)[N], const json& value, const char* what) {
    if (value.is_string()) {
        const std::string& name = value.get_ref<const std::string&>();
        for (std::size_t i = 0; i < N; ++i) {
            if (name == names[i]) return static_cast<int>(i);
        }
    }
    throw ReadError(std::string("the unit of a duty's ") + what + " is not one it can have");
}

json Quantity(double value, const char* unit) {
    return json{{"value", value}, {"unit", unit}};
}

// Whole numbers are accepted as well, so 3 reads as 3.0.
double Number(const json& object, const char* name) {
    const auto found = object.find(name);
    if (found == object.end() || !found->is_number() || !std::isfinite(found->get<double>()))
        throw ReadError(std::string("a duty's ") + name + " is not a number");
    return found->get<double>();
}

// Nothing is converted: 0, 1 and "true" are refused.
bool Flag(const json& object, const char* name) {
    const auto found = object.find(name);
    if (found == object.end() || !found->is_boolean())
        throw ReadError(std::string("a duty's ") + name + " is not true or false");
    return found->get<bool>();
}

// Returns a reference into `object`, valid only while that lives unchanged. The check for an
// object also lets the callers use value() on the result, which throws on other types.
const json& Member(const json& object, const char* name) {
    const auto found = object.find(name);
    if (found == object.end() || !found->is_object())
        throw ReadError(std::string("a duty's ") + name + " is missing");
    return *found;
}

// Writes only the figures that the duty's mode and options call for, and DutyOfJson requires them
// under the same conditions. A condition changed in one has to change in the other, or files
// written here may be refused.
json DutyJson(const ValveDuty& d) {
    json out = json::object();
    out["mode"] = d.useParameters ? "parameters" : "kv";
    out["series"] = d.series == Control ? "control" : "balancing";
    out["noise_option"] = d.noiseOption;
    if (d.useParameters) {
        out["pressure_drop"] =
            Quantity(d.pressureDrop, UnitName(kPressureUnits, d.pressureDropUnit));
        out["flow"] = Quantity(d.flow, UnitName(kFlowUnits, d.flowUnit));
    }
    out["kv"] = d.kv;
    // The presence of "cv" is itself the mark that a Cv was entered; the reader sets cvEntered
    // from it.
    if (d.cvEntered) out["cv"] = d.cv;
    if (d.noiseOption) {
        out["inlet_pressure"] =
            Quantity(d.inletPressure, UnitName(kPressureUnits, d.inletPressureUnit));
        out["temperature"] =
            Quantity(d.temperature, UnitName(kTemperatureUnits, d.temperatureUnit));
    }
    out["size"] = d.size;
    out["opening"] = d.opening;
    out["cavitation"] = d.cavitation;
    out["noise"] = d.noise;
    out["iec_noise"] = d.iecNoiseKnown ? json(d.iecNoise) : json(nullptr);
    if (d.noiseOption) out["noise_method"] = d.noiseMethod == NoiseMethod::Iec ? "iec" : "tables";
    return out;
}

// Checks the form alone: types, words and units. A malformed duty therefore refuses the whole
// file, while one that KeptDutyFault objects to later costs just that valve its duty.
ValveDuty DutyOfJson(const json& in) {
    if (!in.is_object()) throw ReadError("a valve's duty is neither an object nor null");
    ValveDuty d;
    const auto mode = in.find("mode");
    if (mode == in.end() || !mode->is_string() || (*mode != "parameters" && *mode != "kv"))
        throw ReadError("a duty's mode is neither \"parameters\" nor \"kv\"");
    d.useParameters = *mode == "parameters";
    const auto series = in.find("series");
    if (series == in.end() || !series->is_string() ||
        (*series != "balancing" && *series != "control"))
        throw ReadError("a duty's series is neither \"balancing\" nor \"control\"");
    d.series = *series == "control" ? Control : Balancing;
    d.noiseOption = Flag(in, "noise_option");
    if (d.useParameters) {
        const json& dp = Member(in, "pressure_drop");
        d.pressureDrop = Number(dp, "value");
        d.pressureDropUnit = UnitCode(kPressureUnits, dp.value("unit", json()), "pressure drop");
        // Both pressures share one table of names, so a gauge unit gets past UnitCode and has to
        // be refused here.
        if (IsGaugePressureUnit(d.pressureDropUnit))
            throw ReadError("the unit of a duty's pressure drop is not one it can have");
        const json& flow = Member(in, "flow");
        d.flow = Number(flow, "value");
        d.flowUnit = UnitCode(kFlowUnits, flow.value("unit", json()), "flow");
    }
    d.kv = Number(in, "kv");
    if (in.contains("cv")) {
        d.cvEntered = true;
        d.cv = Number(in, "cv");
    }
    if (d.noiseOption) {
        const json& p1 = Member(in, "inlet_pressure");
        d.inletPressure = Number(p1, "value");
        d.inletPressureUnit = UnitCode(kPressureUnits, p1.value("unit", json()), "inlet pressure");
        // The shared table lets the two heads of water through as well; an inlet pressure does not
        // take them.
        if (d.inletPressureUnit == FtH2O || d.inletPressureUnit == MH2O)
            throw ReadError("the unit of a duty's inlet pressure is not one it can have");
        const json& t = Member(in, "temperature");
        d.temperature = Number(t, "value");
        d.temperatureUnit = UnitCode(kTemperatureUnits, t.value("unit", json()), "temperature");
    }
    const auto size = in.find("size");
    // The JSON type decides: 50 is accepted, while 50.0 is a floating-point number and refused.
    if (size == in.end() || !size->is_number_integer())
        throw ReadError("a duty's size is not a whole number");
    // A size no whole number of ours can hold is no catalogue size: the check of the duty
    // sets it aside rather than take a number cut down to fit.
    const long long dn = size->is_number_unsigned() && size->get<unsigned long long>() >
                                                           static_cast<unsigned long long>(INT_MAX)
                             ? -1
                             : size->get<long long>();
    // The lower bound serves negative numbers, which the test above lets through: -5000000000 ends
    // as -1 too.
    d.size = dn >= INT_MIN && dn <= INT_MAX ? static_cast<int>(dn) : -1;
    d.opening = Number(in, "opening");
    d.cavitation = Number(in, "cavitation");
    d.noise = Number(in, "noise");
    const auto iec = in.find("iec_noise");
    if (iec != in.end() && !iec->is_null()) {
        d.iecNoise = Number(in, "iec_noise");
        d.iecNoiseKnown = true;
    }
    // Written since projects remember the method; a duty without it was sized by the tables.
    const auto method = in.find("noise_method");
    if (method != in.end() && !method->is_null()) {
        // A value that is no string equals neither word, so it ends in the error as well.
        if (*method == "iec")
            d.noiseMethod = NoiseMethod::Iec;
        else if (*method != "tables")
            throw ReadError("a duty's noise_method is neither \"tables\" nor \"iec\"");
    }
    return d;
}

json ValveJson(const CValveRecord& record) {
    json out = json::object();
    // DisplayText gives UTF-8, which dump() needs: the library throws on a string that is not.
    for (const TextMember& member : kTextMembers)
        out[member.name] = DisplayText(record.*member.text);
    out["duty"] = record.m_duty ? DutyJson(*record.m_duty) : json(nullptr);
    if (!record.m_strUnknownMembers.empty()) {
        // With exceptions off, text that does not parse gives a discarded value; that is no
        // object, and the valve is written without extra members.
        const json kept = json::parse(record.m_strUnknownMembers, nullptr, false);
        if (kept.is_object()) {
            // The record's own members win: a kept one goes in only where its name is still free.
            for (auto it = kept.begin(); it != kept.end(); ++it)
                if (!out.contains(it.key())) out[it.key()] = it.value();
        }
    }
    return out;
}

// One valve; the names of members it does not know are added to `unknown`.
CValveRecord ValveOfJson(const json& in, std::vector<std::string>& unknown) {
    if (!in.is_object()) throw ReadError("a valve is not an object");
    CValveRecord record;
    for (const TextMember& member : kTextMembers) {
        const auto found = in.find(member.name);
        // A missing text stays empty; one of another type, null included, is an error.
        if (found == in.end()) continue;
        if (!found->is_string())
            throw ReadError(std::string("a valve's ") + member.name + " is not a text");
        record.*member.text = found->get<std::string>();
    }
    const auto duty = in.find("duty");
    if (duty != in.end() && !duty->is_null()) record.m_duty = DutyOfJson(*duty);
    json kept = json::object();
    for (auto it = in.begin(); it != in.end(); ++it) {
        bool known = it.key() == "duty";
        for (const TextMember& member : kTextMembers)
            known = known || it.key() == member.name;
        if (!known) {
            // The name serves the notice, the value stays with the record, so that each valve gets
            // back its own extra members.
            unknown.push_back(it.key());
            kept[it.key()] = it.value();
        }
    }
    if (!kept.empty()) record.m_strUnknownMembers = kept.dump();
    return record;
}

json ValvesJson(const std::vector<CValveRecord>& valves) {
    // Starts as an array so that an empty list is written as [] and not as null, which the readers
    // would refuse.
    json out = json::array();
    for (const CValveRecord& valve : valves)
        out.push_back(ValveJson(valve));
    return out;
}

// Sets aside every kept duty that cannot be taken (KeptDutyFault): the valve keeps its texts
// alone. What was set aside, for `notice`, valve by valve (the first few named).
std::string SetAsideFaultyDuties(std::vector<CValveRecord>& valves) {
    constexpr std::size_t kNamed = 5;
    std::string said;
    std::size_t count = 0;
    for (std::size_t i = 0; i < valves.size(); ++i) {
        CValveRecord& valve = valves[i];
        const std::string fault = KeptDutyFault(valve);
        if (fault.empty()) continue;
        // The reset comes before the count is tested, so duties past the fifth go too, only
        // unnamed. With 7 faulty duties, five get a line each and the closing text speaks of 2
        // more.
        valve.m_duty.reset();
        if (++count > kNamed) continue;
        const std::string name = valve.m_strItem.empty() ? "valve " + std::to_string(i + 1)
                                                         : DisplayText(valve.m_strItem);
        if (!said.empty()) said += "\n";
        said += "The duty kept with " + name + " was set aside: " + fault + ".";
    }
    if (count == 0) return said;
    if (count > kNamed) {
        said += "\nThe duties of " + std::to_string(count - kNamed) +
                " more valves were set aside as well.";
    }
    said += count == 1 ? "\nThe valve keeps its texts, as a valve of a valve list does; size it "
                         "again to give it a duty."
                       : "\nThese valves keep their texts, as the valves of a valve list do; size "
                         "them again to give them duties.";
    return said;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names) {
        // Several valves may bring the same name. The quotes belong to the search, so that "note"
        // is still added after "notes".
        if (out.find('"' + name + '"') != std::string::npos) continue;
        if (!out.empty()) out += ", ";
        out += '"' + name + '"';
    }
    return out;
}

}  // namespace

std::string WriteProjectFile(const ProjectContents& contents) {
    json unknown = json::object();
    if (!contents.unknown.empty()) unknown = json::parse(contents.unknown, nullptr, false);
    // Anything but an object, text that does not parse included, counts as nothing kept, and the
    // project is still written.
    if (!unknown.is_object()) unknown = json::object();

    json file = json::object();
    file["format"] = kProjectFormatName;
    file["version"] = kProjectFormatVersion;
    // The kept members go in first and the known fields over them, so a field's current text wins
    // over a kept one of the same name.
    json project = unknown.contains("project") && unknown["project"].is_object()
                       ? unknown["project"]
                       : json::object();
    for (const ProjectDataField& field : kProjectDataFields)
        project[field.json] = DisplayText(contents.data.*field.text);
    file["project"] = std::move(project);
    file["valves"] = ValvesJson(contents.valves);
    if (!contents.circuits.IsEmpty()) {
        file["circuits"] = CircuitsJson(contents.circuits.circuits);
        file["system"] = SystemJson(contents.circuits.system);
    }
    if (unknown.contains("top") && unknown["top"].is_object()) {
        // These come last and would overwrite a member of the same name. ReadProjectFile puts only
        // names it does not know under "top", so what it kept meets none of those above.
        for (auto it = unknown["top"].begin(); it != unknown["top"].end(); ++it)
            file[it.key()] = it.value();
    }
    // The library's default object sorts its members by name, so the order of the assignments
    // above does not show in the file.
    return file.dump(2) + "\n";
}

bool ReadProjectFile(std::string_view bytes, ProjectContents& contents, std::string& error,
                     std::string& notice) {
    // Cleared here and again in the handlers below, so that a failed read leaves an empty project
    // and not a half-filled one.
    contents = ProjectContents();
    notice.clear();
    json file;
    try {
        file = ParseProjectJson(bytes);
    } catch (const ReadError& failure) {
        error = failure.what();
        return false;
    }
    // The order counts: operator[] with a name throws on an array or a number, and on an object it
    // would add the member if it were missing.
    if (!file.is_object() || !file.contains("format") || file["format"] != kProjectFormatName) {
        error = "it is not a Quelm Valves project file";
        return false;
    }
    const auto version = file.find("version");
    // 0, 1.0 and "1" are refused here; a version newer than this program's passes and gets a
    // notice further down.
    if (version == file.end() || !version->is_number_integer() || version->get<long long>() < 1) {
        error = "its format version is not a whole number from 1 on";
        return false;
    }
    try {
        json unknownTop = json::object();
        json unknownProject = json::object();
        const auto project = file.find("project");
        // Null counts as missing, here and for the single fields below. The valves have no such
        // allowance: if given, they must be a list.
        if (project != file.end() && !project->is_null()) {
            if (!project->is_object()) throw ReadError("its project data is not an object");
            for (auto it = project->begin(); it != project->end(); ++it) {
                const ProjectDataField* known = nullptr;
                for (const ProjectDataField& field : kProjectDataFields) {
                    if (it.key() == field.json) known = &field;
                }
                if (!known) {
                    unknownProject[it.key()] = it.value();
                } else if (it->is_string()) {
                    contents.data.*known->text = it->get<std::string>();
                } else if (!it->is_null()) {
                    throw ReadError("the project's " + it.key() + " is not a text");
                }
            }
        }
        std::vector<std::string> unknownValveMembers;
        const auto valves = file.find("valves");
        if (valves != file.end()) {
            if (!valves->is_array()) throw ReadError("its valves are not a list");
            contents.valves.reserve(valves->size());
            for (const json& valve : *valves)
                contents.valves.push_back(ValveOfJson(valve, unknownValveMembers));
        }
        std::vector<std::string> newer;
        for (auto it = file.begin(); it != file.end(); ++it) {
            const std::string& key = it.key();
            if (key == "format" || key == "version" || key == "project" || key == "valves")
                continue;
            if (key == "circuits" || key == "system") {
                std::string circuitError;
                const bool read =
                    key == "circuits"
                        ? CircuitsOfJson(it.value(), contents.circuits.circuits, circuitError)
                        : SystemOfJson(it.value(), contents.circuits.system, circuitError);
                // The two readers may have filled part of `contents` by now; the throw leads to
                // the handler that clears it.
                if (!read) throw ReadError(circuitError);
                continue;
            }
            unknownTop[key] = it.value();
            newer.push_back(key);
        }
        for (auto it = unknownProject.begin(); it != unknownProject.end(); ++it)
            newer.push_back("project." + it.key());
        for (const std::string& name : unknownValveMembers)
            newer.push_back("valves[]." + name);
        // Unknown members of single valves do not count here, since their records carry them. The
        // version plays no part either: a file of this program's version keeps its unknown members
        // too, without a notice naming them.
        if (!unknownTop.empty() || !unknownProject.empty()) {
            contents.unknown = json{{"top", unknownTop}, {"project", unknownProject}}.dump();
        }
        const std::string setAside = SetAsideFaultyDuties(contents.valves);
        const long long fileVersion = version->get<long long>();
        contents.version = fileVersion;
        if (fileVersion > kProjectFormatVersion) {
            notice = "This project was written in format version " + std::to_string(fileVersion) +
                     "; this program knows version " + std::to_string(kProjectFormatVersion) +
                     ". Saving it here keeps the members it does not know as they are";
            if (!newer.empty()) notice += " (" + Joined(newer) + ")";
            notice +=
                ", but what a newer version changed in the project data and the valves "
                "may be lost.";
        }
        if (!setAside.empty()) notice += (notice.empty() ? "" : "\n") + setAside;
    } catch (const ReadError& failure) {
        contents = ProjectContents();
        error = failure.what();
        return false;
    } catch (const json::exception&) {
        contents = ProjectContents();
        error = "a value in it does not have the form it must have";
        return false;
    }
    return true;
}

// Compares the last four bytes, so "a.QVP" passes, and so does ".qvp" alone. Lowering A to Z by
// hand keeps the result independent of the locale.
bool IsProjectFilePath(std::string_view path) {
    if (path.size() < 4) return false;
    const std::string_view ext = path.substr(path.size() - 4);
    const char want[] = ".qvp";
    for (std::size_t i = 0; i < 4; ++i) {
        const char c =
            ext[i] >= 'A' && ext[i] <= 'Z' ? static_cast<char>(ext[i] - 'A' + 'a') : ext[i];
        if (c != want[i]) return false;
    }
    return true;
}

std::string ValvesAsProjectForm(const std::vector<CValveRecord>& valves) {
    return ValvesJson(valves).dump();
}

// One valve of a wrong form empties the whole list, even when others were read before it. A faulty
// duty takes away that duty alone, and the text SetAsideFaultyDuties returns is not passed on.
std::vector<CValveRecord> ValvesFromProjectForm(std::string_view bytes) {
    std::vector<CValveRecord> valves;
    try {
        const json array = ParseProjectJson(bytes);
        if (!array.is_array()) return valves;
        std::vector<std::string> unknown;
        for (const json& valve : array)
            valves.push_back(ValveOfJson(valve, unknown));
        SetAsideFaultyDuties(valves);
    } catch (const std::exception&) {
        valves.clear();
    }
    return valves;
}
