#pragma once

#include "engine/Catalogue.h"
#include "engine/IecNoise.h"

struct SizingInput;

// What the catalogue does not say about a valve and its pipe for the published noise method,
// written down once. kIecAssumptions gives the source of every value in words.

// The downstream pipe of one nominal size: EN 10220 (ISO 4200) series 1 outside diameter with
// the wall of the former DIN 2448 standard series, plain steel, full of water.
struct SteelPipe {
    int size;                // DN
    double outsideDiameter;  // m
    double wallThickness;    // m
};
extern const SteelPipe kSteelPipes[kCatalogueSizeCount];

constexpr double kIecValveStyleModifier = 0.46;    // Fd, single-port globe valve, contoured plug
constexpr double kIecEfficiencyCorrection = -4.6;  // An, globe valve
constexpr double kIecPipeDensity = 7800.0;         // steel, kg/m3
constexpr double kIecPipeSoundSpeed = 5000.0;      // steel, m/s
constexpr double kIecAirDensity = 1.2;             // air at 20 C and 1 atm, kg/m3
constexpr double kIecAirSoundSpeed = 343.0;        // air at 20 C, m/s

// One line of the assumptions table: the standard's symbol, the value taken, where it comes from.
struct IecAssumption {
    const char* symbol;
    const char* value;
    const char* source;
};
constexpr int kIecAssumptionCount = 15;
extern const IecAssumption kIecAssumptions[kIecAssumptionCount];

// Pressure recovery factor FL (dimensionless) at an opening 0 ... 9, interpolated in kFlTable.
double RecoveryFactorAtOpening(double opening);
// The pipe of a nominal size (DN); nullptr for a size outside the catalogue.
const SteelPipe* SteelPipeForSize(int size);

// The published method's inputs (SI units) for a catalogue size at an opening and a duty in
// base units (bar, C, m3/h); the volume flow is kv sqrt(dp), the flow of the duty.
IecNoiseInputs IecInputsForDuty(const CValveSize& size, double opening, const SizingInput& input);
// The published method's level and intermediates for a catalogue size, opening and duty.
IecNoiseResult IecNoiseForDuty(const CValveSize& size, double opening, const SizingInput& input);
