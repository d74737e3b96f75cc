#pragma once

#include <cstdint>
#include <optional>

// The expected error of a reading: a relative part and a voltage floor, for a current over a half-space
// of one resistivity. 2 % and 0.1 mV are what a modern multi-channel instrument holds on a clean site
// with stacking; 100 mA is what a small battery-powered transmitter drives through ordinary ground;
// 100 ohm.m is the middle of the range of soils and weathered rock.
struct TNoiseModel {
    double Percent = 2.0;
    double FloorMillivolts = 0.1;
    double CurrentMilliamperes = 100.0;
    double Resistivity = 100.0;

    friend bool operator==(const TNoiseModel&, const TNoiseModel&) = default;
};

// How a line is designed for resolution: the budget of injections (0 when the arrays generate the
// sequence instead, -1 for a budget typed but refused) and the search's effort.
struct TDesignOptions {
    int32_t Injections = 0;
    // Passes of exchanges that improve the greedy choice, one injection at a time.
    int ExchangePasses = 1;
    // How many of the best chains by the sum of their measurements' single gains are scored exactly
    // (together, with their interplay) at each step.
    int ScoredChains = 24;
    // Weighs each configuration by its expected relative error; none weighs them all alike.
    std::optional<TNoiseModel> Noise;
    // The largest |K| in metres a configuration may have; none takes every configuration.
    std::optional<double> KLimit;
    // Weighs the polarisation hazards of an injection against the resolution it adds while choosing.
    bool AvoidPolarisation = false;

    friend bool operator==(const TDesignOptions&, const TDesignOptions&) = default;
};
