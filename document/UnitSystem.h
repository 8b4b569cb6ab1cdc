#pragma once

#include <array>

// The sizing dialog's choice of a unit system, which sets every unit field at once.

enum class UnitSystem : int { Si = 0, UsCustomary = 1 };

// The unit codes of the dialog's five unit fields, in the order their settings are kept:
// pressure drop, flow, absolute inlet pressure, temperature, and the flow coefficient (Kv 0,
// Cv 1).
using FieldUnits = std::array<int, 5>;
enum FieldUnit : int {
    kPressureDropField,
    kFlowField,
    kInletPressureField,
    kTemperatureField,
    kFlowCoefficientField
};

// The units a system gives the fields: a field whose unit belongs to the system keeps it,
// any other takes the system's usual one (SI: kPa, dm3/s, bar, C, Kv; US customary: psi, gpm,
// psia, F, Cv).
FieldUnits UnitsOfSystem(UnitSystem system, const FieldUnits& current);
// The system every field's unit belongs to; false when they are mixed.
bool SystemOfUnits(const FieldUnits& units, UnitSystem& system);

// A number in one field's unit as the same quantity in another of that field's units (the
// defined factors exactly, so that 1 dm3/s is 3.6 m3/h and back 1 dm3/s again).
double ConvertFieldValue(FieldUnit field, double value, int fromUnit, int toUnit);
