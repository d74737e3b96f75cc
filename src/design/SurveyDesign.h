#pragma once

#include "design/DesignMesh.h"
#include "design/DesignOptions.h"
#include "design/SignalModel.h"
#include "design/SurveyGeometry.h"

#include <atomic>
#include <cstdint>
#include <vector>

// What to design: a line of electrodes at unit spacing (unless a survey geometry is given), the
// channels read in one injection and the budget of injections.
struct TDesignRequest {
    int Electrodes = 0;
    int Channels = 10;
    int Injections = 0;
    int ExchangePasses = TDesignOptions{}.ExchangePasses;
    int ScoredChains = TDesignOptions{}.ScoredChains;
    // The candidates within the model's K limit, weighed by its noise model.
    TSignalModel Signal{};
    // Above 0, the window in injections whose polarisation hazards the choice weighs against resolution.
    int HazardWindow = 0;
    // Set from another thread to stop the design between two injections: it then answers none.
    const std::atomic<bool>* Stop = nullptr;
};

// One injection of a design: the current pair (node indices, A < B) and the chain of potential
// electrodes P0 < P1 < ... < Pk, read as the k dipoles (P0, P1), (P1, P2), ....
struct TDesignedInjection {
    int A = 0;
    int B = 0;
    std::vector<int> Chain;

    int Dipoles() const { return static_cast<int>(Chain.size()) - 1; }
};

struct TSurveyDesign {
    std::vector<TDesignedInjection> Injections;
    // The average relative model resolution against the candidate set (the comprehensive set up to
    // ComprehensiveLimit electrodes) within the K limit, weighed by the noise model.
    double Armr = 0.0;
    bool Comprehensive = true;
    // Stopped through the request before it was done: no injection is given.
    bool Stopped = false;
    int Measurements() const;
};

// Chooses, injection by injection, the current pair and the chain of up to Channels dipoles that adds
// the most resolution, then exchanges injections while that raises the resolution. Never more
// injections than the budget; fewer only when no candidate is left. The request's Electrodes give a line.
TSurveyDesign DesignSurvey(const TDesignRequest& request);
// The same on any survey geometry, whose electrodes are those of the design (the request's are ignored).
TSurveyDesign DesignSurvey(const TSurveyGeometry& geometry, const TDesignRequest& request);

// The budget of injections that a field time allows: whole injections only.
int32_t InjectionsInTime(double seconds, double secondsPerInjection);
