#pragma once

#include <QString>

#include "document/SizingSession.h"
#include "engine/Sizing.h"

// The sizing dialog's notes beside its result list, in the user's language: the required
// flow coefficient of the last calculation, and why the list stayed empty.

// The noise method chosen in the sizing dialog, kept in the settings (the correction tables
// until one is chosen), and keeping a new choice.
NoiseMethod ChosenNoiseMethod();
void KeepNoiseMethod(NoiseMethod method);

// "Required Kv: 11.4 m³/h", with the Cv beside it when the duty is in US customary units.
QString RequiredKvNote(double kv, bool showCv);
// Why the session's run listed no size: the Kv lies outside what the catalogue can be set to
// (with its range), or the pressure-temperature limits leave every size out; empty when rows
// were listed.
QString NoSizeNote(const SizingSession& session);
