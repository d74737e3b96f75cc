/*
 * Lets the mesh be built first, as Mesh is declared before Basis, then integrates sensitivities
 * over it and keeps just the matrix with one row per electrode pair.
 */
#include "design/LineGeometry.h"

#include "design/Configurations.h"
#include "design/PairSpace.h"

TLineGeometry::TLineGeometry(int electrodes) : Mesh(MakeDesignMesh(electrodes)) {
    Basis = TPairSpace(electrodes).Basis(TSensitivity(Mesh));
}

double TLineGeometry::GeometricFactor(const TLineMeasurement& measurement) const {
    return LineGeometricFactor(measurement);
}

std::vector<TLineMeasurement> TLineGeometry::Candidates() const {
    return CandidateSet(Mesh.Electrodes);
}

bool TLineGeometry::Comprehensive() const {
    return Mesh.Electrodes <= ComprehensiveLimit;
}
