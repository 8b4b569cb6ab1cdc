#pragma once

// The heat a circuit carries per unit of flow: the isobaric specific heat capacity of liquid
// water, from the industrial formulation IAPWS-IF97 (region 1, compressed liquid), valid from
// 0 C to 350 C at pressures from saturation up to 1000 bar.

// Specific isobaric heat capacity c_p of liquid water in J/(kg K) at a temperature in C and an
// absolute pressure in bar; a pressure below saturation is taken at the saturation pressure.
double WaterHeatCapacity(double temperature, double pressure);
